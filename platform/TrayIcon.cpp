// The tray icon on QSystemTrayIcon, and hiding and restoring the application.
#include "platform/TrayIcon.h"

#include "platform/PopupMenus.h"

#include <QApplication>
#include <QCursor>
#include <QList>
#include <QMenu>
#include <QScopedValueRollback>
#include <QWidget>
#include <QWindowStateChangeEvent>

namespace qem {
namespace {
std::optional<bool>& availableOverride()
{
    static std::optional<bool> available;
    return available;
}

// Qt draws the icon of an XEmbed notification area in a window of its own; that is no window
// of the program's and has to stay open.
bool isTrayIconWindow(const QWidget& w)
{
    return w.inherits("QSystemTrayIconSys");
}

std::optional<Qt::MouseButton> buttonOf(QSystemTrayIcon::ActivationReason reason)
{
    switch (reason) {
    case QSystemTrayIcon::Trigger:
        return Qt::LeftButton;
    case QSystemTrayIcon::Context:
        return Qt::RightButton;
    case QSystemTrayIcon::MiddleClick:
        return Qt::MiddleButton;
    case QSystemTrayIcon::DoubleClick: // its first press has been reported already
    case QSystemTrayIcon::Unknown:
        break;
    }
    return std::nullopt;
}
} // namespace

TrayIcon::TrayIcon(QWidget& mainWindow)
    : main_(mainWindow)
    , icon_(new QSystemTrayIcon(this))
{
    icon_->setIcon(mainWindow.windowIcon());
    connect(icon_, &QSystemTrayIcon::activated, this, &TrayIcon::onActivated);
    mainWindow.installEventFilter(this);
}

TrayIcon::~TrayIcon()
{
    if (hidden_)
        QGuiApplication::setQuitOnLastWindowClosed(quitOnLastWindowClosed_);
}

void TrayIcon::setActive(bool active)
{
    active_ = active;
    showOnDesktop();
}

void TrayIcon::setHint(const QString& hint)
{
    hint_ = hint;
    icon_->setToolTip(hint);
}

QIcon TrayIcon::icon() const
{
    return icon_->icon();
}

void TrayIcon::setIcon(const QIcon& icon)
{
    icon_->setIcon(icon);
    showOnDesktop();
}

QMenu* TrayIcon::popupMenu() const
{
    return menu_;
}

void TrayIcon::setPopupMenu(QMenu* menu)
{
    menu_ = menu;
}

void TrayIcon::showOnDesktop()
{
    // The desktop's own answer, whatever a test pretends.
    icon_->setVisible(active_ && QSystemTrayIcon::isSystemTrayAvailable() &&
                      !icon_->icon().isNull());
}

void TrayIcon::hideApplication()
{
    closeOtherWindows();
    if (isSystemTrayAvailable())
        main_.hide();
    else
        main_.showMinimized();
    if (!hidden_) {
        // A window closed while the main window is hidden, the alarm pop-up say, would
        // otherwise count as the last one and end the program.
        quitOnLastWindowClosed_ = QGuiApplication::quitOnLastWindowClosed();
        QGuiApplication::setQuitOnLastWindowClosed(false);
    }
    hidden_ = true;
}

void TrayIcon::closeOtherWindows()
{
    QList<QPointer<QWidget>> others;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w != &main_ && w->isVisible() && !isTrayIconWindow(*w))
            others.append(w);
    for (const QPointer<QWidget>& w : others)
        if (w)
            w->close();
}

void TrayIcon::restoreApplication()
{
    QMetaObject::invokeMethod(this, &TrayIcon::bringBack, Qt::QueuedConnection);
}

void TrayIcon::bringBack()
{
    if (hidden_) {
        hidden_ = false;
        QGuiApplication::setQuitOnLastWindowClosed(quitOnLastWindowClosed_);
    }
    if (main_.isMinimized())
        main_.setWindowState(main_.windowState() & ~Qt::WindowMinimized);
    if (!main_.isVisible())
        main_.show();
    main_.raise();
    main_.activateWindow();
}

void TrayIcon::reportMouseMove(QPoint screenPos)
{
    lastMouse_ = screenPos;
    emit mouseMoved(screenPos);
}

void TrayIcon::reportButtonPress(Qt::MouseButton button)
{
    lastButton_ = button;
    if (button == Qt::RightButton && autoPopup_ && menu_) {
        trackPopupMenu(*menu_, lastMouse_);
        return;
    }
    emit clicked();
}

void TrayIcon::onActivated(QSystemTrayIcon::ActivationReason reason)
{
    const std::optional<Qt::MouseButton> button = buttonOf(reason);
    if (!button)
        return;
    // Handled from the message loop: a menu item may make the icon inactive, which deletes the
    // window whose mouse event is being delivered right now.
    const QPoint at = QCursor::pos();
    QMetaObject::invokeMethod(
        this,
        [this, at, press = *button] {
            reportMouseMove(at);
            reportButtonPress(press);
        },
        Qt::QueuedConnection);
}

bool TrayIcon::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == &main_ && event->type() == QEvent::WindowStateChange && !keepingMinimized_) {
        const auto* change = static_cast<QWindowStateChangeEvent*>(event);
        const bool was = change->oldState().testFlag(Qt::WindowMinimized);
        const bool is = main_.windowState().testFlag(Qt::WindowMinimized);
        // After the window system has finished with the change, not inside it.
        if (!was && is) {
            QMetaObject::invokeMethod(this, &TrayIcon::mainWindowMinimized, Qt::QueuedConnection);
        } else if (was && !is) {
            // Only the program brings back a window it has hidden into the tray. Some window
            // managers (xfwm4) take the minimised state off a window once it is withdrawn, and
            // Qt passes that on as the window system's restore.
            if (event->spontaneous() && hidden_ && !main_.isVisible())
                keepMinimized();
            else
                QMetaObject::invokeMethod(this, &TrayIcon::mainWindowRestored,
                                          Qt::QueuedConnection);
        }
    }
    return QObject::eventFilter(watched, event);
}

void TrayIcon::mainWindowMinimized()
{
    if (active_)
        hideApplication();
    emit applicationMinimized();
}

void TrayIcon::mainWindowRestored()
{
    // Already back in the message loop here.
    if (active_)
        bringBack();
    emit applicationRestored();
}

void TrayIcon::keepMinimized()
{
    // Still minimised for the restore paths that ask (a later copy). The widget's record only:
    // telling the window manager would have it act on a window it no longer manages.
    const QScopedValueRollback keeping(keepingMinimized_, true);
    main_.overrideWindowState(main_.windowState() | Qt::WindowMinimized);
}

bool TrayIcon::isSystemTrayAvailable()
{
    if (availableOverride())
        return *availableOverride();
    return QSystemTrayIcon::isSystemTrayAvailable();
}

void TrayIcon::setSystemTrayAvailableForTesting(std::optional<bool> available)
{
    availableOverride() = available;
}

} // namespace qem
