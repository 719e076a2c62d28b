// The search page in the main window: its controls, the search word's Enter over the day files
// of tiedot/, the boxes' exact texts, the status line and the result detail.
#include "tests/TableRows.h"
#include "tests/gui/FormFixture.h"

#include "platform/Edit.h"
#include "platform/FileListBox.h"

#include <QComboBox>
#include <QFile>
#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTimer>

#include <cstdio>

using namespace qem;

namespace {

// Sends key presses and releases straight to a widget, which is how these tests type words and
// press Enter on the search page. The fixture opens that page, and its helpers write a small set
// of day files and run a search from an empty box. The tests then read the result list, the status
// line, the detail box and the collected failures. Because events are sent and not posted, a
// search has finished by the time searchFor returns.
void sendKey(QWidget* target, int key, const QString& text)
{
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
    QApplication::sendEvent(target, &press);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
    QApplication::sendEvent(target, &release);
}

// Types text key by key, as the keyboard gives it.
void type(QWidget* target, const QString& text)
{
    // For Latin letters the Qt key code equals the capital's Unicode value, so ä is sent with the
    // code of Ä, while the text keeps the letter as typed.
    for (QChar c : text)
        sendKey(target, c.toUpper().unicode(), QString(c));
}

void pressEnter(QWidget* target)
{
    sendKey(target, Qt::Key_Return, u"\r"_qs);
}

} // namespace

class SearchPageTest : public FormTest {
protected:
    void SetUp() override
    {
        // The base set-up comes first, then Button4 brings up the search page that the tests work
        // on.
        FormTest::SetUp();
        form->Button4->click();
    }

    // Types the word into the empty search box and presses Enter there.
    void searchFor(const QString& word)
    {
        // Without clearing, a second search in the same test would append its word to the first
        // one.
        form->Edit1->clear();
        type(form->Edit1, word);
        pressEnter(form->Edit1);
    }

    QStringList results() const { return form->ListBox10->lines(); }

    void writeWeekOfTv1AndTv2() const
    {
        // In each file the first line is a heading and the rest are pairs of title and
        // information. The heading of TV1-2.6 holds the word uutiset, so a search that took
        // headings for titles would show one hit too many. TV1000 begins like TV1 and catches a
        // channel test that looks at the first letters only.
        writeDayFile(u"TV2-1.6.1998.QEM"_qs,
                     {u"Maanantai, 1.6.1998"_qs, u"18.00 Uutiset"_qs, u"Päivän uutiset. "_qs});
        writeDayFile(u"TV1-2.6.1998.QEM"_qs,
                     {u"Tiistai, 2.6.1998 uutiset"_qs, u"20.30 UUTISET"_qs, u"Sää. "_qs});
        writeDayFile(u"TV1-10.6.1998.QEM"_qs,
                     {u"Keskiviikko, 10.6.1998"_qs, u"8.00 Aamu-uutiset"_qs, u"Uutiset ja sää. "_qs,
                      u"9.00 Ostoskanava"_qs, u"Mainoksia. "_qs});
        writeDayFile(u"TV1000-1.6.1998.QEM"_qs,
                     {u"1.6.1998"_qs, u"21.00 Uutiset elokuvista"_qs, u"Tietoa. "_qs});
        writeDayFile(u"Canal+-1.6.1998.QEM"_qs,
                     {u"Maanantai, 1.6.1998"_qs, u"22.00 Uutisankka"_qs, u"Piirretty. "_qs});
    }
};

TEST_F(SearchPageTest, ControlsStandWhereTheLayoutPutsThem)
{
    struct Place {
        const char16_t* name;
        QPoint at;
        int width; // -1: as its text needs
    };
    const Place places[] = {
        {u"Label4", {8, 8}, -1},        {u"Edit1", {8, 24}, 145},   {u"Label5", {160, 8}, -1},
        {u"ComboBox5", {160, 24}, 121}, {u"Label10", {288, 8}, -1}, {u"ComboBox1", {288, 24}, 129},
        {u"Label6", {8, 48}, -1},       {u"Memo2", {16, 104}, 321},
    };
    for (const Place& p : places) {
        auto* w = qobject_cast<QWidget*>(form->findComponent(p.name));
        // The checks below use the pointer, so a missing control ends the test here.
        ASSERT_NE(w, nullptr) << QString::fromUtf16(p.name).toStdString();
        // pos() is relative to the parent, so the expected places mean something only on this
        // panel.
        EXPECT_EQ(w->parentWidget(), form->LMDSimplePanel11);
        EXPECT_EQ(w->pos(), p.at) << QString::fromUtf16(p.name).toStdString();
        if (p.width >= 0) {
            EXPECT_EQ(w->width(), p.width) << QString::fromUtf16(p.name).toStdString();
        }
    }
    EXPECT_EQ(form->Memo2->height(), 49);
    EXPECT_EQ(form->Memo2->lineWrapMode(), QPlainTextEdit::NoWrap);
    EXPECT_EQ(form->Memo3->lineWrapMode(), QPlainTextEdit::WidgetWidth);
    EXPECT_TRUE(form->Memo3->isReadOnly());
    const QObjectList stack = form->LMDSimplePanel11->children();
    // Qt stacks sibling widgets in the order of children(), the later ones on top, so the lower
    // index lies underneath.
    EXPECT_LT(stack.indexOf(form->Memo2), stack.indexOf(form->ListBox10))
        << "the scratch lines lie under the result list";

    const std::pair<QLabel*, const char16_t*> headings[] = {{form->Label4, u"Hakusana"},
                                                            {form->Label5, u"Haun kohde"},
                                                            {form->Label10, u"Haun kanavat"},
                                                            {form->Label6, u"Haun tulokset"}};
    for (const auto& [label, text] : headings) {
        EXPECT_EQ(label->text(), QString::fromUtf16(text));
        EXPECT_TRUE(label->font().bold());
        EXPECT_EQ(label->font().pixelSize(), 12);
        EXPECT_FALSE(label->autoFillBackground());
    }

    EXPECT_EQ(form->Edit1->text(), QString());
    EXPECT_TRUE(form->ComboBox5->isEditable());
    EXPECT_EQ(form->ComboBox5->currentText(), u"Ohjelmien otsikot"_qs);
    EXPECT_EQ(form->ComboBox5->itemText(1), u"Ohjelmien lisätiedot"_qs);
    EXPECT_EQ(form->ComboBox5->count(), 2);
    EXPECT_TRUE(form->ComboBox1->isEditable());
    EXPECT_EQ(form->ComboBox1->currentText(), u"Suomen peruskanavat"_qs);
    EXPECT_EQ(form->ComboBox1->itemText(1), u"Kaikki kanavat"_qs);
    EXPECT_EQ(form->ComboBox1->count(), 2);

    // ListBox9 is no widget, yet it holds lines; the empty-word test reads the file names from it.
    EXPECT_FALSE(form->findComponent(u"ListBox9")->isWidgetType());
    EXPECT_NE(qobject_cast<FileListBox*>(form->findComponent(u"FileListBox1")), nullptr);
    // Asked for with a small b, the lookup must still find ListBox1.
    EXPECT_EQ(form->findComponent(u"Listbox1"), form->ListBox1.get());
}

TEST_F(SearchPageTest, EnterSearchesTheBasicChannelsAndIsKeptFromTheEdit)
{
    writeWeekOfTv1AndTv2();
    int entersSeen = 0;
    QObject::connect(form->Edit1, &QLineEdit::returnPressed, [&] { ++entersSeen; });

    // A hit is the file name without its last nine characters, a colon and the title:
    // TV1-10.6.1998.QEM loses .1998.QEM and leaves TV1-10.6. Files come in text order, where 10
    // stands before 2 because its first digit is lower. Capitals do not matter, as UUTISET is
    // found too.
    searchFor(u"uutiset"_qs);

    // TV1 before TV2, the 10th before the 2nd; no header line, no TV1000 and no Canal+.
    EXPECT_EQ(results(), (QStringList{u"TV1-10.6:8.00 Aamu-uutiset"_qs, u"TV1-2.6:20.30 UUTISET"_qs,
                                      u"TV2-1.6:18.00 Uutiset"_qs}));
    EXPECT_EQ(form->Edit1->text(), u"uutiset"_qs);
    // QLineEdit emits returnPressed when it handles Enter itself, so zero shows that the key was
    // taken before it got there.
    EXPECT_EQ(entersSeen, 0);
    EXPECT_EQ(form->HeadLabel2->caption(), QString());
    EXPECT_TRUE(failures.isEmpty());
}

TEST_F(SearchPageTest, StatusLineIsPaintedOnceBeforeTheOldResultsGo)
{
    writeWeekOfTv1AndTv2();
    searchFor(u"uutiset"_qs);
    ASSERT_EQ(results().size(), 3);

    // A zero timer runs in the one round of window messages before the lists are emptied.
    QString statusSeen;
    // A count cannot be -1, so a 3 further down proves that the timer ran.
    qsizetype resultsSeen = -1;
    // Keys are delivered by sendEvent without an event loop, so the timer has to wait until the
    // search itself handles pending events. It then sees the new status line beside the three old
    // results.
    QTimer::singleShot(0, form.get(), [&] {
        statusSeen = form->HeadLabel2->caption();
        resultsSeen = form->ListBox10->count();
    });
    searchFor(u"sää "_qs);

    // The blank at the end of the word is kept, in the status line as in the search.
    EXPECT_EQ(statusSeen, u"Etsitään hakusanalla \"sää \"..."_qs);
    EXPECT_EQ(resultsSeen, 3);
    EXPECT_EQ(results(), QStringList()) << "the titles hold no sää with a blank after it";
    EXPECT_EQ(form->HeadLabel2->caption(), QString());
}

TEST_F(SearchPageTest, OtherKeysGoToTheEditAndSearchNothing)
{
    writeWeekOfTv1AndTv2();
    // A search would replace this text and empty it at the end, so finding it unchanged shows that
    // none was started.
    form->HeadLabel2->setCaption(u"Valmis"_qs);
    type(form->Edit1, u"uutiset"_qs);
    EXPECT_EQ(form->Edit1->text(), u"uutiset"_qs);
    EXPECT_EQ(form->ListBox10->count(), 0);
    EXPECT_EQ(form->HeadLabel2->caption(), u"Valmis"_qs);
}

// One row holds the texts typed into the two boxes and the results a search for uutis must then
// give.
struct BoxRow {
    const char* name;
    const char16_t* target;
    const char16_t* channels;
    QStringList expected;
};

class SearchBoxTest : public SearchPageTest, public ::testing::WithParamInterface<BoxRow> {};

TEST_P(SearchBoxTest, TypedTextActsOnlyWhenItIsAChoice)
{
    const BoxRow& row = GetParam();
    writeWeekOfTv1AndTv2();
    for (auto [box, text] :
         {std::pair{form->ComboBox5, row.target}, std::pair{form->ComboBox1, row.channels}}) {
        box->lineEdit()->clear();
        type(box->lineEdit(), QString::fromUtf16(text));
        pressEnter(box->lineEdit());
        // Moving the focus away lets the box do whatever it does when editing ends, before its
        // text is checked.
        form->Edit1->setFocus();
        QApplication::processEvents();
        // The default completion of an editable QComboBox ignores case. If it acted here,
        // ohjelmien otsikot would become the real choice and the small-letter rows would test
        // nothing.
        EXPECT_EQ(box->currentText(), QString::fromUtf16(text)) << "stays as typed";
    }

    searchFor(u"uutis"_qs);

    EXPECT_EQ(results(), row.expected);
    EXPECT_EQ(form->HeadLabel2->caption(), QString());
    EXPECT_TRUE(failures.isEmpty());
}

// The last four rows differ from a choice only by the case of a letter or a trailing blank, and
// they find nothing. With all channels TV1-2.6 comes before TV1000, because the hyphen sorts
// before the digit 0. In the information row TV1-2.6 is absent, as its information is just Sää.
INSTANTIATE_TEST_SUITE_P(
    Boxes, SearchBoxTest,
    ::testing::Values(
        BoxRow{"AllChannelsTitles",
               u"Ohjelmien otsikot",
               u"Kaikki kanavat",
               {u"Canal+-1.6:22.00 Uutisankka"_qs, u"TV1-10.6:8.00 Aamu-uutiset"_qs,
                u"TV1-2.6:20.30 UUTISET"_qs, u"TV1000-1.6:21.00 Uutiset elokuvista"_qs,
                u"TV2-1.6:18.00 Uutiset"_qs}},
        BoxRow{"BasicChannelsInformation",
               u"Ohjelmien lisätiedot",
               u"Suomen peruskanavat",
               {u"TV1-10.6:Uutiset ja sää. "_qs, u"TV2-1.6:Päivän uutiset. "_qs}},
        BoxRow{"TargetInSmallLetters", u"ohjelmien otsikot", u"Suomen peruskanavat", {}},
        BoxRow{"TargetWithCapitalADiaeresis", u"Ohjelmien lisÄtiedot", u"Kaikki kanavat", {}},
        BoxRow{"ChannelsInSmallLetters", u"Ohjelmien otsikot", u"kaikki kanavat", {}},
        BoxRow{"ChannelsWithATrailingBlank", u"Ohjelmien otsikot", u"Suomen peruskanavat ", {}}),
    qem::test::rowName);

TEST_F(SearchPageTest, EmptyWordReadsTheFilesAndFindsNothing)
{
    writeWeekOfTv1AndTv2();
    // An old line makes the emptying visible, since a list that was empty from the start would
    // pass without it.
    form->ListBox10->appendLine(u"TV1-1.6:old"_qs);
    searchFor(QString());
    EXPECT_EQ(form->ListBox10->count(), 0);
    // The three files of the basic channels are listed, so an empty word does not cut the search
    // short before the files are looked up.
    EXPECT_EQ(form->ListBox9->lines(), (QStringList{u"TV1-10.6.1998.QEM"_qs, u"TV1-2.6.1998.QEM"_qs,
                                                    u"TV2-1.6.1998.QEM"_qs}));
    EXPECT_EQ(form->HeadLabel2->caption(), QString());
    EXPECT_TRUE(failures.isEmpty());
}

TEST_F(SearchPageTest, NoFolderTiedotIsNoError)
{
    ASSERT_TRUE(QDir(folder.path() + u"/tiedot"_qs).removeRecursively());
    // Even without the folder the old result has to go.
    form->ListBox10->appendLine(u"TV1-1.6:old"_qs);
    searchFor(u"uutiset"_qs);
    EXPECT_EQ(form->ListBox10->count(), 0);
    EXPECT_EQ(form->HeadLabel2->caption(), QString());
    EXPECT_TRUE(failures.isEmpty());
}

TEST_F(SearchPageTest, ClickShowsOriginAndLineAndTheDetailOutlivesTheNextSearch)
{
    writeDayFile(u"TV1-15.6.1998.QEM"_qs,
                 {u"Maanantai, 15.6.1998"_qs, u"20.00 Elokuva: Uutisten jälkeen"_qs, u"i"_qs});
    searchFor(u"uutis"_qs);
    ASSERT_EQ(results(), QStringList{u"TV1-15.6:20.00 Elokuva: Uutisten jälkeen"_qs});

    // visualItemRect gives viewport coordinates, so the click has to go to the viewport and not to
    // the list itself.
    click(form->ListBox10->viewport(),
          form->ListBox10->visualItemRect(form->ListBox10->item(0)).center());
    // Only the first colon parts origin and line; the one inside the title after Elokuva stays.
    EXPECT_EQ(form->Memo3->toPlainText(), u"TV1-15.6\n20.00 Elokuva: Uutisten jälkeen"_qs);

    // New files are found by the next search; the detail stays until the next click.
    writeDayFile(u"TV2-16.6.1998.QEM"_qs, {u"Tiistai, 16.6.1998"_qs, u"7.00 Uutiset"_qs});
    searchFor(u"uutis"_qs);
    EXPECT_EQ(results(), (QStringList{u"TV1-15.6:20.00 Elokuva: Uutisten jälkeen"_qs,
                                      u"TV2-16.6:7.00 Uutiset"_qs}));
    EXPECT_EQ(form->Memo3->toPlainText(), u"TV1-15.6\n20.00 Elokuva: Uutisten jälkeen"_qs);

    // A name of nine characters or fewer leaves no origin: the first line stays empty.
    writeDayFile(u"A.QEM"_qs, {u"x"_qs, u"21.00 Uutiset"_qs, u"i"_qs});
    form->ComboBox1->setCurrentIndex(1); // all channels
    searchFor(u"uutiset"_qs);
    // A.QEM has five characters, so cutting nine leaves nothing and the result begins with the
    // colon.
    const int shortName = int(results().indexOf(u":21.00 Uutiset"_qs));
    ASSERT_GE(shortName, 0) << results().join(u" | "_qs).toStdString();
    form->ListBox10->setCurrentRow(shortName);
    // Choosing a row from code is not a click, so the handler is called directly.
    form->ListBox10Click();
    EXPECT_EQ(form->Memo3->toPlainText(), u"\n21.00 Uutiset"_qs);

    // With nothing selected the click handler only empties the detail.
    form->ListBox10->setCurrentRow(-1);
    ASSERT_EQ(form->ListBox10->currentRow(), -1);
    form->ListBox10Click();
    EXPECT_EQ(form->Memo3->toPlainText(), QString());
    EXPECT_TRUE(failures.isEmpty());
}

TEST_F(SearchPageTest, TheLongestResultDecidesHowFarTheListScrollsSideways)
{
    const QString longTitle = u"20.00 Uutiset"_qs + QString(120, u'W');
    writeDayFile(u"TV1-1.6.1998.QEM"_qs,
                 {u"h"_qs, longTitle, u"i"_qs, u"21.00 Uutiset"_qs, u"Lyhyt uutislähetys. "_qs});
    searchFor(u"uutiset"_qs);
    // The list view may put off its layout, so pending events are handled before the scroll range
    // is read.
    QApplication::processEvents();
    ASSERT_EQ(results().size(), 2);
    const QScrollBar* sideways = form->ListBox10->horizontalScrollBar();
    const int longWidth =
        form->ListBox10->fontMetrics().horizontalAdvance(u"TV1-1.6:"_qs + longTitle);
    // The furthest scroll position plus the visible width is the width that can be reached, which
    // must cover the long line.
    EXPECT_GE(sideways->maximum() + form->ListBox10->viewport()->width(), longWidth)
        << "the long line comes first, the last line is short";

    form->ComboBox5->setCurrentIndex(1); // information
    searchFor(u"lyhyt"_qs);
    QApplication::processEvents();
    ASSERT_EQ(results(), QStringList{u"TV1-1.6:Lyhyt uutislähetys. "_qs});
    // The range has to shrink again with the new results and not keep the width of the earlier
    // long line.
    EXPECT_EQ(sideways->maximum(), 0) << "short results need no sideways scrolling";
}

TEST_F(SearchPageTest, AFileThatCannotBeReadLeavesTheResultsFoundBeforeIt)
{
    writeDayFile(u"TV1-1.6.1998.QEM"_qs, {u"h"_qs, u"18.00 Uutiset"_qs, u"i"_qs});
    writeDayFile(u"TV2-1.6.1998.QEM"_qs, {u"h"_qs, u"18.00 Uutiset"_qs, u"i"_qs});
    // A name that is no UTF-8 is listed under another name, by which it cannot be opened.
    const QByteArray badName = QFile::encodeName(dayFilePath({})) + "TV1-\xFF.QEM";
    // fopen takes the name as raw bytes; QFile takes a QString, which cannot carry the lone byte
    // FF.
    FILE* file = std::fopen(badName.constData(), "wb");
    ASSERT_NE(file, nullptr);
    std::fputs("h\r\n18.00 Uutiset\r\ni\r\n", file);
    std::fclose(file);

    searchFor(u"uutiset"_qs);

    // The unreadable name sorts after TV1-1.6 and before TV2, so one hit is already listed when
    // the search breaks off.
    EXPECT_EQ(results(), QStringList{u"TV1-1.6:18.00 Uutiset"_qs}) << "TV2 is never reached";
    ASSERT_EQ(failures.size(), 1);
    EXPECT_TRUE(failures.front().startsWith(u"Cannot open file "_qs))
        << failures.front().toStdString();
    // The failure ends the search before the step that empties the status line, so the text stays.
    EXPECT_EQ(form->HeadLabel2->caption(), u"Etsitään hakusanalla \"uutiset\"..."_qs);
}
