// The alarm pop-up TForm3: a small frameless window with the channel, the start time and title
// and the information of one alarm, its own taskbar button with a rotating caption, closed by a
// click anywhere on it.
#pragma once

#include <QWidget>

#include <functional>

class QTimer;

namespace qem {

class SimpleLabel;
class SimplePanel;
class TForm1;

// Gives a top-level window a taskbar button of its own: a tool or dialog window becomes a plain
// one; the window is shown again if it was on show.
void AddTaskbarButton(QWidget& window);

class TForm3 : public QWidget {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TForm3)
public:
    static constexpr QSize designSize{296, 116};
    static constexpr int minimumShownWidth = 300;

    // Created once, after the main window has loaded its settings: reads the stay-on-top option
    // and becomes the main window's alarm pop-up (TForm1::Form3). It belongs to no window.
    explicit TForm3(TForm1& mainWindow);
    ~TForm3() override;

    void FormCreate(const TForm1& mainWindow);
    void FormShow();
    void Timer1Timer();
    void Button1Click();
    void FormClose();

    // The position rule "centred on the screen", applied at the next show and then given up.
    void setScreenCentred() { centreAtShow_ = true; }

    // Shows the window modally and returns when it is closed; the clocks keep ticking.
    void ShowModal();

    // Test code only: the hook runs while the window is on show in place of the modal wait; the
    // window is closed after it if the hook did not close it. An empty hook restores the wait.
    static void setModalShowHookForTesting(std::function<void(TForm3&)> hook);

    SimplePanel* LMDSimplePanel1;
    SimpleLabel* label1; // channel
    SimpleLabel* label2; // start time and title
    QWidget* Shape1;     // the vertical line
    QWidget* Shape2;     // the horizontal line
    SimpleLabel* Desc;   // information
    QTimer* Timer1;      // caption rotation

signals:
    // The window went off the screen; the modal show returns.
    void hidden();

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool centreAtShow_ = false;
};

} // namespace qem
