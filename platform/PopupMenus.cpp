// The popup menu loop and its test hook.
#include "platform/PopupMenus.h"

#include <QAction>
#include <QMenu>

namespace qem {
namespace {
PopupMenuHook& hook()
{
    static PopupMenuHook h;
    return h;
}
} // namespace

void trackPopupMenu(QMenu& menu, QPoint screenPos)
{
    if (hook()) {
        QAction* chosen = hook()(menu, screenPos);
        if (chosen && chosen->isEnabled())
            chosen->trigger();
        return;
    }
    menu.exec(screenPos);
}

void setPopupMenuHookForTesting(PopupMenuHook h)
{
    hook() = std::move(h);
}

} // namespace qem
