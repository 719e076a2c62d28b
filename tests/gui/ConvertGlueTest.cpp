// The converters' glue on the main window: a page in a work slot's buffer becomes the day view's
// listing, the busy state ends, the day file is stored and the flashing starts, in that order.
#include "tests/TableRows.h"
#include "tests/gui/FetchFixture.h"

#include "platform/PageBuffer.h"
#include "schedule/HaeUnit.h"

#include <QDir>
#include <QTimer>

using namespace qem;

namespace {

using qem::test::PrintTo;

// One converter call and all that the window and the day file must show after it. The converter is
// a plain function pointer, so its lambda can't capture: slot arguments stand as literals inside
// it, and pageBuffer has to name the buffer of that same slot, TextEdit1 for u"1" and TextEdit2
// for u"2".
struct GlueRow {
    const char* name;
    int tab;
    void (*convert)(TForm1&);
    const char16_t* pageBuffer;
    const char* fixture;
    const char16_t* heading;
    QStringList titles;
    QStringList infos;
    const char16_t* dayFile; // nullptr: the family stores nothing
    QStringList dayFileLines;
};

// The &auml; in the second title is expected in the listing undecoded, while the third title has
// its letters as such.
const QStringList finnishTitles{u"18.00 Uutiset"_qs, u"18.15 K&auml;rppi: Pieni paketti"_qs,
                                u"19.30 Sää"_qs};
// Five lines for three titles: the last two are just two blanks and belong to no title. They are
// stored as well, so the day file has 1 heading + 3 pairs + 2 = 9 lines.
const QStringList finnishInfos{u"<DD>Päivän tapahtumat kotimaasta ja maailmalta. "_qs,
                               u"<DD>Saksalainen rikossarja. <DD>Uusinta. "_qs,
                               u"<DD>Sääennuste. <DD><I>Tekstitys</I> "_qs, u"  "_qs, u"  "_qs};
const QStringList mtvTitles{u"10.05 Non Stop Hits"_qs, u"20.30 Top Selection & Más"_qs};
const QStringList mtvInfos{u"The latest videos, nonstop."_qs, u"The week's top*ten."_qs};

class ConvertGlueTest : public FetchFormTest {
protected:
    void SetUp() override
    {
        // The base set-up comes first, since the lines below already use the form. The earlier
        // title and info let a test tell a replaced listing from one left alone.
        FetchFormTest::SetUp();
        form->SelectedDate = u"15.6.1998"_qs;
        form->SelectedDayName = u"Maanantai"_qs;
        form->Ohjelmat->appendLine(u"(earlier title)"_qs);
        form->OhjelmaInfot->appendLine(u"(earlier info)"_qs);
        // With the flashing switched on here, a FlashTimer that stays off in a test is due to the
        // failure under test and not to the setting.
        form->FlashCheck->setChecked(true);
    }

    // The window as a fetch leaves it when the page has arrived: busy, the countdown running.
    void enterFetch(int tab)
    {
        form->notebok->setTabIndex(tab);
        form->enterBusyState();
        // A countdown text has to stand here, or the empty countdown expected after the conversion
        // would prove nothing.
        form->HeadLabel2->setSubCaption(u"15.."_qs);
        form->timer2->start();
    }

    void loadPage(const char16_t* buffer, const char* fixture)
    {
        // ASSERT_NE returns from this helper alone. With a wrong buffer name the failure is
        // recorded, but the calling test goes on without a page.
        auto* page = qobject_cast<PageBuffer*>(form->findComponent(buffer));
        ASSERT_NE(page, nullptr);
        page->loadFromFile(QStringLiteral(QEM_FIXTURES "/pages/") + QString::fromLatin1(fixture));
    }

    // A folder that doesn't exist gives an empty list too, the same as a folder without files.
    QStringList storedFiles() const
    {
        return QDir(folder.filePath(u"tiedot"_qs)).entryList(QDir::Files);
    }
};

// The parameter is mixed in here and not in ConvertGlueTest, so that the TEST_F cases below can
// share the set-up without needing a row.
class ConvertGlue : public ConvertGlueTest, public ::testing::WithParamInterface<GlueRow> {};

} // namespace

TEST_P(ConvertGlue, ShowsTheListingEndsTheBusyStateAndStoresTheDay)
{
    const GlueRow& row = GetParam();
    enterFetch(row.tab);
    loadPage(row.pageBuffer, row.fixture);

    // An error thrown by the converter ends up as text in failures, so the checks below still run
    // and show how far the conversion came.
    runGuarded([&] { row.convert(*form); });

    EXPECT_EQ(failures, QStringList());
    EXPECT_EQ(form->Ohjelmat->lines(), row.titles);
    EXPECT_EQ(form->OhjelmaInfot->lines(), row.infos);
    EXPECT_EQ(form->HeadLabel1->caption(), QString::fromUtf16(row.heading));
    EXPECT_EQ(windowState(), idleState);
    EXPECT_EQ(status(), QString());
    EXPECT_EQ(countdown(), QString());
    EXPECT_FALSE(form->timer2->isActive());
    EXPECT_EQ(form->FlashCount, 9);
    EXPECT_TRUE(form->FlashTimer->isActive());
    if (row.dayFile) {
        // The whole folder is compared, so a second file or a wrongly named one fails here as
        // well.
        EXPECT_EQ(storedFiles(), QStringList{QString::fromUtf16(row.dayFile)});
        // Bytes are compared and not lines, which also holds the CR LF line ends and the encoding
        // of the stored text.
        EXPECT_EQ(readFileBytes(dayFilePath(QString::fromUtf16(row.dayFile))),
                  joinLinesCrLf(row.dayFileLines));
    } else {
        EXPECT_EQ(storedFiles(), QStringList());
    }
}

// The headings differ by family: weekday and full date for the Finnish page, the date alone for
// the international one, "15.juni" for the Swedish one. The stored first line follows the same
// pattern without the channel. The Swedish infos keep their closing tags and end in five empty
// lines, seven for two titles.
INSTANTIATE_TEST_SUITE_P(
    FetchControl, ConvertGlue,
    ::testing::Values(
        GlueRow{"FinnishInSlotOne",
                0,
                [](TForm1& f) { ConvertFinnishPage(f, u"1"_qs, u"2"_qs, u"1"_qs); },
                u"TextEdit1",
                "finnish-tv1.html",
                u"TV1, Maanantai 15.6.1998",
                finnishTitles,
                finnishInfos,
                u"TV1-15.6.1998.QEM",
                {u"Maanantai, 15.6.1998"_qs, finnishTitles[0], finnishInfos[0], finnishTitles[1],
                 finnishInfos[1], finnishTitles[2], finnishInfos[2], finnishInfos[3],
                 finnishInfos[4]}},
        GlueRow{"InternationalInSlotTwo",
                11,
                [](TForm1& f) { ConvertInternationalPage(f, u"3"_qs, u"4"_qs, u"2"_qs, 1); },
                u"TextEdit2",
                "international-mtv.html",
                u"MTV, 15.6.1998",
                mtvTitles,
                mtvInfos,
                u"MTV-15.6.1998.QEM",
                {u"15.6.1998"_qs, mtvTitles[0], mtvInfos[0], mtvTitles[1], mtvInfos[1]}},
        GlueRow{"SwedishInSlotOne",
                8,
                [](TForm1& f) { ConvertSwedishPage(f, u"1"_qs, u"2"_qs, u"1"_qs); },
                u"TextEdit1",
                "swedish-svt1.html",
                u"SVT 1, Maanantai 15.juni",
                {u"18.00 Rapport"_qs, u"18.30 Go'kväll"_qs},
                {u"Nyheter från Sverige och världen.</p>"_qs, u"Magasin.</p></BODY>"_qs, u""_qs,
                 u""_qs, u""_qs, u""_qs, u""_qs},
                nullptr,
                {}}),
    qem::test::rowName);

TEST_F(ConvertGlueTest, AnUnwritableDayFileLeavesTheWindowIdleAndDoesNotFlash)
{
    // rmdir removes a folder only when it is empty, so the assertion also shows that no day file
    // was there before.
    ASSERT_TRUE(QDir(folder.path()).rmdir(u"tiedot"_qs));
    enterFetch(0);
    loadPage(u"TextEdit1", "finnish-tv1.html");

    runGuarded([&] { ConvertFinnishPage(*form, u"1"_qs, u"2"_qs, u"1"_qs); });

    EXPECT_EQ(failures,
              QStringList{u"Cannot create file "_qs + dayFilePath(u"TV1-15.6.1998.QEM"_qs) + u'.'});
    // The listing is already filled and the window idle when storing fails. FlashCount stands at
    // 9, but the timer is started after the storing and so never runs.
    EXPECT_EQ(form->Ohjelmat->lines(), finnishTitles);
    EXPECT_EQ(windowState(), idleState);
    EXPECT_EQ(form->FlashCount, 9);
    EXPECT_FALSE(form->FlashTimer->isActive());
}

TEST_F(ConvertGlueTest, APageThatDoesNotParseLeavesTheWindowBusyAndTheListingAsItWas)
{
    enterFetch(2);
    auto* page = qobject_cast<PageBuffer*>(form->findComponent(u"TextEdit2"));
    // The page breaks off after its first programme title, with the list still open.
    page->setText(u"<HTML>\r\n<TITLE>MTV3</TITLE>\r\n<DL>\r\n<DT><B>18.00 Uutiset</B>\r\n");

    runGuarded([&] { ConvertFinnishPage(*form, u"3"_qs, u"4"_qs, u"2"_qs); });

    // The failed number conversion leaves the converter before it touches the window: the seeded
    // title, the busy state and the running countdown all stay, and nothing is stored.
    EXPECT_EQ(failures, QStringList{u"'' is not a valid integer value."_qs});
    EXPECT_EQ(form->Ohjelmat->lines(), QStringList{u"(earlier title)"_qs});
    EXPECT_EQ(windowState(), busyState);
    EXPECT_EQ(status(), u"Haetaan tietoja..."_qs);
    EXPECT_TRUE(form->timer2->isActive());
    EXPECT_EQ(storedFiles(), QStringList());
}
