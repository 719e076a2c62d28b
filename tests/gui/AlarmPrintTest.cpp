// The alarm list's printed document, and the print page: its tool bar, the preview, the zoom
// and page boxes by index, and printing to PDF files through the printer hook.
#include "tests/TableRows.h"
#include "tests/gui/FormFixture.h"

#include "alarms/AlarmPrint.h"
#include "platform/DropDownCombo.h"
#include "platform/PagePrinter.h"

#include <QFile>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPrinter>
#include <QRegularExpression>

using namespace qem;

namespace {

// An alarm entry with its five fields in order, parted by tabs: time, channel, day, title and
// information.
const QString uutiset = u"20.00\tTV1\tMaanantai\tUutiset\tSää"_qs;

// Gives count distinct entries. The arg() call replaces all three %1 marks, so entry 0 reads 0.00,
// Ohjelma 0 and Tietoa 0. Numbers above 23 do no harm, as the time is printed as plain text.
QStringList manyEntries(int count)
{
    QStringList entries;
    for (int i = 0; i < count; ++i)
        entries.append(u"%1.00\tTV2\tTiistai\tOhjelma %1\tTietoa %1"_qs.arg(i));
    return entries;
}

// Joins the body lines of the pages in reading order, without header and footer. Pages count from
// 1, so the loop includes pageCount().
QStringList bodyTexts(const PageDocument& document)
{
    QStringList all;
    for (int n = 1; n <= document.pageCount(); ++n)
        for (const PageText& line : document.page(n).body)
            all.append(line.text);
    return all;
}

// Counts the page objects in the raw PDF text. The lookahead keeps out /Type /Pages, the node that
// groups the pages, so a one-page file gives 1 and not 2. A file that cannot be opened gives -1,
// which matches no expected count.
int pdfPageCount(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return -1;
    // Latin-1 turns each byte into one character, so the binary parts of the file pass through
    // without decoding errors.
    const QString pdf = QString::fromLatin1(file.readAll());
    return static_cast<int>(pdf.count(QRegularExpression(u"/Type\\s*/Page(?![s\\w])"_qs)));
}

} // namespace

// Composes the list straight into a document, with no window or printer. The tests follow one
// order: setup and body font, begin() with paper size and time, writeAlarmList(), then end().
class AlarmListDocumentTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        document.setSetup(alarmListPageSetup());
        document.setBodyFont(alarmListBodyFont());
        // The paper is A4 in millimetres. The date and time given here are the ones the page frame
        // shows.
        document.begin(QSizeF(210, 297), QDateTime(QDate(1998, 6, 5), QTime(20, 15)));
    }

    PageDocument document;
};

TEST_F(AlarmListDocumentTest, WritesEachEntryAsTwoBoldLinesTheInformationAndAnEmptyLine)
{
    // The second entry has no tabs. Its whole text is printed as the information, and the four
    // other fields come out empty, leaving just the separators: "  /  " on the first line and
    // three blanks on the second.
    writeAlarmList(document, {uutiset, u"no tabs"_qs});
    document.end();

    ASSERT_EQ(document.pageCount(), 1);
    const QList<PageText>& body = document.page(1).body;
    // Stops here when the number of lines is wrong, since the checks below rely on four lines for
    // an entry.
    ASSERT_EQ(body.size(), 8);
    const QStringList expected{u"Maanantai  / TV1 "_qs,
                               u"20.00  Uutiset "_qs,
                               u"Sää"_qs,
                               QString(),
                               u"  /  "_qs,
                               u"   "_qs,
                               u"no tabs"_qs,
                               QString()};
    EXPECT_EQ(bodyTexts(document), expected);
    for (qsizetype i = 0; i < body.size(); ++i) {
        EXPECT_EQ(body[i].font.bold(), i % 4 < 2) << "line " << i;
        EXPECT_EQ(body[i].font.pointSize(), 10) << "line " << i;
        // Qt can hold the name as the font's single family or in its list of families, so either
        // is accepted.
        EXPECT_TRUE(body[i].font.family() == u"Arial"_qs ||
                    body[i].font.families().contains(u"Arial"_qs));
    }
}

TEST_F(AlarmListDocumentTest, AnEmptyListGivesOnePageWithItsFrameOnly)
{
    writeAlarmList(document, {});
    document.end();

    // Composing nothing still leaves one page, so the preview has something to show.
    ASSERT_EQ(document.pageCount(), 1);
    const ComposedPage& page = document.page(1);
    EXPECT_TRUE(page.body.isEmpty());
    EXPECT_EQ(page.rules.size(), 2);
    QStringList frame;
    // The header list holds the footer's items too: title and page number, then date and time.
    for (const PageText& item : page.header)
        frame.append(item.text);
    EXPECT_EQ(frame, (QStringList{u"QEM - TV Ohjelmatiedot"_qs, u"Sivu 1"_qs, u"5.6.1998"_qs,
                                  u"20:15"_qs}));
}

TEST_F(AlarmListDocumentTest, TheLinesOfAnEntryThatDoNotFitGoOnToTheNextPage)
{
    const QString entry = u"9.00\tTV2\tTiistai\tOhjelma\tTietoa"_qs;
    // A first pass on full-size paper measures the line height of the real font, so the page
    // height below does not depend on the fonts of the machine.
    writeAlarmList(document, {entry});
    const QList<PageText>& measured = document.page(1).body;
    const double lineHeight = measured[1].box.top() - measured[0].box.top();

    // A text area six and a half lines tall: the second entry breaks after its second line.
    const PageSetup setup = document.setup();
    // The margins come on top of the text area, so the paper has to be taller by both of them.
    const double margins = setup.marginTop + setup.marginBottom;
    // Starting again with begin() drops the measured pages. The half line to spare keeps rounding
    // from deciding whether the sixth line fits.
    document.begin(QSizeF(210, margins + 6.5 * lineHeight), QDateTime(QDate(1998, 6, 5), {}));
    writeAlarmList(document, {entry, entry});
    document.end();

    ASSERT_EQ(document.pageCount(), 2);
    // Six lines fit: four of the first entry and the two bold ones of the second. Its information
    // and empty line go to page 2.
    EXPECT_EQ(document.page(1).body.size(), 6);
    EXPECT_EQ(document.page(2).header[1].text, u"Sivu 2"_qs);
    const QList<PageText>& next = document.page(2).body;
    ASSERT_EQ(next.size(), 2);
    EXPECT_EQ(next[0].text, u"Tietoa"_qs);
    // The header of page 2 is written between the bold lines and this one, and its bold font must
    // not carry over into the information.
    EXPECT_FALSE(next[0].font.bold());
    EXPECT_DOUBLE_EQ(next[0].box.top(), document.textArea().top());
    EXPECT_EQ(next[1].text, QString());
}

TEST_F(AlarmListDocumentTest, ALongInformationContinuesOnTheFollowingLinesBeforeTheEmptyLine)
{
    // Forty numbered words and a last one, far too wide for one line. The numbers would show a
    // word lost or repeated at a line break.
    QString information;
    for (int i = 0; i < 40; ++i)
        information += u"tietoa%1 "_qs.arg(i);
    information += u"loppu"_qs;
    writeAlarmList(document, {u"7.05\tTV1\tTorstai\tAamu\t"_qs + information});
    document.end();

    const QList<PageText>& body = document.page(1).body;
    // An entry with one line of information has four lines, so more than five means that the
    // information takes at least three.
    ASSERT_GT(body.size(), 5);
    EXPECT_EQ(body.last().text, QString());
    QString joined;
    // Leaves out the two bold lines at the start and the empty one at the end. The joined text
    // equals the original only if the blanks at the line breaks are kept.
    for (qsizetype i = 2; i + 1 < body.size(); ++i) {
        joined += body[i].text;
        EXPECT_FALSE(body[i].font.bold());
    }
    EXPECT_EQ(joined, information);
}

// Opens the print page of the main window with a test printer in place of the system's. Tests
// change the clock, the entries or hasPrinter and then work the page's buttons and boxes; what is
// printed ends up in numbered PDF files.
class PrintPageTest : public FormTest {
protected:
    void SetUp() override
    {
        FormTest::SetUp();
        // Reads the member at each call, so a test can move the time forward after the window is
        // open.
        qem::setClockForTesting([this] { return clock; });
        // Also looks at hasPrinter when called, so a test can take the printer away after SetUp.
        PagePrinter::setPrinterForTesting([this]() -> std::optional<DefaultPrinter> {
            if (!hasPrinter)
                return std::nullopt;
            return DefaultPrinter{QPageSize(QPageSize::A4), [this] {
                                      auto printer =
                                          std::make_unique<QPrinter>(QPrinter::HighResolution);
                                      printer->setOutputFormat(QPrinter::PdfFormat);
                                      // The counter goes up for each printer made, so a second
                                      // print goes to print2.pdf and does not overwrite the first.
                                      printer->setOutputFileName(pdfPath(++printersMade));
                                      return printer;
                                  }};
        });
        // The page is opened after the hooks are in place, so that it cannot meet the real clock
        // or printer on the way.
        form->Button7->click();
        QApplication::processEvents();
    }
    void TearDown() override
    {
        // The hook refers to this fixture and has to go before the fixture is taken down.
        PagePrinter::setPrinterForTesting({});
        FormTest::TearDown();
    }

    QString pdfPath(int n) const { return folder.filePath(u"print%1.pdf"_qs.arg(n)); }
    // Lists the files that exist among the printers made, so a printer that was created but wrote
    // nothing is not counted.
    QStringList printed() const
    {
        QStringList files;
        for (int n = 1; n <= printersMade; ++n)
            if (QFile::exists(pdfPath(n)))
                files.append(pdfPath(n));
        return files;
    }

    void addEntries(const QStringList& entries)
    {
        for (const QString& entry : entries)
            form->AlarmList->appendLine(entry);
    }
    void preview() { form->LMDExplorerButton1->click(); }

    // What the box does when the user picks item index from its list.
    static void choose(QComboBox* box, int index)
    {
        box->setCurrentIndex(index);
        // Setting the index from code does not emit activated(), which Qt keeps for the user's own
        // choice, so it is sent by hand.
        emit box->activated(index);
    }
    // Types text over the box's whole text, key by key.
    static void type(QComboBox* box, const QString& text)
    {
        QLineEdit* edit = box->lineEdit();
        // The first key replaces the selected text and the following ones are added after it.
        edit->selectAll();
        for (QChar c : text) {
            // The field inserts the event's text, so a letter such as ä needs no key code of its
            // own.
            QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
            QApplication::sendEvent(edit, &press);
        }
    }
    static QStringList items(const QComboBox* box)
    {
        QStringList all;
        for (int i = 0; i < box->count(); ++i)
            all.append(box->itemText(i));
        return all;
    }

    // The footer shows hours and minutes, so the 30 seconds must not appear in it.
    QDateTime clock{QDate(1998, 6, 5), QTime(20, 15, 30)};
    bool hasPrinter = true;
    int printersMade = 0;
};

TEST_F(PrintPageTest, ToolBarHoldsItsControlsWhereTheLayoutPutsThem)
{
    // The positions are relative to the tool bar panel, which is why the parent is checked before
    // them.
    struct Place {
        const char16_t* name;
        QPoint at;
        int width; // 0: not fixed
    };
    for (const Place& p :
         {Place{u"LMDExplorerButton1", {4, 1}, 25}, Place{u"LMDExplorerButton2", {30, 1}, 25},
          Place{u"Label7", {64, 6}, 0}, Place{u"ComboBox2", {104, 3}, 113},
          Place{u"Label9", {224, 6}, 0}, Place{u"ComboBox4", {256, 3}, 65},
          Place{u"Label8", {328, 6}, 0}, Place{u"ComboBox3", {368, 3}, 65}}) {
        auto* widget = qobject_cast<QWidget*>(form->findComponent(p.name));
        ASSERT_NE(widget, nullptr) << QString::fromUtf16(p.name).toStdString();
        EXPECT_EQ(widget->parentWidget(), form->LMDSimplePanel13);
        EXPECT_EQ(widget->pos(), p.at) << QString::fromUtf16(p.name).toStdString();
        if (p.width) {
            EXPECT_EQ(widget->width(), p.width) << QString::fromUtf16(p.name).toStdString();
        }
    }
    EXPECT_EQ(form->LMDExplorerButton1->toolTip(), u"Päivitä esikatselu"_qs);
    EXPECT_EQ(form->LMDExplorerButton2->toolTip(), u"Tulosta"_qs);
    EXPECT_FALSE(form->LMDExplorerButton1->icon().isNull());
    EXPECT_FALSE(form->LMDExplorerButton2->icon().isNull());
    for (QLabel* label : {form->Label7, form->Label9, form->Label8}) {
        EXPECT_TRUE(label->font().bold());
        EXPECT_EQ(label->font().pixelSize(), 12);
    }
    EXPECT_EQ(form->Label7->text(), u"Lähde"_qs);
    EXPECT_EQ(form->Label9->text(), u"Sivu"_qs);
    EXPECT_EQ(form->Label8->text(), u"Zoomi"_qs);

    EXPECT_EQ(items(form->ComboBox2), QStringList{u"Hälytyslista"_qs});
    EXPECT_EQ(form->ComboBox2->currentText(), u"Hälytyslista"_qs);
    // Before the first preview the box has no items, yet its field already reads Sivu 1.
    EXPECT_EQ(items(form->ComboBox4), QStringList());
    EXPECT_EQ(form->ComboBox4->currentText(), u"Sivu 1"_qs);
    // The order matters as much as the texts, because the zoom is chosen by index.
    EXPECT_EQ(items(form->ComboBox3),
              (QStringList{u"200%"_qs, u"175%"_qs, u"150%"_qs, u"125%"_qs, u"100%"_qs, u"75%"_qs,
                           u"50%"_qs, u"25%"_qs, u"Kokotila"_qs}));
    EXPECT_EQ(form->ComboBox3->currentText(), u"75%"_qs);

    EXPECT_EQ(form->LMDSimplePanel13->height(), 26);
    EXPECT_EQ(form->Printer->parentWidget(), form->LMDSimplePanel12);
    // QRect::bottom() is the last row inside the rectangle. A panel 26 high that starts at 0 has
    // its bottom at 25, so the preview starts at 26.
    EXPECT_EQ(form->Printer->geometry().top(), form->LMDSimplePanel13->geometry().bottom() + 1);
    // Agrees with the 75% shown in the zoom box.
    EXPECT_EQ(form->Printer->zoom(), 75);
    EXPECT_EQ(form->Printer->pageCount(), 0);
}

TEST_F(PrintPageTest, PreviewListsOnePageItemPerPageAndShowsTheFirst)
{
    preview();
    EXPECT_EQ(form->Printer->pageCount(), 1) << "an empty list still gives its page";
    EXPECT_EQ(items(form->ComboBox4), QStringList{u"Sivu 1"_qs});

    // Twenty entries of four lines make 80 lines, more than one A4 page holds and less than three.
    addEntries(manyEntries(20));
    preview();
    ASSERT_EQ(form->Printer->pageCount(), 2);
    EXPECT_EQ(items(form->ComboBox4), (QStringList{u"Sivu 1"_qs, u"Sivu 2"_qs}));
    EXPECT_EQ(form->ComboBox4->currentText(), u"Sivu 1"_qs);
    // The page box and the preview must agree on page 1 after composing.
    EXPECT_EQ(form->Printer->currentPage(), 1);
    EXPECT_EQ(bodyTexts(form->Printer->document()).mid(0, 2),
              (QStringList{u"Tiistai  / TV2 "_qs, u"0.00  Ohjelma 0 "_qs}));
    EXPECT_TRUE(failures.isEmpty()) << failures.join(u'\n').toStdString();
}

TEST_F(PrintPageTest, OnlyTheExactSourceNameWritesTheList)
{
    addEntries({uutiset});
    // Differs from the item in its first letter alone. The page is still composed with its four
    // header and footer items, but without entries.
    type(form->ComboBox2, u"hälytyslista"_qs);
    preview();
    EXPECT_EQ(form->Printer->pageCount(), 1);
    EXPECT_TRUE(form->Printer->document().page(1).body.isEmpty());
    EXPECT_EQ(form->Printer->document().page(1).header.size(), 4);

    type(form->ComboBox2, u"Hälytyslista"_qs);
    preview();
    // Four lines are the one entry written in full.
    EXPECT_EQ(bodyTexts(form->Printer->document()).size(), 4);
}

// With entries running over the page end, page 2 gets its header in the middle of the body text.
// Its size of 11, bold and italic, must not give way to the body font's size of 10.
TEST_F(PrintPageTest, HeaderAndFooterStayInTheirOwnFontOnEveryPage)
{
    addEntries(manyEntries(20));
    preview();
    const PageDocument& document = form->Printer->document();
    ASSERT_EQ(document.pageCount(), 2);
    for (int n = 1; n <= 2; ++n) {
        ASSERT_EQ(document.page(n).header.size(), 4);
        for (const PageText& item : document.page(n).header) {
            EXPECT_TRUE(item.font.bold() && item.font.italic()) << item.text.toStdString();
            EXPECT_EQ(item.font.pointSize(), 11) << item.text.toStdString();
        }
    }
    EXPECT_EQ(document.page(2).header[1].text, u"Sivu 2"_qs);
    EXPECT_EQ(document.page(2).header[2].text, u"5.6.1998"_qs);
    EXPECT_EQ(document.page(2).header[3].text, u"20:15"_qs);
}

// One item of the zoom box by its place in the list, with the zoom it stands for.
struct ZoomRow {
    const char* name;
    int index;
    int percent; // 0: the whole page in the view
};

class ZoomBoxTest : public PrintPageTest, public ::testing::WithParamInterface<ZoomRow> {};

TEST_P(ZoomBoxTest, SetsTheZoomOfTheChosenItem)
{
    const ZoomRow& row = GetParam();
    preview();
    choose(form->ComboBox3, row.index);
    // A fixed percentage has to end the fitting mode, and the last item has to start it.
    EXPECT_EQ(form->Printer->fitsToView(), row.percent == 0);
    if (row.percent) {
        EXPECT_EQ(form->Printer->zoom(), row.percent);
    } else {
        // The zoom that fits depends on the window's size, so the test checks that the whole page
        // lies within the visible area and compares no number.
        const QRect view(QPoint(), form->Printer->viewport()->size());
        EXPECT_TRUE(view.contains(form->Printer->pageRect()));
    }
    EXPECT_TRUE(failures.isEmpty());
}

INSTANTIATE_TEST_SUITE_P(PrintPage, ZoomBoxTest,
                         ::testing::Values(ZoomRow{"z200", 0, 200}, ZoomRow{"z175", 1, 175},
                                           ZoomRow{"z150", 2, 150}, ZoomRow{"z125", 3, 125},
                                           ZoomRow{"z100", 4, 100}, ZoomRow{"z75", 5, 75},
                                           ZoomRow{"z50", 6, 50}, ZoomRow{"z25", 7, 25},
                                           ZoomRow{"Kokotila", 8, 0}),
                         qem::test::rowName);

TEST_F(PrintPageTest, ATypedZoomSelectsNoItemAndChangesNothing)
{
    preview();
    // Item 0 sets 200%, a value other than the typed 50%, so a zoom taken from the text would
    // show.
    choose(form->ComboBox3, 0);
    type(form->ComboBox3, u"50%"_qs);
    EXPECT_EQ(form->ComboBox3->currentIndex(), -1);
    EXPECT_EQ(form->ComboBox3->currentText(), u"50%"_qs);
    EXPECT_EQ(form->Printer->zoom(), 200);

    // Neither Return nor leaving the field selects the item of that text, nor adds one.
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    // By default Qt adds typed text to an editable box as a new item on Return. The count of nine
    // below shows that this does not happen here.
    QApplication::sendEvent(form->ComboBox3->lineEdit(), &enter);
    EXPECT_EQ(form->ComboBox3->currentIndex(), -1);
    // Sent by hand to stand for leaving the field, where Qt could otherwise select the item with
    // the same text.
    emit form->ComboBox3->lineEdit()->editingFinished();
    EXPECT_EQ(form->ComboBox3->currentIndex(), -1);
    EXPECT_EQ(form->ComboBox3->count(), 9);
    EXPECT_EQ(form->Printer->zoom(), 200);
    EXPECT_TRUE(failures.isEmpty());
}

TEST_F(PrintPageTest, PageBoxShowsTheChosenPageAndRefusesATypedOne)
{
    // With no pages composed, the typed text asks for a page that does not exist, but this is
    // passed over without an error.
    type(form->ComboBox4, u"Sivu 3"_qs);
    EXPECT_TRUE(failures.isEmpty()) << "no document yet: nothing to refuse";

    addEntries(manyEntries(20));
    preview();
    // The page is the index plus one: item 1 is page 2. Typed text has the index -1 and so asks
    // for page 0.
    choose(form->ComboBox4, 1);
    EXPECT_EQ(form->Printer->currentPage(), 2);

    // Each key typed is a change, and each asks for page 0.
    type(form->ComboBox4, u"Sivu 1"_qs);
    EXPECT_EQ(form->ComboBox4->currentIndex(), -1);
    // "Sivu 1" has six characters with its blank, so six refusals are reported, and the page stays
    // at 2.
    EXPECT_EQ(failures, QStringList(6, u"Invalid page number (0)"_qs));
    EXPECT_EQ(form->Printer->currentPage(), 2);
}

TEST_F(PrintPageTest, APreviewShowsPageOneAndKeepsTheZoom)
{
    addEntries(manyEntries(20));
    preview();
    // Item 2 is 150%, neither the starting 75% nor a neighbour of it, so a zoom reset by the
    // second preview would be noticed.
    choose(form->ComboBox3, 2);
    choose(form->ComboBox4, 1);

    preview();
    EXPECT_EQ(form->Printer->currentPage(), 1);
    EXPECT_EQ(form->ComboBox4->currentText(), u"Sivu 1"_qs);
    EXPECT_EQ(form->Printer->zoom(), 150);

    // The document, zoom and page stay while another page of the window is shown.
    choose(form->ComboBox4, 1);
    form->Button8->click();
    form->Button7->click();
    EXPECT_EQ(form->Printer->currentPage(), 2);
    EXPECT_EQ(form->Printer->zoom(), 150);
}

TEST_F(PrintPageTest, PrintsTheDocumentAsLastComposed)
{
    // Printing without a document is passed over quietly; the last check of the test shows that it
    // reports no error either.
    form->LMDExplorerButton2->click();
    EXPECT_TRUE(printed().isEmpty()) << "nothing to print before the first preview";

    addEntries({uutiset});
    preview();
    // With these, the list has 41 entries or 164 lines, which would take more than one page. A PDF
    // of one page therefore proves that the composed document was printed and not the list as it
    // is now.
    addEntries(manyEntries(40));
    // A footer renewed while printing would read 21:15.
    clock = clock.addSecs(3600);
    form->LMDExplorerButton2->click();
    // Printing a second time shows that the first print does not use up the document.
    form->LMDExplorerButton2->click();

    // Must hold before the loop, which would pass without checking anything on an empty list.
    ASSERT_EQ(printed().size(), 2);
    for (const QString& pdf : printed())
        EXPECT_EQ(pdfPageCount(pdf), 1) << "the entries added later are not printed";
    EXPECT_EQ(form->Printer->document().page(1).header[3].text, u"20:15"_qs)
        << "printing does not renew the footer's time";
    EXPECT_TRUE(failures.isEmpty()) << failures.join(u'\n').toStdString();
}

TEST_F(PrintPageTest, WithoutAPrinterPreviewsOnA4AndPrintingFails)
{
    // The page was opened while there was a printer, so the preview has to ask for it again when
    // it composes.
    hasPrinter = false;
    addEntries({uutiset});
    preview();
    EXPECT_EQ(form->Printer->document().paperSize(), QSizeF(210, 297));
    EXPECT_EQ(form->Printer->pageCount(), 1);

    form->LMDExplorerButton2->click();
    // The list holds this one message, so the preview itself reported nothing.
    EXPECT_EQ(failures, QStringList{u"There is no default printer currently selected."_qs});
}
