// The icon in the desktop's notification area: hint, menu and events, hiding the application
// into the tray and restoring it. The program-side state is kept whether or not the desktop
// has a notification area, so every desktop and the tests see the same states.
#pragma once

#include <QIcon>
#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QString>
#include <QSystemTrayIcon>

#include <optional>

class QMenu;
class QWidget;

namespace qem {

class TrayIcon : public QObject {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TrayIcon)
public:
    // mainWindow is the application's main window; its minimising and restoring are watched.
    explicit TrayIcon(QWidget& mainWindow);
    ~TrayIcon() override;

    // Active: the icon with its hint is shown in the notification area; inactive: removed.
    bool isActive() const { return active_; }
    void setActive(bool active);
    const QString& hint() const { return hint_; }
    void setHint(const QString& hint);
    QIcon icon() const;
    void setIcon(const QIcon& icon);

    // The menu a right press opens by itself while the automatic pop-up is on.
    QMenu* popupMenu() const;
    void setPopupMenu(QMenu* menu);
    bool autoPopup() const { return autoPopup_; }
    void setAutoPopup(bool on) { autoPopup_ = on; }

    // Closes the program's other open windows and hides the main window, whose taskbar entry
    // goes with it. Without a notification area the main window is minimised to the taskbar
    // instead, or nothing would be left to bring it back with.
    void hideApplication();
    // Shows the main window again, restored if it was minimised, and brings it to the
    // foreground, once the current handler has returned to the message loop.
    void restoreApplication();
    bool isApplicationHidden() const { return hidden_; }

    // The pointer's screen position at the last mouse movement over the icon, and the button
    // of the last press; (0, 0) and no button until the first.
    QPoint lastMousePosition() const { return lastMouse_; }
    Qt::MouseButton lastButton() const { return lastButton_; }

    // What happens on the icon. Qt reports no mouse movement over a tray icon, only presses,
    // so each press first reports the pointer's position at that moment as a movement.
    void reportMouseMove(QPoint screenPos);
    void reportButtonPress(Qt::MouseButton button);

    static bool isSystemTrayAvailable();
    // Test code only: pretend the desktop has (or lacks) a notification area; none to ask Qt.
    static void setSystemTrayAvailableForTesting(std::optional<bool> available);

signals:
    // The main window was minimised; while the icon is active it has been hidden already.
    void applicationMinimized();
    // The main window was restored; while the icon is active the restore has been asked for.
    // The window system's word that a window hidden into the tray is no longer minimised is no
    // restore: it stays hidden, and minimised, until the program restores it.
    void applicationRestored();
    // A left or a middle press, or a right press without the automatic pop-up.
    void clicked();
    void mouseMoved(QPoint screenPos);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void onActivated(QSystemTrayIcon::ActivationReason reason);
    void mainWindowMinimized();
    void mainWindowRestored();
    void keepMinimized();
    void bringBack();
    void closeOtherWindows();
    void showOnDesktop();

    QWidget& main_;
    QSystemTrayIcon* icon_;
    QPointer<QMenu> menu_;
    QString hint_;
    bool active_ = false;
    bool autoPopup_ = true;
    bool hidden_ = false;
    bool keepingMinimized_ = false;
    bool quitOnLastWindowClosed_ = true;
    QPoint lastMouse_;
    Qt::MouseButton lastButton_ = Qt::NoButton;
};

} // namespace qem
