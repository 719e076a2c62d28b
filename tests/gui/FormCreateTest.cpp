// The main window's creation handler: the missing settings file, today's calendar on a fixed
// clock, the first channel tab and its day view, and the load's failures on the way.
#include "tests/TableRows.h"
#include "tests/gui/FormFixture.h"

#include "platform/MessageBoxes.h"
#include "platform/WavPlayer.h"

#include <QAction>
#include <QFile>

using namespace qem;

namespace {

// A settings file complete enough for a start without failures, in single-byte text where F6 is ö
// and E4 is ä. The alarm section stands last on purpose of the tests: a key appended to these
// bytes lands in it. In the row of four flags the first one belongs to TV1.
const QByteArray settings = "[Kanavat]\r\nKayt\xF6ss\xE4=1111\r\n"
                            "[Ulkoasu]\r\nMFPituus=719\r\nMFKorkeus=434\r\nSplitter=184\r\n"
                            "[Weppi]\r\nTimeout=120\r\n"
                            "[H\xE4lytys]\r\nEMin=0\r\n";

// Lets a test fix the date and write the settings file before it calls FormCreate itself, then
// reads the day menu back as plain text. Both steps must come first, because the handler takes the
// date and the file as it finds them.
class FormCreateTest : public FormTest {
protected:
    void TearDown() override
    {
        // The hook set in a test holds a reference to that test's local list, which is gone by
        // now. It is dropped before the base class takes the form down, so no late box can reach
        // it.
        setMessageBoxHookForTesting({});
        FormTest::TearDown();
    }

    // The file is closed when the helper returns, so FormCreate reads the whole content. A failed
    // open ends only this helper; the calling test runs on with the failure recorded.
    void writeSettings(const QByteArray& bytes) const
    {
        QFile file(settingsFilePath());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    static void setToday(QDate date)
    {
        setClockForTesting([date] { return QDateTime(date, QTime(12, 0)); });
    }

    // The day items Monday first: "1" enabled, "0" disabled.
    QString enabledDays() const
    {
        QString enabled;
        for (QAction* item : dayItems())
            enabled += item->isEnabled() ? u'1' : u'0';
        return enabled;
    }
    // A list instead of a single name, so that no checked item, or two at once, would show in the
    // comparison.
    QStringList checkedDays() const
    {
        QStringList checked;
        for (QAction* item : dayItems())
            if (item->isChecked())
                checked.append(item->objectName());
        return checked;
    }
    QList<QAction*> dayItems() const
    {
        return {form->Maanantai1, form->Tiistai1,  form->Keskiviikko1, form->torstai1,
                form->Perjantai1, form->Lauantai1, form->Sunnuntai1};
    }
};

} // namespace

TEST_F(FormCreateTest, MissingSettingsFileShowsTheBoxAndRunsNoFurtherStep)
{
    QList<std::pair<QString, QString>> boxes;
    setMessageBoxHookForTesting([&boxes](const QString& caption, const QString& text) {
        boxes.append({caption, text});
    });
    // A Wednesday. Had the calendar step run, Keskiviikko1 would be checked and the first two days
    // disabled; the Monday and the seven ones expected below are the untouched design state.
    setToday(QDate(1998, 1, 14));

    EXPECT_FALSE(form->FormCreate());
    ASSERT_EQ(boxes.size(), 1);
    EXPECT_EQ(boxes[0].first, u"Virhe"_qs);
    EXPECT_EQ(boxes[0].second, u"Tiedosto \"qem.ini\" puuttuu"_qs);
    EXPECT_FALSE(QFile::exists(settingsFilePath()));
    EXPECT_TRUE(form->SelectedDate.isEmpty());
    EXPECT_EQ(form->WeekDates->count(), 0);
    EXPECT_EQ(checkedDays(), QStringList{u"Maanantai1"_qs});
    EXPECT_EQ(enabledDays(), u"1111111"_qs);
}

// One start date with the calendar it must give. Weekdays count from Sunday as 1, and weekDates
// runs from one Sunday to the next, so today stands at index weekday - 1: Wednesday is 4, and
// entry 3 of its list is 14.1.1998.
struct StartDay {
    const char* name;
    QDate today;
    int weekday;
    const char16_t* checkedItem;
    const char16_t* enabledDays; // Monday first
    QStringList weekDates;
    const char16_t* sideBar;
};
class StartDayTest : public FormCreateTest, public ::testing::WithParamInterface<StartDay> {};

TEST_P(StartDayTest, SetsTodaysCalendarOnce)
{
    const StartDay& day = GetParam();
    setToday(day.today);
    writeSettings(settings);

    EXPECT_TRUE(form->FormCreate());
    EXPECT_TRUE(failures.isEmpty()) << failures.join(u" | "_qs).toStdString();
    EXPECT_EQ(form->SelectedDate, dateText(day.today));
    EXPECT_EQ(form->SelectedWeekday, day.weekday);
    EXPECT_EQ(checkedDays(), QStringList{QString::fromUtf16(day.checkedItem)});
    // Days of the week already gone are disabled: on Wednesday Monday and Tuesday give 00, and the
    // five from today on give 11111.
    EXPECT_EQ(enabledDays(), QString::fromUtf16(day.enabledDays));
    EXPECT_EQ(form->WeekDates->lines(), day.weekDates);
    EXPECT_EQ(form->CoolMenu1->sideBarCaption(), QString::fromUtf16(day.sideBar));
}

// The rows cover both ends of the week and a change of year. Sunday closes the menu's week but
// opens the list of dates, so only its own item stays enabled.
INSTANTIATE_TEST_SUITE_P(
    Start, StartDayTest,
    ::testing::Values(
        StartDay{"sunday", QDate(1998, 1, 18), 1, u"Sunnuntai1", u"0000001",
                 QStringList{u"18.1.1998"_qs, u"19.1.1998"_qs, u"20.1.1998"_qs, u"21.1.1998"_qs,
                             u"22.1.1998"_qs, u"23.1.1998"_qs, u"24.1.1998"_qs, u"25.1.1998"_qs},
                 u"Viikko 4"},
        StartDay{"wednesday", QDate(1998, 1, 14), 4, u"Keskiviikko1", u"0011111",
                 QStringList{u"11.1.1998"_qs, u"12.1.1998"_qs, u"13.1.1998"_qs, u"14.1.1998"_qs,
                             u"15.1.1998"_qs, u"16.1.1998"_qs, u"17.1.1998"_qs, u"18.1.1998"_qs},
                 u"Viikko 3"},
        StartDay{"newYearsMonday", QDate(2001, 1, 1), 2, u"Maanantai1", u"1111111",
                 QStringList{u"31.12.2000"_qs, u"1.1.2001"_qs, u"2.1.2001"_qs, u"3.1.2001"_qs,
                             u"4.1.2001"_qs, u"5.1.2001"_qs, u"6.1.2001"_qs, u"7.1.2001"_qs},
                 u"Viikko 53"}),
    qem::test::rowName);

TEST_F(FormCreateTest, ShowsTheFirstTabsDayViewAndHandsOverTheSound)
{
    setToday(QDate(1998, 1, 14));
    // A quoted value inside quotes: the reader drops the outer pair, the hand-over the inner.
    writeSettings(settings + "\xC4\xE4niFile=\"\"C:\\\xE4\xE4ni.wav\"\"\r\n");
    // Leaves the design state, in which the day view is already the visible page. Without this the
    // visibility check below would hold even if FormCreate never switched pages.
    form->Button9Click();

    EXPECT_TRUE(form->FormCreate());
    EXPECT_EQ(form->notebok->tabIndex(), 0);
    EXPECT_EQ(form->SelectedChannel, u"TV1"_qs);
    EXPECT_EQ(form->SelectedDayName, u"Keskiviikko"_qs);
    EXPECT_TRUE(form->LMDSimplePanel6->isVisible()) << "the day view is the page shown";
    EXPECT_FALSE(form->LMDSimplePanel4->isVisible());
    EXPECT_EQ(form->WAVPlayer->fileName(), u"C:\\ääni.wav"_qs);
}

// With the first flag off, the start does not move on to the next channel that is on: the tab
// stays at 13, where the layout left it, and the selected channel follows that tab.
TEST_F(FormCreateTest, WithoutTV1TheLayoutsTabStaysSelected)
{
    setToday(QDate(1998, 1, 14));
    QByteArray withoutTv1 = settings;
    // The pattern occurs once in the settings, so only the channel flags change, and of these only
    // the first.
    withoutTv1.replace("=1111", "=0111");
    writeSettings(withoutTv1);

    EXPECT_TRUE(form->FormCreate());
    EXPECT_EQ(form->notebok->tabIndex(), 13);
    EXPECT_EQ(form->SelectedChannel, u"CNN"_qs);
}

// Unlike a missing file, an unreadable value does not stop the start: it is reported once,
// FormCreate still returns true, and the calendar and the first tab are set as usual.
TEST_F(FormCreateTest, LoadFailuresAreShownAndTheStartGoesOn)
{
    setToday(QDate(1998, 1, 14));
    QByteArray broken = settings;
    broken.replace("MFPituus=719", "MFPituus=leve\xE4");
    writeSettings(broken);

    EXPECT_TRUE(form->FormCreate());
    EXPECT_EQ(failures, QStringList{u"'leveä' is not a valid integer value."_qs});
    EXPECT_EQ(enabledDays(), u"0011111"_qs);
    EXPECT_EQ(form->SelectedChannel, u"TV1"_qs);
}
