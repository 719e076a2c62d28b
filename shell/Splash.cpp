// The splash window's layout, colours and start-up wait.
#include "shell/Splash.h"

#include "platform/AppPaths.h"
#include "platform/EndRequests.h"
#include "platform/Guard.h"
#include "platform/IniFile.h"
#include "platform/ScreenPlacement.h"
#include "platform/SimplePanel.h"
#include "shell/ColorSchemes.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QLabel>
#include <QShowEvent>
#include <QThread>
#include <QWindow>

namespace qem {
namespace {
using namespace std::chrono_literals;

// Builds the splash window, colours it from the settings file and holds the start-up thread while
// it is on view. Showing the window runs FormShow through showEvent, so the colours are set before
// paintNow paints it. The blocking wait comes last and processes no events, so the picture has to
// reach the display before it starts.
constexpr auto designWait = 1850ms;
constexpr int exposeBoundMs = 500;

// The one shared override of the wait. A negative value means none is set; 0 is a real override
// and means no wait.
std::chrono::milliseconds& waitOverride()
{
    static std::chrono::milliseconds wait{-1};
    return wait;
}

QLabel* makeLabel(QWidget* parent, const char16_t* name, QPoint pos, int pixelSize, bool italic,
                  const char16_t* caption)
{
    auto* label = new QLabel(QString::fromUtf16(caption), parent);
    label->setObjectName(QString::fromUtf16(name));
    QFont font(u"Arial"_qs);
    font.setPixelSize(pixelSize);
    font.setBold(true);
    font.setItalic(italic);
    label->setFont(font);
    // Sizes the label to its caption, so it has to follow setFont.
    label->adjustSize();
    label->move(pos);
    return label;
}

// There is no window handle until the native window exists, and that counts as not exposed.
bool isExposed(const QWidget& window)
{
    return window.windowHandle() && window.windowHandle()->isExposed();
}

// Paint now: wait (bounded) for the window system to expose the window, then paint it and hand
// the frame to the display before the thread stops processing anything.
void paintNow(QWidget& window)
{
    const QDeadlineTimer deadline(exposeBoundMs);
    while (!isExposed(window) && !deadline.hasExpired()) {
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents, 10);
        // processEvents returns early when nothing is pending; the short sleep keeps the loop from
        // spinning.
        if (!isExposed(window))
            QThread::msleep(5);
    }
    // Paints at once instead of queueing an update, and does so even if the time ran out before
    // exposure.
    window.repaint();
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}
} // namespace

TForm2::TForm2(QWidget* parent)
    : QWidget(parent, Qt::SplashScreen | Qt::FramelessWindowHint)
{
    setObjectName(u"Form2"_qs);
    setFixedSize(136, 79);
    LMDSimplePanel1 = new SimplePanel(this);
    LMDSimplePanel1->setObjectName(u"LMDSimplePanel1"_qs);
    LMDSimplePanel1->setBevelStyle(SimplePanel::BevelStyle::DoubleRaised);
    // rect() gives the full 136 by 79 because the size was fixed first.
    LMDSimplePanel1->setGeometry(rect());
    LMDLabel1 = makeLabel(LMDSimplePanel1, u"LMDLabel1", {41, 5}, 27, true, u"QEM");
    Label2 = makeLabel(LMDSimplePanel1, u"Label2", {41, 36}, 11, true, u"Versio 3.2");
    LMDLabel2 =
        makeLabel(LMDSimplePanel1, u"LMDLabel2", {9, 56}, 11, false, u"Ladataan asetuksia...");
    centreOnScreen(*this);
}

void TForm2::FormShow()
{
    // The splash is shown before the main window is created, so the scheme's name is read straight
    // from the file.
    const QString name = IniFile(settingsFilePath()).readString(u"Ulkoasu", u"Varitys");
    const std::optional<ColorScheme> scheme = colorSchemeNamed(name);
    if (!scheme)
        return;
    LMDSimplePanel1->setColor(scheme->face);
    LMDSimplePanel1->setBorderColor(scheme->face);
    LMDSimplePanel1->setLightColor(scheme->light);
    LMDSimplePanel1->setShadowColor(scheme->shadow);
}

void TForm2::showEvent(QShowEvent* event)
{
    // Spontaneous show events come from the window system (a restore), not from showing it.
    if (!event->spontaneous())
        runGuarded([this] { FormShow(); });
    QWidget::showEvent(event);
}

bool showSplashAndWait(TForm2& splash, EndRequests* ends)
{
    splash.show();
    paintNow(splash);
    const auto wait = waitOverride() < 0ms ? designWait : waitOverride();
    // The result is false when a request to end came, which makes runProgram stop there.
    if (ends)
        return ends->sleepUnlessRequested(wait);
    QThread::msleep(static_cast<unsigned long>(wait.count()));
    return true;
}

void setSplashWaitForTesting(std::chrono::milliseconds wait)
{
    waitOverride() = wait;
}

} // namespace qem
