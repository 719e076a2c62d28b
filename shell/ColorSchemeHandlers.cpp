// The scheme chooser's change handler and the main window's show handler, which both apply the
// scheme named in ColorComb, and the re-colouring when the desktop's colours change.
#include "shell/Main.h"

#include "platform/EventHook.h"
#include "platform/MarsCaption.h"
#include "shell/ColorSchemeApply.h"
#include "shell/ColorSchemes.h"

#include <QComboBox>
#include <QLineEdit>
#include <QShowEvent>

namespace qem {
namespace {

void apply(TForm1& form, const ColorScheme& s)
{
    ApplyColorScheme(form, s.light, s.face, s.shadow, s.window);
}

bool refersToDesktop(const ColorScheme& s)
{
    return s.light.isSystem() || s.face.isSystem() || s.shadow.isSystem() || s.window.isSystem();
}

} // namespace

void TForm1::ColorCombChange()
{
    const QString text = ColorComb->currentText();
    for (QStringView name : {u"Normaali", u"Lila", u"Vihreä"})
        if (text == name)
            apply(*this, *colorSchemeNamed(name));
}

void TForm1::FormShow()
{
    ColorCombChange();
}

void TForm1::connectColourAndTrayHandlers()
{
    // The title bar and the tray belong to these handlers; they are made here so the
    // constructor keeps one line for them.
    Cap = own<MarsCaption>(u"Cap"_qs);

    // The user's picks, steps and typing only: the settings load sets the text without
    // colouring anything, and the show handler applies it.
    bind(ColorComb, &QComboBox::activated, &TForm1::ColorCombChange);
    bind(ColorComb->lineEdit(), &QLineEdit::textEdited, &TForm1::ColorCombChange);

    // Shows of the program's own, not the window system's restore of a minimised window.
    EventHook::install(*this, QEvent::Show, [this](QEvent& event) {
        if (!event.spontaneous())
            runGuarded([this] { FormShow(); });
    });
    EventHook::install(*this, QEvent::ApplicationPaletteChange, [this](QEvent&) {
        if (appliedColorScheme && refersToDesktop(*appliedColorScheme))
            runGuarded([this] { apply(*this, *appliedColorScheme); });
    });

    connectTrayHandlers();
}

} // namespace qem
