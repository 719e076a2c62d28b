// The start in the tray.
#include "shell/TrayStart.h"

#include "platform/ScreenPlacement.h"
#include "platform/TrayIcon.h"
#include "shell/Main.h"

namespace qem {

void startInTray(TForm1& form)
{
    if (!form.testAttribute(Qt::WA_Moved))
        centreOnScreen(form, form.outerSize());
    form.Tray->setActive(true);
    form.Tray->hideApplication();
}

} // namespace qem
