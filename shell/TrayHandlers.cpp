// The tray icon and its menu: hiding into the tray on minimise, restoring from it, where the
// menu opens, and the menu's items.
#include "shell/Main.h"

#include "platform/PopupMenus.h"
#include "platform/TrayIcon.h"

#include <QAction>
#include <QCheckBox>
#include <QCoreApplication>
#include <QMenu>

namespace qem {

void TForm1::connectTrayHandlers()
{
    Tray = std::make_unique<TrayIcon>(*this);
    add(Tray.get(), u"Tray"_qs);
    Tray->setHint(u"QEM"_qs);

    PopupMenu1 = add(new QMenu(this), u"PopupMenu1"_qs);
    const auto item = [this](const QString& caption, const QString& name) {
        return add(PopupMenu1->addAction(caption), name);
    };
    QEM2 = item(u"&QEM"_qs, u"QEM2"_qs);
    Hlytykset1 = item(u"&Hälytykset..."_qs, u"Hlytykset1"_qs);
    Asetukset2 = item(u"&Asetukset..."_qs, u"Asetukset2"_qs);
    N5 = add(PopupMenu1->addSeparator(), u"N5"_qs);
    Ohjelmasta1 = item(u"Tietoja..."_qs, u"Ohjelmasta1"_qs);
    Sulje1 = item(u"&Sulje"_qs, u"Sulje1"_qs);
    Tray->setPopupMenu(PopupMenu1);

    bind(Tray.get(), &TrayIcon::applicationMinimized, &TForm1::TrayAppMinimize);
    bind(Tray.get(), &TrayIcon::applicationRestored, &TForm1::TrayAppRestore);
    bind(Tray.get(), &TrayIcon::clicked, &TForm1::TrayClick);
    connect(Tray.get(), &TrayIcon::mouseMoved, this,
            guard([this](QPoint at) { TrayMouseMove(at.x(), at.y()); }));
    bind(QEM2, &QAction::triggered, &TForm1::QEM1Click);
    bind(Hlytykset1, &QAction::triggered, &TForm1::Nythlytykset1Click);
    bind(Asetukset2, &QAction::triggered, &TForm1::Asetukset1Click);
    bind(Ohjelmasta1, &QAction::triggered, &TForm1::Ohjelmasta1Click);
    bind(Sulje1, &QAction::triggered, &TForm1::Lopeta1Click);
}

void TForm1::TrayAppMinimize()
{
    if (!SmallCheck->isChecked())
        return;
    Tray->setActive(true);
    Tray->hideApplication();
}

void TForm1::TrayAppRestore()
{
    // The tray option gates only the hiding: a window that sits in the tray always comes back,
    // also after a start in the tray with the option off.
    if (!Tray->isActive() && !Tray->isApplicationHidden())
        return;
    Tray->setActive(false);
    Tray->restoreApplication();
}

void TForm1::TrayMouseMove(int X, int Y)
{
    TrayMouseX = X;
    TrayMouseY = Y;
}

void TForm1::TrayClick()
{
    const Qt::MouseButton button = Tray->lastButton();
    if (button == Qt::LeftButton || button == Qt::RightButton)
        trackPopupMenu(*PopupMenu1, QPoint(TrayMouseX, TrayMouseY));
}

void TForm1::QEM1Click()
{
    TrayAppRestore();
}

// The items named after pages show those pages as their buttons do; the channel tab selection
// stays as it was.
void TForm1::Nythlytykset1Click()
{
    TrayAppRestore();
    Button8Click();
}

void TForm1::Asetukset1Click()
{
    TrayAppRestore();
    Button9Click();
}

void TForm1::Ohjelmasta1Click()
{
    TrayAppRestore();
    Button10Click();
}

void TForm1::Lopeta1Click()
{
    // Closing a hidden window ends no message loop by itself, and the program may sit hidden in
    // the tray.
    if (close())
        QCoreApplication::quit();
}

} // namespace qem
