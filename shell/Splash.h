// The splash window TForm2: a small bevelled panel with the program's name and version, shown
// while the program starts, in the colours of the scheme the settings file names.
#pragma once

#include <QWidget>

#include <chrono>

class QLabel;

namespace qem {

class EndRequests;
class SimplePanel;

class TForm2 : public QWidget {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TForm2)

public:
    explicit TForm2(QWidget* parent = nullptr);

    // Colours the panel with the face, light and shadow colours of the scheme that Varitys in
    // Ulkoasu names exactly; any other value keeps the layout's colours.
    void FormShow();

    SimplePanel* LMDSimplePanel1;
    QLabel* LMDLabel1; // "QEM"
    QLabel* Label2;    // "Versio 3.2"
    QLabel* LMDLabel2; // "Ladataan asetuksia..."

protected:
    void showEvent(QShowEvent* event) override;
};

// Shows the splash, has it painted on the screen, then blocks the thread for the splash wait
// (1850 ms). The window system maps and paints a window through the event loop, so events are
// processed, for at most half a second, until the window is exposed; the wait itself processes
// nothing. A request to end the program cuts the wait short: false then.
bool showSplashAndWait(TForm2& splash, EndRequests* ends = nullptr);

// Test code only: the length of the blocking wait; a negative value restores 1850 ms.
void setSplashWaitForTesting(std::chrono::milliseconds wait);

} // namespace qem
