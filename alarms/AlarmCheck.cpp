// The one-second clock, the alarm check that fires the entries of every second since the last
// one compared, each on its own weekday, the alarm test, and what firing does: the pop-up
// filled, the entry removed, sound, program, show.
#include "shell/Main.h"

#include "alarms/AlarmBox.h"
#include "alarms/AlarmEntry.h"
#include "alarms/AlarmSeconds.h"
#include "alarms/ListSelection.h"
#include "platform/Clock.h"
#include "platform/FilenameEdit.h"
#include "platform/ListBox.h"
#include "platform/ShellOpen.h"
#include "platform/SimpleLabel.h"
#include "platform/SpinEdit.h"
#include "platform/WavPlayer.h"

#include <QCheckBox>

namespace qem {
namespace {

void fillAlarmPopup(TForm3& popup, const QString& entry)
{
    const AlarmNotice notice = alarmNotice(splitAlarmEntry(entry));
    popup.label1->setCaption(notice.channel);
    popup.label2->setCaption(notice.timeAndTitle);
    popup.setWindowTitle(notice.caption);
    popup.setScreenCentred();
    popup.Desc->setCaption(notice.information);
}

} // namespace

void TForm1::Timer1Timer()
{
    tickSecond_ = wholeSecond(now());
    CurrentClock = clockText(tickSecond_.time());
    CheckAlarms();
}

void TForm1::CheckAlarms()
{
    const SecondsToCompare seconds = secondsToCompare(lastComparedSecond_, tickSecond_);
    const unsigned check = ++alarmChecks_;
    for (QDateTime second = seconds.first; second <= seconds.last; second = second.addSecs(1)) {
        lastComparedSecond_ = second;
        checkAlarmsAt(second);
        // A tick while this check's pop-up was open went on itself from the last second
        // compared, so the seconds left are its, or, after the clock was set back, nobody's.
        if (alarmChecks_ != check)
            return;
    }
}

void TForm1::checkAlarmsAt(const QDateTime& second)
{
    // The second keeps its clock text and weekday after a pop-up that outlasted it, so an entry
    // with the same trigger as the one shown still fires when it closes.
    const AlarmMoment at{clockText(second.time()), EMinuutit->value(),
                         weekdayNumber(second.date())};
    // Each firing removes its entry, and the scan starts again from the top: the entry that took
    // the fired one's place is then the first that can fire, and entries that a check run while
    // the pop-up was open removed cannot make this one skip a line.
    for (int i = firstFiringAlarm(AlarmList->lines(), at); i >= 0;
         i = firstFiringAlarm(AlarmList->lines(), at))
        fireAlarm(AlarmList->line(i), i);
}

void TForm1::Testaahlytyst1Click()
{
    const int i = selectedIndex(*AlarmList);
    if (i < 0)
        return;
    fireAlarm(AlarmList->line(i), -1);
}

void TForm1::fireAlarm(const QString& entry, int index)
{
    // A pop-up on show keeps its alarm's wording; this alarm is shown after it closes.
    const bool popupOnShow = Form3 && Form3->isVisible();
    if (Form3 && !popupOnShow)
        fillAlarmPopup(*Form3, entry);
    if (index >= 0)
        deleteLine(*AlarmList, index);
    if (ACheck1->isChecked())
        WAVPlayer->play();
    if (ACheck2->isChecked())
        shellOpen(ExeFile->fileName());
    if (!Form3 || !ACheck3->isChecked())
        return;
    if (popupOnShow) {
        waitingAlarms_.append(entry);
        return;
    }
    showAlarmPopup();
}

void TForm1::showAlarmPopup()
{
    Form3->ShowModal();
    while (Form3 && !waitingAlarms_.isEmpty()) {
        fillAlarmPopup(*Form3, waitingAlarms_.takeFirst());
        Form3->ShowModal();
    }
}

} // namespace qem
