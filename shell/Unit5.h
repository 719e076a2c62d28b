// The credits window TForm5: a heading over a panel of scrolling credit lines; a click anywhere
// closes it. No command of the program shows it; the colour schemes colour it all the same.
#pragma once

#include <QStringList>
#include <QWidget>

class QLabel;

namespace qem {

class SecretPanel;
class SimplePanel;

// The scrolling lines: a lead-in of empty lines, then the team.
QStringList creditLines();

class TForm5 : public QWidget {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TForm5)

public:
    explicit TForm5(QWidget* parent = nullptr);
    ~TForm5() override;

    void FormShow();          // starts the scrolling
    void SecretPanel1Click(); // closes the window
    void FormDestroy();       // stops the scrolling

    SimplePanel* LMDSimplePanel1;
    QLabel* HeadLabel1;
    SecretPanel* SecretPanel1;

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
};

} // namespace qem
