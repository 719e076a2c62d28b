// The page printer: header codes, composition into pages, painting, the preview's zoom and page
// choice, and printing to a PDF file through the printer hook.
#include "platform/PagePrinter.h"
#include "tests/Printers.h"
#include "tests/TableRows.h"

#include <QApplication>
#include <QFile>
#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <QPrinter>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <optional>

using namespace qem;

namespace {

const QSizeF a4{210, 297};
// Day, month and hour are single digits, so the expected "5.6.1998" and "9:07" also prove that no
// zeros are padded in.
const QDateTime begun(QDate(1998, 6, 5), QTime(9, 7));

// With this setup a composed page lists four header items in a fixed order that the tests index: 0
// the title, 1 the page number, 2 the date, 3 the time. The first two stand at the top, the last
// two at the bottom.
PageSetup framedSetup()
{
    PageSetup setup;
    setup.borderLines = true;
    setup.header = u"&l&i&rSivu &p"_qs;
    setup.footer = u"&l&d&r&t"_qs;
    setup.title = u"Otsikko"_qs;
    return setup;
}

QStringList texts(const QList<PageText>& items)
{
    QStringList all;
    for (const PageText& item : items)
        all.append(item.text);
    return all;
}

// Pages count from 1. Joining the bodies in page order lets one comparison catch a line lost,
// doubled or moved at a page break.
QStringList bodyTexts(const PageDocument& document)
{
    QStringList all;
    for (int n = 1; n <= document.pageCount(); ++n)
        all += texts(document.page(n).body);
    return all;
}

// The number of pages in a PDF file as Qt writes it: one page object each.
int pdfPageCount(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return -1;
    const QString pdf = QString::fromLatin1(file.readAll());
    // The lookahead keeps out "/Pages", the page tree node, and longer names that begin with
    // "/Page". Reading as Latin-1 maps each byte to one character, so binary streams in the file
    // do no harm to the search.
    return static_cast<int>(pdf.count(QRegularExpression(u"/Type\\s*/Page(?![s\\w])"_qs)));
}

// The size in points of the first page's media box.
QSize pdfMediaBox(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    // Takes the first box whose origin is 0 0 and rounds its sides to whole points. With no match
    // the result is an invalid QSize, which equals none of the sizes expected of a print.
    const QRegularExpressionMatch box =
        QRegularExpression(u"/MediaBox\\s*\\[\\s*0\\s+0\\s+([\\d.]+)\\s+([\\d.]+)"_qs)
            .match(QString::fromLatin1(file.readAll()));
    if (!box.hasMatch())
        return {};
    return QSize(qRound(box.captured(1).toDouble()), qRound(box.captured(2).toDouble()));
}

// Counts pixels whose grey value is under 128. QRect's bottom and right are the last row and
// column inside it, so both loops include them. The area must lie within the image, and an empty
// one gives 0.
int darkPixels(const QImage& image, const QRect& area)
{
    int dark = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            dark += qGray(image.pixel(x, y)) < 128;
    return dark;
}

} // namespace

struct HeaderCase {
    const char* name;
    const char16_t* codes;
    const char16_t* left;
    const char16_t* right;
};

class HeaderCodesTest : public ::testing::TestWithParam<HeaderCase> {};

TEST_P(HeaderCodesTest, FillsTheLeftAndTheRightHalf)
{
    const HeaderCase& c = GetParam();
    const HeaderValues values{u"QEM - TV Ohjelmatiedot"_qs, 12, u"5.6.1998"_qs, u"9:07"_qs};
    EXPECT_EQ(expandHeaderCodes(c.codes, values),
              (HeaderParts{QString::fromUtf16(c.left), QString::fromUtf16(c.right)}));
}

// In "&la&rb&lc" the text goes left, right, then left again, so a and c join to "ac" and b stands
// alone on the right. An unknown code such as &x passes through as written, and so does a doubled
// &, which is no escape for a single one.
INSTANTIATE_TEST_SUITE_P(
    PagePrinter, HeaderCodesTest,
    ::testing::Values(HeaderCase{"titleAndPage", u"&l&i&rSivu &p", u"QEM - TV Ohjelmatiedot",
                                 u"Sivu 12"},
                      HeaderCase{"dateAndTime", u"&l&d&r&t", u"5.6.1998", u"9:07"},
                      HeaderCase{"textBeforeAnyPartGoesLeft", u"Sivu &p", u"Sivu 12", u""},
                      HeaderCase{"rightOnly", u"&r&d", u"", u"5.6.1998"},
                      HeaderCase{"leftAgainAppends", u"&la&rb&lc", u"ac", u"b"},
                      HeaderCase{"otherCodesStandForThemselves", u"&x&&&", u"&x&&&", u""}),
    qem::test::rowName);

class PageDocumentTest : public ::testing::Test {
protected:
    void SetUp() override { document.setSetup(framedSetup()); }

    // The height of one body line in millimetres, measured on a device of 1200 dots per inch: a
    // spacing of 200 dots gives 200 * 25.4 / 1200 = 4.23 mm. The one-pixel image only lends its
    // resolution. Tests compare against this to within 1e-9, so it has to measure the way the
    // document does.
    double lineHeight() const
    {
        const QImage device = [] {
            QImage image(1, 1, QImage::Format_RGB32);
            image.setDotsPerMeterX(qRound(1200 / 0.0254));
            image.setDotsPerMeterY(qRound(1200 / 0.0254));
            return image;
        }();
        return QFontMetricsF(document.bodyFont(), &device).lineSpacing() * 25.4 / 1200;
    }

    PageDocument document;
};

TEST_F(PageDocumentTest, BeginsPageOneWithHeaderFooterAndBorderLinesOnly)
{
    // begin alone opens page one, so a document without any lines still has one page.
    document.begin(a4, begun);
    document.end();

    ASSERT_EQ(document.pageCount(), 1);
    const ComposedPage& page = document.page(1);
    EXPECT_TRUE(page.body.isEmpty());
    EXPECT_EQ(texts(page.header),
              (QStringList{u"Otsikko"_qs, u"Sivu 1"_qs, u"5.6.1998"_qs, u"9:07"_qs}));

    const QRectF area = document.textArea();
    // Margins of 25.4 mm on every side leave 25.4 to 184.6 across and 25.4 to 271.6 down.
    EXPECT_EQ(area, QRectF(QPointF(25.4, 25.4), QPointF(210 - 25.4, 297 - 25.4)));
    ASSERT_EQ(page.rules.size(), 2);
    // The distance in millimetres by which the border lines stand outside the text area. The top
    // one lies at 25.4 - 1.5875 = 23.8125 and runs from 23.8125 to 186.1875, so it is longer than
    // the text is wide.
    const double d = 1.5875;
    EXPECT_EQ(page.rules[0],
              QLineF(area.left() - d, area.top() - d, area.right() + d, area.top() - d));
    EXPECT_EQ(page.rules[1],
              QLineF(area.left() - d, area.bottom() + d, area.right() + d, area.bottom() + d));

    // Header over the top line inside the margin, footer under the bottom line; each half wide.
    for (int i : {0, 1}) {
        EXPECT_LE(page.header[i].box.bottom(), area.top() - d);
        EXPECT_GE(page.header[i].box.top(), 0);
        EXPECT_DOUBLE_EQ(page.header[i].box.width(), area.width() / 2);
    }
    for (int i : {2, 3}) {
        EXPECT_GE(page.header[i].box.top(), area.bottom() + d);
        EXPECT_LE(page.header[i].box.bottom(), 297);
    }
    EXPECT_EQ(page.header[0].alignment, Qt::AlignLeft);
    EXPECT_EQ(page.header[1].alignment, Qt::AlignRight);
    EXPECT_DOUBLE_EQ(page.header[1].box.right(), area.right());
}

TEST_F(PageDocumentTest, BreaksThePageOnlyWhenTheNextLineWouldNotFit)
{
    int newPages = 0;
    // Set before begin, because the first page raises the event too and the count must equal the
    // page count.
    document.onNewPage = [&] { ++newPages; };
    document.begin(a4, begun);
    QStringList written;
    for (int i = 0; i < 150; ++i)
        written.append(u"Rivi "_qs + QString::number(i));
    for (const QString& line : written)
        document.writeLine(line);
    document.end();

    const QRectF area = document.textArea();
    // Truncated, since only whole lines fit. The assertion below also keeps the division that
    // follows away from zero.
    const int perPage = static_cast<int>(area.height() / lineHeight());
    ASSERT_GT(perPage, 10);
    // Rounds up: with 60 lines to a page, (150 + 59) / 60 = 3 pages, the last one half full.
    EXPECT_EQ(document.pageCount(), (150 + perPage - 1) / perPage);
    EXPECT_EQ(newPages, document.pageCount());
    EXPECT_EQ(bodyTexts(document), written) << "every line once, in order";
    for (int n = 1; n <= document.pageCount(); ++n) {
        const ComposedPage& page = document.page(n);
        EXPECT_EQ(page.header[1].text, u"Sivu "_qs + QString::number(n));
        EXPECT_DOUBLE_EQ(page.body.first().box.top(), area.top()) << "page " << n;
        for (const PageText& line : page.body)
            EXPECT_LE(line.box.bottom(), area.bottom() + 1e-9);
        // The last page may end early. On the others one more line would have passed the bottom,
        // so no page was broken too soon.
        if (n < document.pageCount()) {
            EXPECT_GT(page.body.last().box.bottom() + lineHeight(), area.bottom() - 1e-9);
        }
    }
}

TEST_F(PageDocumentTest, ContinuesALongLineOnTheFollowingLinesBrokenBetweenWords)
{
    document.begin(a4, begun);
    QString text;
    // Each word carries its trailing space, which is where the text may be broken.
    for (int i = 0; i < 60; ++i)
        text += u"sana"_qs + QString::number(i) + u' ';
    text += u"loppu"_qs;
    document.writeLine(text);
    document.writeLine(u"seuraava"_qs);
    document.end();

    const QList<PageText>& body = document.page(1).body;
    ASSERT_GT(body.size(), 2);
    QString joined;
    // Stops before the last item, which is the separate line "seuraava" and not part of the long
    // text.
    for (qsizetype i = 0; i + 1 < body.size(); ++i) {
        joined += body[i].text;
        // The final piece ends in "loppu" without a space, so it is exempt. With five items,
        // pieces 0 to 2 are checked and piece 3 is not.
        if (i + 2 < body.size()) {
            EXPECT_TRUE(body[i].text.endsWith(u' ')) << "broken inside a word: " << i;
        }
        EXPECT_DOUBLE_EQ(body[i + 1].box.top() - body[i].box.top(), body[i].box.height());
    }
    // The space at a break stays with the line it ends, so joining the pieces without a separator
    // gives back the exact text.
    EXPECT_EQ(joined, text);
    EXPECT_EQ(body.last().text, u"seuraava"_qs);
}

TEST_F(PageDocumentTest, BreaksAWordWiderThanTheLineRatherThanLosingIt)
{
    document.begin(a4, begun);
    // Without a space there is no place to break between words, so the line can only be split
    // inside the word.
    const QString word(400, u'W');
    document.writeLine(word);
    document.end();

    const QList<PageText>& body = document.page(1).body;
    EXPECT_GT(body.size(), 1);
    EXPECT_EQ(texts(body).join(QString()), word);
}

TEST_F(PageDocumentTest, AnEmptyTextIsAnEmptyLineOfFullHeight)
{
    document.begin(a4, begun);
    document.writeLine(u"a"_qs);
    document.writeLine(QString());
    document.writeLine(u"b"_qs);
    document.end();

    const QList<PageText>& body = document.page(1).body;
    // Fatal, so that body[2] below is read only when it exists.
    ASSERT_EQ(texts(body), (QStringList{u"a"_qs, QString(), u"b"_qs}));
    // The distance spans the line "a" and the empty one, so an empty line of no height would give
    // only half of it.
    EXPECT_NEAR(body[2].box.top() - body[0].box.top(), 2 * lineHeight(), 1e-9);
}

TEST_F(PageDocumentTest, HeaderAndFooterFollowTheBodyFontUntilSetThemselves)
{
    QFont big = document.bodyFont();
    big.setPointSize(20);
    document.setBodyFont(big);
    EXPECT_EQ(document.headerFont(), big);
    EXPECT_EQ(document.footerFont(), big);

    // Set in the new-page event, they are the ones the page's header and footer are drawn in.
    QFont italic = big;
    italic.setItalic(true);
    // begin raises this event for page one, and the header and footer of that page must be
    // composed after it returns. Fonts taken before the event would come out upright.
    document.onNewPage = [&] {
        document.setHeaderFont(italic);
        document.setFooterFont(italic);
    };
    document.begin(a4, begun);
    document.end();
    // The header list holds the footer's items as well, so this covers both fonts.
    for (const PageText& item : document.page(1).header)
        EXPECT_TRUE(item.font.italic()) << item.text.toStdString();
}

TEST_F(PageDocumentTest, BeginningAgainDiscardsThePreviousDocument)
{
    document.begin(a4, begun);
    for (int i = 0; i < 200; ++i)
        document.writeLine(u"x"_qs);
    document.end();
    ASSERT_GT(document.pageCount(), 1);

    // Paper, date and text all differ from the first run, so anything left over from it would show
    // in the page count, the body, the footer's date or the text area.
    document.begin(QSizeF(100, 150), begun.addDays(1));
    document.writeLine(u"uusi"_qs);
    document.end();
    EXPECT_EQ(document.pageCount(), 1);
    EXPECT_EQ(bodyTexts(document), QStringList{u"uusi"_qs});
    EXPECT_EQ(document.page(1).header[2].text, u"6.6.1998"_qs);
    EXPECT_EQ(document.textArea().right(), 100 - 25.4);
}

TEST_F(PageDocumentTest, PaintsTextWhereItsLinesStandAndLeavesTheRestBlank)
{
    document.begin(a4, begun);
    document.writeLine(u"Maanantai  / TV1 "_qs);
    document.end();

    const double perMm = 4; // about 100 dots per inch
    QImage image(qRound(210 * perMm), qRound(297 * perMm), QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        // The inner block ends the painter before the image's pixels are read.
        QPainter painter(&image);
        paintComposedPage(painter, document.page(1), perMm);
    }
    // Turns millimetres into pixels, rounding outwards to whole ones and clipping to the image, so
    // that darkPixels does not read outside it.
    const auto pixels = [&](const QRectF& mm) {
        return QRectF(mm.topLeft() * perMm, mm.size() * perMm).toAlignedRect() & image.rect();
    };
    const ComposedPage& page = document.page(1);
    EXPECT_GT(darkPixels(image, pixels(page.body[0].box)), 50) << "the body line";
    for (const PageText& item : page.header)
        EXPECT_GT(darkPixels(image, pixels(item.box)), 20) << item.text.toStdString();
    const QRectF area = document.textArea();
    // The line lies at 23.8125 * 4 = 95.25, so row 95, and the rows on either side are counted too
    // in case it is drawn one off.
    const int ruleRow = qRound((area.top() - 1.5875) * perMm);
    // The border line is 162.375 mm long, about 649 pixels, against 637 for the text area's width,
    // so passing needs it to reach beyond the text.
    EXPECT_GT(darkPixels(image, QRect(0, ruleRow - 1, image.width(), 3)),
              qRound(area.width() * perMm))
        << "the top border line";
    // From 20 mm below the top of the text area to 20 mm above its bottom, which leaves out the
    // single body line and both border lines.
    EXPECT_EQ(darkPixels(image, pixels(QRectF(area.left(), area.top() + 20, area.width(),
                                              area.height() - 40))),
              0)
        << "below the only line";
}

class PagePrinterTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(folder.isValid());
        // The hook reads paper each time it is called, so a test may change it at any point after
        // this. It captures the fixture, which is why TearDown has to remove it again.
        PagePrinter::setPrinterForTesting([this]() -> std::optional<DefaultPrinter> {
            if (!paper)
                return std::nullopt;
            return DefaultPrinter{QPageSize(*paper), [this] {
                                      // A device made for a printer starts on A4, whatever the
                                      // printer's own paper.
                                      auto device =
                                          std::make_unique<QPrinter>(QPrinter::HighResolution);
                                      device->setOutputFormat(QPrinter::PdfFormat);
                                      // Numbered when the device is made, so printersMade counts
                                      // devices even if they never write a file. The first one
                                      // writes job1.pdf.
                                      device->setOutputFileName(pdfPath(++printersMade));
                                      device->setPageSize(QPageSize(QPageSize::A4));
                                      return device;
                                  }};
        });
        printer.setSetup(framedSetup());
        printer.resize(500, 400);
        printer.show();
        QApplication::processEvents();
    }
    // The hook is static and outlives the fixture. Left in place, it would point at a destroyed
    // object in the next test.
    void TearDown() override { PagePrinter::setPrinterForTesting({}); }

    QString pdfPath(int job) const { return folder.filePath(u"job%1.pdf"_qs.arg(job)); }
    // The PDF files printed, in the order of their printers.
    QStringList printed() const
    {
        QStringList files;
        // Checks that each file exists, since a device may have been made without printing.
        for (int job = 1; job <= printersMade; ++job)
            if (QFile::exists(pdfPath(job)))
                files.append(pdfPath(job));
        return files;
    }

    // Composes a new document of numbered lines in place of the former one. Nothing is printed
    // until a test calls print.
    void compose(int lines)
    {
        printer.beginDoc();
        for (int i = 0; i < lines; ++i)
            printer.writeLine(u"Rivi "_qs + QString::number(i));
        printer.endDoc();
    }

    QTemporaryDir folder;
    std::optional<QPageSize::PageSizeId> paper = QPageSize::A4;
    int printersMade = 0;
    PagePrinter printer;
};

struct PaperCase {
    const char* name;
    std::optional<QPageSize::PageSizeId> defaultPaper; // none: no printer
    QSizeF composedMm;
    QSize printedPt; // the printed page's media box; empty: nothing printed
};
// The fixture already derives from Test, so the parameter comes in through WithParamInterface.
class PaperTest : public PagePrinterTest, public ::testing::WithParamInterface<PaperCase> {};

// The default printer's own paper, not the one a device made for it starts on, for the
// composition, the preview and the print.
TEST_P(PaperTest, ComposesPreviewsAndPrintsOnTheDefaultPrintersPaper)
{
    const PaperCase& c = GetParam();
    // Must come before compose, which takes its page size from the default printer of that moment.
    paper = c.defaultPaper;
    compose(1);
    EXPECT_NEAR(printer.document().paperSize().width(), c.composedMm.width(), 0.1);
    EXPECT_NEAR(printer.document().paperSize().height(), c.composedMm.height(), 0.1);
    EXPECT_NEAR(printer.document().textArea().bottom(), c.composedMm.height() - 25.4, 0.1);
    EXPECT_TRUE(printed().isEmpty()) << "composing prints nothing";

    printer.zoomPercent(100);
    const QRect shown = printer.pageRect();
    // At 100 percent a millimetre takes the screen's dots per inch / 25.4 pixels: at 96 dpi an A4
    // page is 210 * 96 / 25.4, about 794 pixels wide.
    const double perMm = printer.logicalDpiX() / 25.4;
    EXPECT_NEAR(shown.width(), c.composedMm.width() * perMm, 1);
    EXPECT_NEAR(shown.height(), c.composedMm.height() * perMm, 1);

    // An empty size marks the row without a printer: composing and previewing still work, on A4,
    // and only printing throws.
    if (c.printedPt.isEmpty()) {
        EXPECT_THROW(printer.print(), EPrinter);
        return;
    }
    printer.print();
    ASSERT_EQ(printed().size(), 1);
    EXPECT_EQ(pdfMediaBox(printed().first()), c.printedPt);
}

// Points are millimetres / 25.4 * 72, rounded: A5 is 148 mm wide, 419.5 points, so 420. The device
// starts on A4, so the a4 row alone could not tell whether the print sets the paper; the other
// sizes do.
INSTANTIATE_TEST_SUITE_P(
    PagePrinter, PaperTest,
    ::testing::Values(PaperCase{"letter", QPageSize::Letter, {215.9, 279.4}, {612, 792}},
                      PaperCase{"legal", QPageSize::Legal, {215.9, 355.6}, {612, 1008}},
                      PaperCase{"a5", QPageSize::A5, {148, 210}, {420, 595}},
                      PaperCase{"a4", QPageSize::A4, {210, 297}, {595, 842}},
                      PaperCase{"noPrinter", std::nullopt, {210, 297}, {}}),
    qem::test::rowName);

TEST_F(PagePrinterTest, ShowsPagesOfTheDocumentAndRefusesOthers)
{
    EXPECT_EQ(printer.pageCount(), 0);
    EXPECT_NO_THROW(printer.showPage(0)) << "no document, nothing to refuse";

    compose(150);
    ASSERT_EQ(printer.pageCount(), 3);
    EXPECT_EQ(printer.currentPage(), 1);
    printer.showPage(3);
    EXPECT_EQ(printer.currentPage(), 3);
    // Zero, one past the last page and a negative number. A refused page must leave the current
    // one as it was, which is checked after the loop.
    for (int wrong : {0, 4, -1})
        EXPECT_THROW(printer.showPage(wrong), EPageNumberError) << wrong;
    EXPECT_EQ(printer.currentPage(), 3);
    // Needs no failure for the case that nothing is thrown, because the loop above has already
    // required page 0 to throw.
    try {
        printer.showPage(0);
    } catch (const EPageNumberError& e) {
        EXPECT_EQ(e.message(), u"Invalid page number (0)"_qs);
    }

    compose(1);
    EXPECT_EQ(printer.currentPage(), 1) << "a new document shows its first page";
}

TEST_F(PagePrinterTest, PlacesThePageAtTheTopCentredAcrossOnItsColour)
{
    printer.setColor(QColor(64, 128, 128));
    compose(3);
    // Small enough for the page to leave room on both sides: at 96 dpi it is about 198 pixels wide
    // in a widget of 500.
    printer.zoomPercent(25);
    QApplication::processEvents();

    const QRect page = printer.pageRect();
    const QSize view = printer.viewport()->size();
    EXPECT_EQ(page.top(), PagePrinter::pageGap);
    // QRect's right is the last column inside, hence the extra 1: in a view 500 wide, a page from
    // 151 to 348 leaves 151 on each side. An odd remainder may put it one pixel off.
    EXPECT_LE(std::abs(page.left() - (view.width() - page.right() - 1)), 1) << "centred";
    const double perMm = printer.logicalDpiX() / 25.4 * 0.25;
    EXPECT_NEAR(page.width(), 210 * perMm, 1);

    const QImage shown = printer.viewport()->grab().toImage();
    EXPECT_EQ(shown.pixelColor(2, 2), QColor(64, 128, 128));
    // Three lines fill only the top of the page, so its centre is still bare paper.
    EXPECT_EQ(shown.pixelColor(page.center()), QColor(Qt::white));
    // The surround has a grey value of 106 and would itself count as dark, so the area is drawn in
    // by 2 pixels to stay on the page.
    EXPECT_GT(darkPixels(shown, page.adjusted(2, 2, -2, -2)), 20) << "something written";
}

TEST_F(PagePrinterTest, FitsTheWholePageInTheViewAndKeepsItSoWhenResized)
{
    compose(3);
    // The whole page must lie in the viewport, and in at least one direction it must fill the view
    // less a gap at each end. Together these rule out a page that is cut off and one that is
    // smaller than need be.
    const auto fitsExactlyOneWay = [&] {
        const QRect page = printer.pageRect();
        const QSize view = printer.viewport()->size() - QSize(2, 2) * PagePrinter::pageGap;
        EXPECT_TRUE(QRect(QPoint(), printer.viewport()->size()).contains(page));
        EXPECT_TRUE(std::abs(page.width() - view.width()) <= 1 ||
                    std::abs(page.height() - view.height()) <= 1);
    };
    printer.zoomToFit();
    QApplication::processEvents();
    EXPECT_TRUE(printer.fitsToView());
    fitsExactlyOneWay(); // a tall view: the width fills it

    // A view far taller in shape than an A4 page, so the width is now the limit and the zoom has
    // to be worked out anew from the resize alone.
    printer.resize(300, 900);
    QApplication::processEvents();
    fitsExactlyOneWay();
    EXPECT_FALSE(printer.verticalScrollBar()->isVisible());

    // Choosing a percentage ends the fitting, so later resizes no longer decide the zoom.
    printer.zoomPercent(200);
    EXPECT_FALSE(printer.fitsToView());
    EXPECT_EQ(printer.zoom(), 200);
    EXPECT_EQ(printer.verticalScrollBar()->singleStep(), 16);
    EXPECT_GT(printer.verticalScrollBar()->maximum(), 0);
}

TEST_F(PagePrinterTest, PrintsEveryPageOnceOnThePrinter)
{
    // Not even a device may be made, as making one already counts in printersMade.
    printer.print();
    EXPECT_EQ(printersMade, 0) << "no document, no print";

    compose(150);
    printer.print();
    ASSERT_EQ(printed().size(), 1);
    EXPECT_EQ(pdfPageCount(printed().first()), 3);
}

TEST_F(PagePrinterTest, PrintingWithoutAPrinterFails)
{
    compose(1);
    // Taken away only after composing, so the failure comes from print looking up the printer
    // again.
    paper.reset();
    try {
        printer.print();
        // Without this the test would pass if print returned normally.
        FAIL() << "printed without a printer";
    } catch (const EPrinter& e) {
        EXPECT_EQ(e.message(), u"There is no default printer currently selected"_qs);
    }
}

TEST_F(PagePrinterTest, AFailedPrintIsReportedNotSwallowed)
{
    compose(1);
    // Replaced only after composing, so the document is sound and the fault lies in the output
    // alone: the PDF's folder does not exist, and the file cannot be opened. TearDown removes this
    // hook as well.
    PagePrinter::setPrinterForTesting([this] {
        return DefaultPrinter{QPageSize(QPageSize::A4), [this] {
                                  auto pdf = std::make_unique<QPrinter>(QPrinter::HighResolution);
                                  pdf->setOutputFormat(QPrinter::PdfFormat);
                                  pdf->setOutputFileName(
                                      folder.filePath(u"no-such-folder/job.pdf"_qs));
                                  return pdf;
                              }};
    });
    EXPECT_THROW(printer.print(), EPrinter);
}
