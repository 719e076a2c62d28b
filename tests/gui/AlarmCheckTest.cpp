// The one-second clock and the alarm check: which entries fire on a tick, the seconds a late
// tick compares, the scan going on after a removal, what firing does under each option, the modal
// pop-up and the alarm test.
#include "tests/TableRows.h"
#include "tests/gui/AlarmFixture.h"

#include "platform/ScreenPlacement.h"

#include <QDeadlineTimer>
#include <QScreen>

using namespace qem;

TEST_F(FormTest, AlarmClockTicksEverySecondFromTheStart)
{
    EXPECT_TRUE(form->Timer1->isActive());
    EXPECT_EQ(form->Timer1->interval(), 1000);
}

TEST_F(AlarmTest, TickWithAnEmptyListOnlySetsTheClock)
{
    setOptions(true, true, true);
    tickAt(monday(9, 7, 3));
    // Hours, minutes and seconds are padded to two digits, so 9, 7 and 3 read 09:07:03.
    EXPECT_EQ(form->currentClock(), u"09:07:03"_qs);
    EXPECT_TRUE(sounds.isEmpty());
    EXPECT_TRUE(programs.isEmpty());
    EXPECT_TRUE(shows.isEmpty());
}

// One list of entries checked by a single tick. An entry is due at second 0 of its time less the
// warning minutes, on its own weekday: 20.15 on Maanantai with 10 minutes is due at 20:05:00 on
// Monday.
struct AlarmScanRow {
    const char* name;
    QStringList entries; // "time|day|title"
    int warningMinutes;
    QTime clock; // on Monday 15.6.1998
    QStringList remaining;
    QStringList fired; // titles, in firing order
};

class AlarmScanTest : public AlarmTest, public ::testing::WithParamInterface<AlarmScanRow> {};

TEST_P(AlarmScanTest, FiresTheEntriesOfThisSecondAndWeekday)
{
    const AlarmScanRow& row = GetParam();
    for (const QString& e : row.entries)
        form->AlarmList->appendLine(fromRow(e));
    // Set after the entries are added, since the minutes count as they stand at the tick and are
    // not stored with an entry.
    form->EMinuutit->setValue(row.warningMinutes);
    // The program start stands for each firing; the pop-up is filled but not shown.
    form->ExeFile->setFileName(u"/usr/bin/true"_qs);
    setOptions(false, true, false);

    tickAt(QDateTime(QDate(1998, 6, 15), row.clock));

    QStringList remaining;
    // The expected lines are expanded by the same helper as the entries, so the comparison covers
    // whole lines and their order.
    for (const QString& e : row.remaining)
        remaining << fromRow(e);
    EXPECT_EQ(alarmLines(), remaining);
    EXPECT_EQ(programs.size(), row.fired.size());
    EXPECT_TRUE(shows.isEmpty());
    // Each firing overwrites the pop-up's labels, so only the last title can be read back and the
    // number of program starts stands for the rest. A row that fires nothing has no filled label
    // to look at.
    if (!row.fired.isEmpty()) {
        EXPECT_EQ(popup->label2->text(), u"20.15 "_qs + row.fired.last() + u' ')
            << "the pop-up holds the last entry fired";
    }
    EXPECT_TRUE(failures.isEmpty()) << failures.join(u' ').toStdString();
}

// The rows with several hits guard the scan against its own removals. With X, A, B, Y, D, taking A
// out of index 1 moves B there. A scan that stepped on to index 2 would miss B, so the same index
// is looked at again before going on to Y and D. In the last row no warning minutes are set, so
// 20.15 is due at 20:15:00 and stays at 20:05:00.
INSTANTIATE_TEST_SUITE_P(
    AlarmCheck, AlarmScanTest,
    ::testing::Values(
        AlarmScanRow{
            "InItsTriggerSecond", {u"20.15|Maanantai|A"_qs}, 10, QTime(20, 5, 0), {}, {u"A"_qs}},
        AlarmScanRow{"NotOneSecondLater",
                     {u"20.15|Maanantai|A"_qs},
                     10,
                     QTime(20, 5, 1),
                     {u"20.15|Maanantai|A"_qs},
                     {}},
        AlarmScanRow{"OtherWeekdayStays",
                     {u"20.15|Tiistai|A"_qs},
                     10,
                     QTime(20, 5, 0),
                     {u"20.15|Tiistai|A"_qs},
                     {}},
        AlarmScanRow{"TwoInARowBothFire",
                     {u"20.15|Maanantai|A"_qs, u"20.15|Maanantai|B"_qs, u"21.00|Maanantai|C"_qs},
                     10,
                     QTime(20, 5, 0),
                     {u"21.00|Maanantai|C"_qs},
                     {u"A"_qs, u"B"_qs}},
        AlarmScanRow{"MiddleAndTheOneMovingIntoItsPlace",
                     {u"21.00|Maanantai|X"_qs, u"20.15|Maanantai|A"_qs, u"20.15|Maanantai|B"_qs,
                      u"20.15|Tiistai|Y"_qs, u"20.15|Maanantai|D"_qs},
                     10,
                     QTime(20, 5, 0),
                     {u"21.00|Maanantai|X"_qs, u"20.15|Tiistai|Y"_qs},
                     {u"A"_qs, u"B"_qs, u"D"_qs}},
        AlarmScanRow{"UnreadableTimeIsPassedOver",
                     {u"klo|Maanantai|X"_qs, u"20.15|Maanantai|A"_qs},
                     10,
                     QTime(20, 5, 0),
                     {u"klo|Maanantai|X"_qs},
                     {u"A"_qs}},
        AlarmScanRow{"WarningMinutesAreReadAtTheCheck",
                     {u"20.15|Maanantai|A"_qs},
                     0,
                     QTime(20, 5, 0),
                     {u"20.15|Maanantai|A"_qs},
                     {}}),
    qem::test::rowName);

// A run of ticks against one list. Without warning minutes an entry is due at second 0 of its own
// time, so 20.05 means 20:05:00.
struct LateTickRow {
    const char* name;
    QStringList entries; // "time|day|title", no warning minutes
    QList<QDateTime> ticks;
    QStringList remaining;
    QStringList fired; // time and title, in firing order
};

// GoogleTest finds this by the type's namespace and uses it to print the parameter. Without it, a
// struct it cannot print is shown as raw bytes.
void PrintTo(const LateTickRow& row, std::ostream* os)
{
    *os << row.name;
}

class LateTickTest : public AlarmTest, public ::testing::WithParamInterface<LateTickRow> {};

// 15 and 16 June 1998, a Monday and a Tuesday.
QDateTime onMonday(int h, int m, int s)
{
    // A free function, so that the table of rows, which is built outside any fixture, can call it.
    return {QDate(1998, 6, 15), QTime(h, m, s)};
}
QDateTime onTuesday(int h, int m, int s)
{
    return {QDate(1998, 6, 16), QTime(h, m, s)};
}

// A tick compares the seconds after the last tick up to and including its own, but at most the
// latest 60. The first tick, and one whose clock has gone back, compare their own second only.
TEST_P(LateTickTest, ComparesEverySecondSinceTheLastWithinAMinute)
{
    const LateTickRow& row = GetParam();
    for (const QString& e : row.entries)
        form->AlarmList->appendLine(fromRow(e));
    form->EMinuutit->setValue(0);
    setOptions(false, false, true);
    QStringList fired;
    // Reads each pop-up as it is shown, because the same window is filled anew for the next alarm.
    // The fixture's hook stands in for the modal wait, so nothing has to be clicked.
    whileShown = [&](TForm3& shown) { fired << shown.label2->text().trimmed(); };

    // The order matters: each tick starts from the second where the one before it ended.
    for (const QDateTime& tick : row.ticks)
        tickAt(tick);

    QStringList remaining;
    for (const QString& e : row.remaining)
        remaining << fromRow(e);
    EXPECT_EQ(alarmLines(), remaining);
    EXPECT_EQ(fired, row.fired);
    EXPECT_TRUE(failures.isEmpty()) << failures.join(u' ').toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    AlarmCheck, LateTickTest,
    ::testing::Values(
        LateTickRow{"OneSecondSkipped",
                    {u"20.05|Maanantai|A"_qs},
                    {onMonday(20, 4, 59), onMonday(20, 5, 1), onMonday(20, 5, 2)},
                    {},
                    {u"20.05 A"_qs}},
        LateTickRow{"FiveSecondsSkipped",
                    {u"20.05|Maanantai|A"_qs},
                    {onMonday(20, 4, 57), onMonday(20, 5, 3)},
                    {},
                    {u"20.05 A"_qs}},
        LateTickRow{"FiftyNineSecondsSkippedTheTriggerFirst",
                    {u"20.05|Maanantai|A"_qs},
                    {onMonday(20, 4, 59), onMonday(20, 5, 59)},
                    {},
                    {u"20.05 A"_qs}},
        LateTickRow{"SixtySecondsSkippedLeaveTheOldest",
                    {u"20.05|Maanantai|A"_qs},
                    {onMonday(20, 4, 59), onMonday(20, 6, 0)},
                    {u"20.05|Maanantai|A"_qs},
                    {}},
        LateTickRow{"FirstTickComparesItsOwnSecondOnly",
                    {u"20.05|Maanantai|A"_qs},
                    {onMonday(20, 5, 30)},
                    {u"20.05|Maanantai|A"_qs},
                    {}},
        LateTickRow{"TwoHoursForwardFireOnlyTheLastMinute",
                    {u"20.05|Maanantai|A"_qs, u"21.30|Maanantai|B"_qs, u"22.04|Maanantai|C"_qs},
                    {onMonday(20, 0, 0), onMonday(22, 4, 30)},
                    {u"20.05|Maanantai|A"_qs, u"21.30|Maanantai|B"_qs},
                    {u"22.04 C"_qs}},
        LateTickRow{"GapsOverMidnightEachOnItsOwnWeekday",
                    {u"23.59|Maanantai|E"_qs, u"0.00|Maanantai|M"_qs, u"0.00|Tiistai|T"_qs},
                    {onMonday(23, 58, 58), onMonday(23, 59, 20), onTuesday(0, 0, 10)},
                    {u"0.00|Maanantai|M"_qs},
                    {u"23.59 E"_qs, u"0.00 T"_qs}},
        LateTickRow{
            "ClockSetBackAnHourGoesOnFromTheNewTime",
            {u"21.00|Maanantai|A"_qs, u"20.00|Maanantai|B"_qs, u"20.01|Maanantai|C"_qs,
             u"20.30|Maanantai|D"_qs},
            {onMonday(21, 0, 0), onMonday(20, 0, 0), onMonday(20, 0, 58), onMonday(20, 1, 3)},
            {u"20.30|Maanantai|D"_qs},
            {u"21.00 A"_qs, u"20.00 B"_qs, u"20.01 C"_qs}},
        LateTickRow{"ClockSetBackComparesItsOwnSecondOnly",
                    {u"19.59|Maanantai|A"_qs},
                    {onMonday(21, 0, 0), onMonday(19, 59, 30)},
                    {u"19.59|Maanantai|A"_qs},
                    {}}),
    qem::test::rowName);

// Two entries share a second, and a third falls due while the first one's pop-up is open. Nested
// ticks move the last compared second forward without disturbing the check that is still waiting
// for the pop-up.
TEST_F(AlarmTest, TicksDuringThePopupGoOnAfterTheSecondsCompared)
{
    setOptions(true, false, true);
    form->EMinuutit->setValue(0);
    const QString a = entry(u"20.05"_qs, u"Maanantai"_qs, u"A"_qs);
    const QString b = entry(u"20.05"_qs, u"Maanantai"_qs, u"B"_qs);
    const QString c = entry(u"20.06"_qs, u"Maanantai"_qs, u"C"_qs);
    form->AlarmList->addItems({a, b, c});
    QList<QStringList> linesAfterNestedTicks;
    whileShown = [&](TForm3&) {
        // Only the first pop-up ticks the clock. Those of C and B come later and would otherwise
        // repeat the nested ticks.
        if (shows.size() > 1)
            return;
        // A's pop-up stays open while the clock ticks on, past C's second.
        for (const QDateTime& later : {monday(20, 5, 40), monday(20, 6, 1)}) {
            // The first nested tick compares 20:05:31 to 20:05:40 and finds nothing. The second
            // compares 20:05:41 to 20:06:01 and takes C off the list, while C's pop-up waits until
            // A's has closed.
            tickAt(later);
            linesAfterNestedTicks << alarmLines();
        }
    };

    // Gives the next tick a second to count from. Without it the tick at 20:05:30 would be the
    // first, would compare only its own second and would fire nothing.
    tickAt(monday(20, 4, 50));
    tickAt(monday(20, 5, 30)); // late: 20:04:51 .. 20:05:30, A fires at 20:05:00

    EXPECT_EQ(linesAfterNestedTicks, (QList<QStringList>{{b, c}, {b}}))
        << "20:05:00 is not compared again, 20:06:00 is not skipped";
    EXPECT_EQ(shows,
              (QStringList{u"TV1 : 20.05 A   "_qs, u"TV1 : 20.06 C   "_qs, u"TV1 : 20.05 B   "_qs}))
        << "B, left for the check that showed A, fires when A's pop-up closes";
    EXPECT_EQ(sounds.size(), 3);
    EXPECT_TRUE(alarmLines().isEmpty());

    // Added after its second was compared: it waits for its next weekday.
    form->AlarmList->appendLine(entry(u"20.06"_qs, u"Maanantai"_qs, u"D"_qs));
    // Compares 20:06:02 alone, because the nested tick had already reached 20:06:01. Had the outer
    // check put the last second back to 20:05:30 when it ended, D would fire here.
    tickAt(monday(20, 6, 2));
    EXPECT_EQ(shows.size(), 3);
}

// The warning minutes wrap the time over midnight but leave the weekday as it is: 0.05 less 10
// minutes is 23:55, still on Tiistai.
TEST_F(AlarmTest, EntryBeforeMidnightFiresOnItsOwnWeekdayOnly)
{
    form->EMinuutit->setValue(10);
    setOptions(true, false, false);
    form->AlarmList->appendLine(entry(u"0.05"_qs, u"Tiistai"_qs, u"Yöelokuva"_qs));

    tickAt(monday(23, 55, 0));
    EXPECT_EQ(alarmLines().size(), 1) << "Monday evening is not Tuesday's 23:55";

    // A day after the last tick, the gap is cut to its latest minute, 23:54:01 to 23:55:00, which
    // still holds the due second.
    tickAt(QDateTime(QDate(1998, 6, 16), QTime(23, 55, 0)));
    EXPECT_TRUE(alarmLines().isEmpty());
    EXPECT_EQ(sounds.size(), 1);
}

struct AlarmOptionRow {
    const char* name;
    bool sound, program, show;
};

// Sound, program and pop-up are switched separately, and the entry leaves the list in every case,
// even when all three are off.
class FiringOptionsTest : public AlarmTest, public ::testing::WithParamInterface<AlarmOptionRow> {};

TEST_P(FiringOptionsTest, SoundProgramAndShowEachUnderItsOption)
{
    const AlarmOptionRow& row = GetParam();
    form->WavFile->setFileName(u"/tmp/herätys.wav"_qs);
    // Runs the handler for leaving the field, as after typing a name. The program's name below
    // takes effect without such a step.
    form->WavFileExit();
    // The space and the letters outside ASCII must come through as one unsplit path.
    form->ExeFile->setFileName(u"/opt/tv ohjelma/käynnistä"_qs);
    form->EMinuutit->setValue(10);
    setOptions(row.sound, row.program, row.show);
    // The fields of a line, parted by tabs, are time, channel, weekday, title and information. The
    // weekday picks the day and does not appear in the pop-up's caption or labels.
    form->AlarmList->appendLine(u"20.15\tNelonen\tMaanantai\tUutiset\tSää"_qs);

    tickAt(monday(20, 5, 0));

    EXPECT_TRUE(alarmLines().isEmpty());
    EXPECT_EQ(sounds, row.sound ? QStringList{u"/tmp/herätys.wav"_qs} : QStringList{});
    EXPECT_EQ(programs, row.program ? QStringList{u"/opt/tv ohjelma/käynnistä"_qs} : QStringList{});
    EXPECT_EQ(shows, row.show ? QStringList{u"Nelonen : 20.15 Uutiset   "_qs} : QStringList{});
    // Filled whether shown or not.
    EXPECT_EQ(popup->label1->text(), u"Nelonen "_qs);
    EXPECT_EQ(popup->label2->text(), u"20.15 Uutiset "_qs);
    EXPECT_FALSE(popup->isVisible());
}

INSTANTIATE_TEST_SUITE_P(AlarmCheck, FiringOptionsTest,
                         ::testing::Values(AlarmOptionRow{"None", false, false, false},
                                           AlarmOptionRow{"Sound", true, false, false},
                                           AlarmOptionRow{"Program", false, true, false},
                                           AlarmOptionRow{"Show", false, false, true},
                                           AlarmOptionRow{"All", true, true, true}),
                         qem::test::rowName);

TEST_F(AlarmTest, ShownPopupNamesTheAlarmCentredWithSixDotsOfShortInformation)
{
    setOptions(false, false, true);
    form->AlarmList->appendLine(u"20.15\tNelonen\tMaanantai\tUutiset\tSää"_qs);
    QString desc;
    QPoint where;
    // Text and position are taken while the pop-up is up, when the show has already fitted the
    // text and before anything can change them again.
    whileShown = [&](TForm3& shown) {
        desc = shown.Desc->text();
        where = shown.pos();
    };

    tickAt(monday(20, 15, 0));

    ASSERT_EQ(shows.size(), 1);
    // The alarm check puts three dots after the information and the show adds three of its own,
    // even to a text too short to be cut.
    EXPECT_EQ(desc, u"Sää......"_qs);
    EXPECT_EQ(where,
              screenCentredPosition(popup->frameGeometry().size(), popup->screen()->geometry()));
}

// The check compares B with the second it started from. If it read the clock again after A's
// pop-up, it would see 20:15:07 and leave B on the list.
TEST_F(AlarmTest, ModalShowWaitsAndTheScanGoesOnWithTheTickOfItsStart)
{
    setOptions(true, false, true);
    form->AlarmList->appendLine(entry(u"20.15"_qs, u"Maanantai"_qs, u"A"_qs));
    form->AlarmList->appendLine(entry(u"20.15"_qs, u"Maanantai"_qs, u"B"_qs));
    QList<int> linesWhileShown;
    whileShown = [&](TForm3&) {
        linesWhileShown << int(alarmLines().size());
        // The pop-up stays open past its second.
        setClockForTesting([] { return monday(20, 15, 7); });
    };

    tickAt(monday(20, 15, 0));

    EXPECT_EQ(shows, (QStringList{u"TV1 : 20.15 A   "_qs, u"TV1 : 20.15 B   "_qs}));
    EXPECT_EQ(linesWhileShown, (QList<int>{1, 0})) << "removed before its pop-up shows";
    EXPECT_EQ(sounds.size(), 2);
}

TEST_F(AlarmTest, ClockTicksOnWhileThePopupWaitsForItsClick)
{
    TForm3::setModalShowHookForTesting({}); // the real modal wait
    setOptions(false, false, true);
    form->AlarmList->appendLine(entry(u"20.15"_qs, u"Maanantai"_qs, u"A"_qs));
    int seconds = 0;
    // Each reading of the clock is one second later than the one before, so the ticks see time
    // pass without the test waiting real seconds.
    setClockForTesting([&] { return monday(20, 15, 0).addSecs(seconds++); });
    QString clockWhileShown;
    // One limit for both the simulated user and the loop below, so the test ends after about two
    // seconds even if no tick comes.
    const QDeadlineTimer giveUp(2000);
    QTimer user;
    // This timer runs inside the pop-up's own modal loop, the only place from which the click can
    // come while the check is waiting.
    QObject::connect(&user, &QTimer::timeout, [&] {
        if (!popup->isVisible())
            return;
        // The tick that fired the alarm set 20:15:00. Any other reading while the pop-up is
        // visible means that a later tick got through.
        const bool ticked = form->currentClock() != u"20:15:00"_qs;
        if (ticked)
            clockWhileShown = form->currentClock();
        // Closes the pop-up on success and on timeout alike. Otherwise the modal wait would never
        // return to the loop below.
        if (ticked || giveUp.hasExpired())
            popup->Button1Click();
    });
    user.start(5);
    // Fast ticks, each a later second of the injected clock.
    form->Timer1->start(10);

    // The tick that fires A runs inside one of these calls, so that call returns only after the
    // pop-up has closed.
    while (clockWhileShown.isEmpty() && !giveUp.hasExpired())
        QApplication::processEvents(QEventLoop::WaitForMoreEvents, 10);
    // Stopped before the checks, so that no further tick follows the ones that were measured.
    form->Timer1->stop();

    EXPECT_FALSE(clockWhileShown.isEmpty()) << "no tick while the pop-up was open";
    EXPECT_TRUE(alarmLines().isEmpty());
    EXPECT_FALSE(popup->isVisible());
}

TEST_F(AlarmTest, AlarmWhileThePopupIsOpenFiresOnceAndShowsAfterIt)
{
    setOptions(true, false, true);
    form->AlarmList->appendLine(entry(u"20.15"_qs, u"Maanantai"_qs, u"A"_qs));
    form->AlarmList->appendLine(entry(u"20.16"_qs, u"Maanantai"_qs, u"B"_qs));
    QString captionAfterNestedTick;
    whileShown = [&](TForm3& shown) {
        // Only A's pop-up runs the nested tick, since B's own show comes through here as well.
        if (shows.size() == 1) {
            // The clock ticks on while A's pop-up is open; B's minute comes.
            tickAt(monday(20, 16, 0));
            // B has fired by now, but filling the window for B must wait until A's pop-up closes.
            // Otherwise the user would see A's alarm replaced before answering it.
            captionAfterNestedTick = shown.windowTitle();
        }
    };

    tickAt(monday(20, 15, 0));

    EXPECT_EQ(captionAfterNestedTick, u"TV1 : 20.15 A   "_qs) << "the open pop-up keeps its alarm";
    EXPECT_EQ(shows, (QStringList{u"TV1 : 20.15 A   "_qs, u"TV1 : 20.16 B   "_qs}));
    EXPECT_EQ(sounds.size(), 2);
    EXPECT_TRUE(alarmLines().isEmpty());

    // The same second once more: B was taken off the list when it fired, so there is nothing left
    // to find.
    tickAt(monday(20, 16, 0));
    EXPECT_EQ(shows.size(), 2) << "nothing fires twice";
}

TEST_F(AlarmTest, TestFiresTheSelectedEntryAndKeepsIt)
{
    form->ExeFile->setFileName(u"/usr/bin/true"_qs);
    setOptions(true, true, true);
    form->AlarmList->appendLine(entry(u"6.00"_qs, u"Lauantai"_qs, u"A"_qs));
    // Neither time nor weekday can be read, so the clock's check would pass this entry over. The
    // alarm test fires it all the same, because it goes by the selection and not by the time.
    form->AlarmList->appendLine(entry(u"klo"_qs, u"ei päivä"_qs, u"B"_qs));
    const QStringList before = alarmLines();
    form->AlarmList->setCurrentRow(1);

    // Noon on Monday suits neither entry, so all that is counted below comes from the two test
    // clicks.
    tickAt(monday(12, 0, 0));
    form->Testaahlytyst1Click();
    // A second click gives the same result only if the first left both the entry and its selection
    // in place.
    form->Testaahlytyst1Click();

    EXPECT_EQ(shows, (QStringList{u"TV1 : klo B   "_qs, u"TV1 : klo B   "_qs}));
    EXPECT_EQ(sounds.size(), 2);
    EXPECT_EQ(programs, (QStringList{u"/usr/bin/true"_qs, u"/usr/bin/true"_qs}));
    EXPECT_EQ(alarmLines(), before);
    EXPECT_EQ(form->AlarmList->currentRow(), 1);
}

TEST_F(AlarmTest, TestWithoutASelectedEntryDoesNothing)
{
    setOptions(true, true, true);
    form->AlarmList->appendLine(entry(u"6.00"_qs, u"Lauantai"_qs, u"A"_qs));
    // No row was selected after the entry was added, so there is no line to fire even though all
    // options are on.
    form->Testaahlytyst1Click();
    EXPECT_TRUE(shows.isEmpty());
    EXPECT_TRUE(sounds.isEmpty());
    EXPECT_TRUE(programs.isEmpty());
}

TEST_F(AlarmTest, FiringKeepsTheUsersSelectionAndSelectsNothingElse)
{
    form->EMinuutit->setValue(0);
    form->AlarmList->addItems({entry(u"20.15"_qs, u"Maanantai"_qs, u"A"_qs),
                               entry(u"21.00"_qs, u"Maanantai"_qs, u"B"_qs),
                               entry(u"22.00"_qs, u"Maanantai"_qs, u"C"_qs),
                               entry(u"23.00"_qs, u"Maanantai"_qs, u"D"_qs)});
    const QString c = entry(u"22.00"_qs, u"Maanantai"_qs, u"C"_qs);
    // Selects C. Firing A then removes row 0 and moves C from row 2 to row 1, so the selection has
    // to follow the entry and not the row number.
    form->AlarmList->setCurrentRow(2);
    tickAt(monday(20, 15, 0));
    ASSERT_EQ(form->AlarmList->selectedItems().size(), 1);
    EXPECT_EQ(form->AlarmList->selectedItems().front()->text(), c);

    // The selected entry itself is removed. The selection must go with it and not slide to the
    // neighbour, or a later command on the selected entry would act on one the user never chose.
    tickAt(monday(22, 0, 0));
    EXPECT_TRUE(form->AlarmList->selectedItems().isEmpty()) << "the selected entry fired";

    // The list's current line without a selection, as the keyboard focus leaves it.
    form->AlarmList->setCurrentRow(0, QItemSelectionModel::NoUpdate);
    // The clock goes back from 22:00 to 21:00, so only 21:00:00 is compared, which is B's second.
    // Removing B makes D the current line, and that must not select it.
    tickAt(monday(21, 0, 0));
    ASSERT_EQ(alarmLines().size(), 1);
    EXPECT_TRUE(form->AlarmList->selectedItems().isEmpty());
}
