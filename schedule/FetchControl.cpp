// The control around one download: the fetch and abort buttons, the busy state and the
// end-of-fetch reset, the time-out countdown, the byte-count progress and the taskbar flashing.
#include "shell/Main.h"

#include "platform/ExplorerButton.h"
#include "platform/GifAnimator.h"
#include "platform/HeadLabel.h"
#include "platform/HttpClient.h"
#include "platform/ScreenCursor.h"
#include "platform/SpinEdit.h"
#include "platform/TabStrip.h"
#include "platform/TaskbarFlash.h"
#include "platform/Text.h"
#include "schedule/ChannelTable.h"
#include "schedule/HaeUnit.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QTimer>

namespace qem {
namespace {

// Carries one download from the click to the reset. Button1Click starts the countdown, hands the
// proxy to the clients, enters the busy state and calls the family's fetcher; as data arrives, the
// OnDocData handlers can show the byte count. endOfFetchReset undoes the busy state, also after an
// abort by button or time-out, and may start the flashing. The countdown keeps its state in
// HeadLabel2's sub-caption, the flashing in FlashCount.
QString countdownText(int seconds)
{
    return QString::number(seconds) + u"..";
}

} // namespace

void TForm1::connectFetchHandlers()
{
    bind(Button1, &QToolButton::clicked, &TForm1::Button1Click);
    bind(Button3, &QToolButton::clicked, &TForm1::Button3Click);
    bind(timer2.get(), &QTimer::timeout, &TForm1::Timer2Timer);
    bind(FlashTimer.get(), &QTimer::timeout, &TForm1::FlashTimerTimer);
    bind(Http1.get(), &HttpClient::OnDocData, &TForm1::Http1DocData);
    bind(Http2.get(), &HttpClient::OnDocData, &TForm1::Http2DocData);
    bind(Http3.get(), &HttpClient::OnDocData, &TForm1::Http3DocData);
    bind(Http4.get(), &HttpClient::OnDocData, &TForm1::Http4DocData);
}

void TForm1::Button1Click()
{
    // Without a selected tab (the tray menu can leave none) there is no channel to fetch.
    const std::optional<SourceFamily> family = familyOfTab(notebok->tabIndex());
    if (!family)
        return;

    showDayViewPage();
    startCountdown();
    copyProxyToClients();
    enterBusyState();
    switch (*family) {
    case SourceFamily::Finnish:
        FetchFinnish(*this);
        break;
    case SourceFamily::Swedish:
        FetchSwedish(*this);
        break;
    case SourceFamily::International:
        FetchInternational(*this);
        break;
    }
}

void TForm1::startCountdown()
{
    if (!TimeoutCheck->isChecked())
        return;
    HeadLabel2->setSubCaption(countdownText(KSekunnit->value()));
    timer2->start();
}

// All four clients get the proxy, since the channel's row decides which slot works. It is read at
// each fetch, so an edited address or port counts from the next one.
void TForm1::copyProxyToClients()
{
    const QList<HttpClient*> clients = {Http1.get(), Http2.get(), Http3.get(), Http4.get()};
    for (HttpClient* client : clients)
        client->setProxy(ProxyIP->text());
    for (HttpClient* client : clients)
        client->setProxyPort(ProxyPort->text());
}

void TForm1::enterBusyState()
{
    Anim->setAnimate(true);
    setScreenCursor(Qt::WaitCursor);
    HeadLabel2->setCaption(u"Haetaan tietoja..."_qs);
    notebok->setEnabled(false);
    setFetchControlsEnabled(false);
}

// Button3, the abort, runs opposite to the rest: it is on while they are off, so no second fetch
// can be clicked during a download.
void TForm1::setFetchControlsEnabled(bool idle)
{
    Button1->setEnabled(idle);
    Button2->setEnabled(idle);
    Button3->setEnabled(!idle);
    Button4->setEnabled(idle);
    Button5->setEnabled(idle);
    Button6->setEnabled(idle);
}

void TForm1::endOfFetchReset(const FetchEnd& end)
{
    const QList<HttpClient*> clients = {Http1.get(), Http2.get(), Http3.get(), Http4.get()};
    // Stopped before the listing is shown, so the countdown cannot run out on a fetch that is
    // already ending.
    timer2->stop();
    if (end.showListing)
        end.showListing();
    if (end.abort)
        for (HttpClient* client : clients)
            client->Abort();
    Anim->setAnimate(false);
    Anim->setFrameIndex(0);
    notebok->setEnabled(true);
    setScreenCursor(Qt::ArrowCursor);
    HeadLabel2->setCaption(QString());
    HeadLabel2->setSubCaption(QString());
    // The streams are let go only after every client has been aborted above.
    if (end.abort)
        for (HttpClient* client : clients)
            client->setRcvdStream(nullptr);
    setFetchControlsEnabled(true);
    // Enough for nine ticks of FlashTimer, which FlashTimerTimer counts down to 0.
    FlashCount = 9;
    if (end.storeListing)
        end.storeListing();
    // A reset while the flashing runs only refills the count; the period goes on.
    if (FlashCheck->isChecked() && !FlashTimer->isActive())
        FlashTimer->start();
}

void TForm1::Button3Click()
{
    endOfFetchReset({.abort = true});
}

void TForm1::Timer2Timer()
{
    // The seconds left live only in the sub-caption, "N..".
    const QString left = HeadLabel2->subCaption();
    // In "30.." the first dot is at position 3, so two characters are copied and read as 30.
    const int seconds = strToInt(copy(left, 1, qem::pos(u".", left) - 1));
    // The tick that finds 1 ends the fetch: from "3.." the text goes to "2..", then "1..", and the
    // third tick aborts.
    if (seconds != 1) {
        HeadLabel2->setSubCaption(countdownText(seconds - 1));
        return;
    }
    Button3Click();
    // Set after the abort, because the reset empties the caption and would wipe the message.
    HeadLabel2->setCaption(u"Haku keskeytetty: tietoja ei saatu halutussa ajassa ("_qs +
                           QString::number(KSekunnit->value()) + u" sekunnissa)"_qs);
}

void TForm1::FlashTimerTimer()
{
    --FlashCount;
    // The count falls while the program is active too, so flashes skipped then are not made up
    // later.
    if (!isApplicationActive())
        flashWindow(*window());
    if (FlashCount == 0)
        FlashTimer->stop();
}

void TForm1::showFetchProgress(const HttpClient& client)
{
    // Read at each arrival of data, so a change counts in the middle of a download; while off, the
    // caption keeps the text of the busy state.
    if (!ProgCheck->isChecked())
        return;
    HeadLabel2->setCaption(u"Haetaan tietoja ("_qs + QString::number(client.RcvdCount()) +
                           u"b)..."_qs);
}

void TForm1::Http1DocData()
{
    showFetchProgress(*Http1);
}

void TForm1::Http2DocData()
{
    showFetchProgress(*Http2);
}

void TForm1::Http3DocData()
{
    showFetchProgress(*Http3);
}

void TForm1::Http4DocData()
{
    showFetchProgress(*Http4);
}

} // namespace qem
