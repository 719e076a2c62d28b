// The targets of a colour scheme in their order: the main window's panels, channel tabs, page
// printer, day menu, title bar, credits window, lists and edit fields, heading strips, and the
// alarm pop-up's panel.
#include "shell/ColorSchemeApply.h"

#include "platform/ComponentLookup.h"
#include "platform/CoolMenu.h"
#include "platform/DesktopColors.h"
#include "platform/HeadLabel.h"
#include "platform/MarsCaption.h"
#include "platform/PagePrinter.h"
#include "platform/SecretPanel.h"
#include "platform/SimplePanel.h"
#include "platform/TabStrip.h"
#include "shell/Main.h"
#include "shell/Unit5.h"

#include <QApplication>
#include <QStringList>

namespace qem {
namespace {

// Highest number in the LMDSimplePanel names that ApplyColorScheme composes, counting from 1. A
// main window panel numbered above it would keep its old colours.
constexpr int mainWindowPanels = 13;

// Panels keep the scheme's colours as given, so a desktop reference follows the desktop.
void setPanelColor(QObject* panel, ColorRef c)
{
    // The cast gives null for a null panel as well as for one of another type, so callers pass
    // lookup results on unchecked.
    if (auto* simple = qobject_cast<SimplePanel*>(panel))
        simple->setColor(c);
}

void setPanelBevel(QObject* panel, ColorRef border, ColorRef light, ColorRef shadow)
{
    if (auto* simple = qobject_cast<SimplePanel*>(panel)) {
        simple->setBorderColor(border);
        simple->setLightColor(light);
        simple->setShadowColor(shadow);
    }
}

QWidget* topLevelWindow(QStringView name)
{
    // The first window of that name wins; null means no such window exists at the moment, which
    // callers must test.
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == name)
            return w;
    return nullptr;
}

void setBackground(QWidget& control, const QColor& c)
{
    // Just the Base role changes, in a copy of the control's own palette, so its text and
    // selection colours stay as they were.
    QPalette palette = control.palette();
    palette.setColor(QPalette::Base, c);
    control.setPalette(palette);
}

// The area around the preview page.
void setPrinterColor(PagePrinter* printer, const QColor& c)
{
    if (printer)
        printer->setColor(c);
}

} // namespace

const QStringList& windowColorControls()
{
    // Built on the first call and kept, so the returned reference stays valid. A name may belong
    // to a component that is no widget: the cast in ApplyColorScheme skips it.
    static const QStringList names{
        u"AlarmList"_qs,   u"Ohjelmat"_qs,  u"Memo1"_qs,     u"Memo3"_qs,     u"OhjelmaTiedot"_qs,
        u"Valitutlist"_qs, u"ListBox9"_qs,  u"ListBox10"_qs, u"ComboBox1"_qs, u"ComboBox2"_qs,
        u"ComboBox3"_qs,   u"ComboBox4"_qs, u"ComboBox5"_qs, u"Edit1"_qs,     u"WavFile"_qs,
        u"EMinuutit"_qs,   u"ExeFile"_qs,   u"ProxyIP"_qs,   u"ColorComb"_qs, u"ProxyPort"_qs};
    return names;
}

void ApplyColorScheme(TForm1& form, ColorRef Light, ColorRef Face, ColorRef Shadow, ColorRef Window)
{
    // The references are stored unresolved, so a later palette change can look them up again. The
    // arguments are values, which lets the palette handler pass the members of this very field.
    form.appliedColorScheme = ColorScheme{Light, Face, Shadow, Window};
    const QColor face = resolveColor(Face);

    for (int n = 1; n <= mainWindowPanels; ++n) {
        QObject* panel = form.findComponent(composedName(u"LMDSimplePanel", QString::number(n)));
        setPanelColor(panel, Face);
        setPanelBevel(panel, Face, Light, Shadow);
    }

    // notebok, CoolMenu1 and Cap are used without a null test, so the form's constructor must have
    // finished before a scheme is applied.
    form.notebok->setColor(face);

    setPrinterColor(form.Printer, face);

    form.CoolMenu1->setMenuBarColor(face);
    form.CoolMenu1->setSideBarFrom(Qt::black);
    form.CoolMenu1->setSideBarTo(face);
    // One drawing serves the seven day items.
    form.CoolMenu1->setItemColor(face);

    form.Cap->setActiveEndColor(Face);

    if (auto* credits = qobject_cast<TForm5*>(topLevelWindow(u"Form5"))) {
        setPanelBevel(credits->LMDSimplePanel1, Face, Light, Shadow);
        setPanelColor(credits->LMDSimplePanel1, Face);
        credits->SecretPanel1->setColor(Face);
    }

    form.notebok->setFrameHighlightColor(resolveColor(Light));
    form.notebok->setFrameShadowColor(resolveColor(Shadow));
    form.notebok->setBackgroundColor(face);

    const QColor window = resolveColor(Window);
    for (const QString& name : windowColorControls())
        if (auto* control = qobject_cast<QWidget*>(form.findComponent(name)))
            setBackground(*control, window);

    form.HeadLabel1->setStartColor(resolveColor(Shadow));
    form.HeadLabel2->setStartColor(resolveColor(Shadow));

    if (QWidget* popup = topLevelWindow(u"Form3")) {
        // The search starts at the pop-up because the main window's bottom bar has the same object
        // name; a missing panel gives null and is ignored.
        QObject* panel = popup->findChild<QObject*>(u"LMDSimplePanel1"_qs);
        setPanelColor(panel, Face);
        setPanelBevel(panel, Face, Light, Shadow);
    }
}

} // namespace qem
