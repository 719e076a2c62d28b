// The page printer: composition, painting, preview and printing.
#include "platform/PagePrinter.h"

#include "platform/Clock.h"

#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>
#include <QScrollBar>
#include <QTextLayout>

#include <algorithm>
#include <cmath>

namespace qem {
namespace {

// Composes a document into pages of texts and lines placed in millimetres, then paints those
// stored pages at whatever scale the preview or the printer needs. beginDoc picks the paper and
// begins page 1, writeLine breaks text and adds pages as they fill up, and endDoc closes the
// composition and resets the view. Painting only reads the stored pages, so changing the zoom does
// not move a line break. Fonts and margins are read while composing and have to be set before the
// lines they should affect.
constexpr double mmPerInch = 25.4;
constexpr double pointsPerInch = 72;
// Texts are measured at the resolution the printer prints at, so the lines break the same in
// the preview and on paper.
constexpr int measureDpi = 1200;
constexpr double headerGap = 1.0; // between the header or footer and its border line
constexpr double ruleWidth = 0.3;

const QPaintDevice* measureDevice()
{
    static const QImage device = [] {
        QImage image(1, 1, QImage::Format_RGB32);
        // 1200 / 25.4 * 1000 rounds to 47244 dots per metre, the unit in which QImage takes its
        // resolution.
        const int dotsPerMeter = qRound(measureDpi / mmPerInch * 1000);
        image.setDotsPerMeterX(dotsPerMeter);
        image.setDotsPerMeterY(dotsPerMeter);
        return image;
    }();
    return &device;
}

double toMm(double measuredPixels)
{
    return measuredPixels * mmPerInch / measureDpi;
}

double lineHeight(const QFont& font)
{
    return toMm(QFontMetricsF(font, measureDevice()).lineSpacing());
}

// The pieces of text that fit width, broken between words, and inside a word only where the
// word alone is wider than the line.
QStringList breakIntoLines(const QString& text, const QFont& font, double widthMm)
{
    // Empty text still gives one empty piece, so that writing "" takes up the height of a line
    // instead of nothing.
    if (text.isEmpty())
        return {QString()};
    QTextLayout layout(text, font, const_cast<QPaintDevice*>(measureDevice()));
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    // The layout counts in the device's pixels: 159.2 mm, A4 between margins of 25.4, is about
    // 7521 of them.
    const double width = widthMm * measureDpi / mmPerInch;
    QStringList pieces;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        pieces.append(text.mid(line.textStart(), line.textLength()));
    }
    layout.endLayout();
    return pieces;
}

QString shortTimeText(const QTime& time)
{
    return time.toString(u"H:mm");
}

PrinterSource& printerSource()
{
    static PrinterSource source;
    return source;
}

std::optional<DefaultPrinter> defaultPrinter()
{
    // A source that is set replaces the system's printer altogether, also when it answers that
    // there is none.
    if (const PrinterSource& source = printerSource())
        return source();
    const QPrinterInfo info = QPrinterInfo::defaultPrinter();
    if (info.isNull())
        return std::nullopt;
    // The lambda keeps its own copy of info, because print calls it after this function has
    // returned.
    return DefaultPrinter{info.defaultPageSize(), [info] {
                              return std::make_unique<QPrinter>(info, QPrinter::HighResolution);
                          }};
}

// 210 x 297 without a printer, and for a printer that names no paper of its own.
QPageSize paperOf(const std::optional<DefaultPrinter>& printer)
{
    if (printer && printer->defaultPageSize.isValid())
        return printer->defaultPageSize;
    return QPageSize(QPageSize::A4);
}

} // namespace

EPrinter EPrinter::noDefaultPrinter()
{
    return EPrinter(u"There is no default printer currently selected"_qs);
}

EPrinter EPrinter::printingFailed()
{
    return EPrinter(u"Printing failed"_qs);
}

EPageNumberError EPageNumberError::invalidPage(int page)
{
    return EPageNumberError(u"Invalid page number (%1)"_qs.arg(page));
}

// One pass in which part points at the half being filled: "&l" and "&r" only move the pointer, so
// text before either goes left. "Page &p&r&d" on page 3 gives "Page 3" on the left and the date on
// the right. Inserted values are not scanned again, so a title containing "&p" keeps it.
HeaderParts expandHeaderCodes(QStringView codes, const HeaderValues& values)
{
    HeaderParts parts;
    QString* part = &parts.left;
    for (qsizetype i = 0; i < codes.size(); ++i) {
        const QChar c = codes[i];
        const QChar code = i + 1 < codes.size() ? codes[i + 1] : QChar();
        // An "&" that opens no known code, or stands last, is kept as text and the next character
        // gets its own turn: "&&p" on page 3 gives "&3".
        if (c != u'&' || !QStringView(u"lripdt").contains(code)) {
            part->append(c);
            continue;
        }
        ++i;
        switch (code.unicode()) {
        case u'l':
            part = &parts.left;
            break;
        case u'r':
            part = &parts.right;
            break;
        case u'i':
            part->append(values.title);
            break;
        case u'p':
            part->append(QString::number(values.page));
            break;
        case u'd':
            part->append(values.date);
            break;
        case u't':
            part->append(values.time);
            break;
        }
    }
    return parts;
}

void paintComposedPage(QPainter& painter, const ComposedPage& page, double pixelsPerMm)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    const auto scaled = [pixelsPerMm](const QRectF& r) {
        return QRectF(r.topLeft() * pixelsPerMm, r.size() * pixelsPerMm);
    };
    QPen pen(Qt::black);
    // At least one device pixel, as 0.3 mm at 2.83 pixels to the millimetre would be only 0.85 and
    // look faint when antialiased.
    pen.setWidthF(std::max(1.0, ruleWidth * pixelsPerMm));
    // Flat ends stop the line at its end points; the default square cap would lengthen it by half
    // the pen width at each end.
    pen.setCapStyle(Qt::FlatCap);
    painter.setPen(pen);
    for (const QLineF& rule : page.rules)
        painter.drawLine(QLineF(rule.p1() * pixelsPerMm, rule.p2() * pixelsPerMm));

    // A font of p points is p / 72 inches tall on paper; on the device it takes as many points
    // as give that height at this scale.
    const double deviceDpi = painter.device()->logicalDpiY();
    painter.setPen(Qt::black);
    const auto draw = [&](const PageText& item) {
        QFont font = item.font;
        // At 96 dpi and 75 percent zoom pixelsPerMm is 2.83, so 10 points become 7.5. This needs
        // fonts sized in points, since one sized in pixels reports -1 here.
        font.setPointSizeF(item.font.pointSizeF() * pixelsPerMm * mmPerInch / deviceDpi);
        painter.setFont(font);
        // The box was measured at 1200 dpi and the glyphs may come out slightly larger at this
        // scale, so they must not be clipped. Without a word wrap flag the piece is not wrapped a
        // second time.
        painter.drawText(scaled(item.box), int(item.alignment | Qt::AlignTop | Qt::TextDontClip),
                         item.text);
    };
    for (const PageText& item : page.header)
        draw(item);
    for (const PageText& item : page.body)
        draw(item);
    painter.restore();
}

PageDocument::PageDocument()
{
    QFont font;
    font.setPointSize(10);
    setBodyFont(font);
}

// Overwrites the header and footer fonts as well, so setHeaderFont and setFooterFont have to be
// called after this.
void PageDocument::setBodyFont(const QFont& font)
{
    bodyFont_ = font;
    headerFont_ = font;
    footerFont_ = font;
}

QRectF PageDocument::textArea() const
{
    return QRectF(
        QPointF(setup_.marginLeft, setup_.marginTop),
        QPointF(paper_.width() - setup_.marginRight, paper_.height() - setup_.marginBottom));
}

// Paper, date and time are stored before beginPage, because it draws the frame of page 1 from them
// at once.
void PageDocument::begin(QSizeF paperMm, const QDateTime& at)
{
    pages_.clear();
    paper_ = paperMm;
    date_ = dateText(at.date());
    time_ = shortTimeText(at.time());
    composing_ = true;
    beginPage();
}

void PageDocument::end()
{
    composing_ = false;
}

void PageDocument::beginPage()
{
    // Runs before the frame is drawn, so a header or footer set by the handler is already on this
    // page. pageCount() does not count the new page yet, hence the + 1 below.
    if (onNewPage)
        onNewPage();
    ComposedPage page;
    drawFrame(page, pageCount() + 1);
    pages_.append(page);
    nextLineTop_ = textArea().top();
}

void PageDocument::drawFrame(ComposedPage& page, int number) const
{
    const QRectF area = textArea();
    const double half = area.width() / 2;
    const HeaderValues values{setup_.title, number, date_, time_};
    const auto place = [&](const QString& codes, const QFont& font, double top) {
        const HeaderParts parts = expandHeaderCodes(codes, values);
        const double height = lineHeight(font);
        if (!parts.left.isEmpty())
            page.header.append(
                {QRectF(area.left(), top, half, height), parts.left, font, Qt::AlignLeft});
        if (!parts.right.isEmpty())
            page.header.append(
                {QRectF(area.left() + half, top, half, height), parts.right, font, Qt::AlignRight});
    };
    const double border = setup_.borderLines ? setup_.borderDistance : 0;
    // The header's box ends, and the footer's begins, 1 mm outside the border line, or outside the
    // text area without border lines. With a top margin of 25.4 and lines at 1.5875 the header's
    // box ends at 22.8125 mm.
    place(setup_.header, headerFont_, area.top() - border - headerGap - lineHeight(headerFont_));
    place(setup_.footer, footerFont_, area.bottom() + border + headerGap);
    if (setup_.borderLines) {
        const double left = area.left() - border;
        const double right = area.right() + border;
        page.rules.append(QLineF(left, area.top() - border, right, area.top() - border));
        page.rules.append(QLineF(left, area.bottom() + border, right, area.bottom() + border));
    }
}

void PageDocument::writeLine(const QString& text)
{
    // Text written before begin or after end is dropped; past this point there is a page for
    // pages_.last() to return.
    if (!composing_)
        return;
    const QRectF area = textArea();
    const double height = lineHeight(bodyFont_);
    for (const QString& piece : breakIntoLines(text, bodyFont_, area.width())) {
        // A line taller than the whole text area still goes on a page of its own.
        if (nextLineTop_ + height > area.bottom() && !pages_.last().body.isEmpty())
            beginPage();
        // The last page is looked up anew for each piece, because beginPage may just have added
        // one. The font is stored with the piece, so a later setBodyFont leaves it alone.
        pages_.last().body.append(
            {QRectF(area.left(), nextLineTop_, area.width(), height), piece, bodyFont_});
        nextLineTop_ += height;
    }
}

PagePrinter::PagePrinter(QWidget* parent)
    : QAbstractScrollArea(parent)
    , color_(palette().color(QPalette::Button))
{
    setFrameShape(QFrame::NoFrame);
    for (QScrollBar* bar : {horizontalScrollBar(), verticalScrollBar()}) {
        bar->setSingleStep(scrollStep);
        bar->setTracking(true);
    }
    // Each new page is passed on as a signal; assigning another onNewPage through document() would
    // silence it.
    document_.onNewPage = [this] { emit OnNewPage(); };
    updateScrollBars();
}

PagePrinter::~PagePrinter() = default;

void PagePrinter::setColor(const QColor& color)
{
    color_ = color;
    viewport()->update();
}

void PagePrinter::setPrinterForTesting(PrinterSource source)
{
    printerSource() = std::move(source);
}

void PagePrinter::beginDoc()
{
    // Remembered for print, which asks for this paper even if the default printer has changed by
    // then.
    paper_ = paperOf(defaultPrinter());
    document_.begin(paper_.size(QPageSize::Millimeter), now());
}

void PagePrinter::endDoc()
{
    document_.end();
    // The page shown from a previous document may lie beyond the end of this one.
    currentPage_ = 1;
    horizontalScrollBar()->setValue(0);
    verticalScrollBar()->setValue(0);
    updateScrollBars();
    viewport()->update();
}

void PagePrinter::zoomPercent(int percent)
{
    // Cleared first, or updateScrollBars would replace the given percentage with the fitting one.
    fit_ = false;
    zoom_ = percent;
    updateScrollBars();
    viewport()->update();
}

void PagePrinter::zoomToFit()
{
    fit_ = true;
    zoom_ = fitZoom();
    updateScrollBars();
    viewport()->update();
}

void PagePrinter::showPage(int number)
{
    if (pageCount() == 0)
        return;
    if (number < 1 || number > pageCount())
        throw EPageNumberError::invalidPage(number);
    currentPage_ = number;
    viewport()->update();
}

void PagePrinter::print()
{
    if (pageCount() == 0)
        return;
    const std::optional<DefaultPrinter> defaultOne = defaultPrinter();
    const std::unique_ptr<QPrinter> printer = defaultOne ? defaultOne->open() : nullptr;
    // Reached both without a default printer and when opening it gives no device.
    if (!printer)
        throw EPrinter::noDefaultPrinter();
    printer->setPageSize(paper_);
    // Puts the origin at the corner of the paper instead of the printable area, which is where the
    // composed coordinates count from.
    printer->setFullPage(true);
    printer->setCopyCount(1);
    printer->setPrintRange(QPrinter::AllPages);
    printer->setDocName(document_.setup().title);
    // Declared after printer so that it is destroyed first, also when an exception leaves the
    // function.
    QPainter painter;
    if (!painter.begin(printer.get()))
        throw EPrinter::printingFailed();
    const double scale = printer->resolution() / mmPerInch;
    for (int number = 1; number <= pageCount(); ++number) {
        // Beginning the painter has already opened the first sheet, so a new one is asked for only
        // before pages 2 and up; asking after each page would leave a blank sheet at the end.
        if (number > 1 && !printer->newPage()) {
            painter.end();
            throw EPrinter::printingFailed();
        }
        paintComposedPage(painter, document_.page(number), scale);
    }
    if (!painter.end())
        throw EPrinter::printingFailed();
}

double PagePrinter::pixelsPerMm() const
{
    // At 96 dpi and 100 percent this is 3.78, which makes A4 paper 794 pixels wide.
    return logicalDpiX() / mmPerInch * zoom_ / 100;
}

double PagePrinter::fitZoom() const
{
    const QSizeF paper = document_.paperSize();
    const double perMmAt100 = logicalDpiX() / mmPerInch;
    const QSize view = viewport()->size() - QSize(2 * pageGap, 2 * pageGap);
    // A view with no room inside the gaps keeps the present zoom, as the result would otherwise be
    // zero or negative.
    if (view.width() <= 0 || view.height() <= 0)
        return zoom_;
    const double across = view.width() / (paper.width() * perMmAt100);
    const double down = view.height() / (paper.height() * perMmAt100);
    // The tighter direction decides. For A4 at 96 dpi, a view of 616 x 816 leaves 600 x 800,
    // giving 75.6 percent across and 71.3 down, so 71.3 is used.
    return std::min(across, down) * 100;
}

QRect PagePrinter::pageRect() const
{
    if (pageCount() == 0)
        return {};
    const QSizeF paper = document_.paperSize() * pixelsPerMm();
    const QSize size(qRound(paper.width()), qRound(paper.height()));
    const int free = viewport()->width() - size.width();
    // Centred while more than both gaps is free: a 794 pixel page in a 1000 pixel view starts at
    // 103. Otherwise it starts at the gap, less the scroll position. Vertically the page is not
    // centred.
    const int left = free > 2 * pageGap ? free / 2 : pageGap - horizontalScrollBar()->value();
    return QRect(QPoint(left, pageGap - verticalScrollBar()->value()), size);
}

void PagePrinter::updateScrollBars()
{
    // Comes before the content is measured, since pixelsPerMm depends on zoom_; this is what keeps
    // the page fitted on a resize.
    if (fit_)
        zoom_ = fitZoom();
    QSize content;
    if (pageCount() > 0) {
        const QSizeF paper = document_.paperSize() * pixelsPerMm();
        content =
            QSize(qRound(paper.width()), qRound(paper.height())) + QSize(2 * pageGap, 2 * pageGap);
    }
    const QSize view = viewport()->size();
    // Without pages content is still the invalid size -1 x -1, and the maximum turns that into an
    // empty range.
    horizontalScrollBar()->setRange(0, std::max(0, content.width() - view.width()));
    verticalScrollBar()->setRange(0, std::max(0, content.height() - view.height()));
    horizontalScrollBar()->setPageStep(view.width());
    verticalScrollBar()->setPageStep(view.height());
}

void PagePrinter::paintEvent(QPaintEvent*)
{
    QPainter painter(viewport());
    painter.fillRect(viewport()->rect(), color_);
    const QRect page = pageRect();
    // Also the case without a document, where currentPage() is 0 and there is no page to fetch.
    if (page.isEmpty())
        return;
    painter.fillRect(page.translated(3, 3), Qt::darkGray);
    painter.fillRect(page, Qt::white);
    painter.setPen(Qt::black);
    // A one pixel pen draws the right and bottom edges one pixel outside the rectangle, so it is
    // shrunk to keep the outline on the page.
    painter.drawRect(page.adjusted(0, 0, -1, -1));
    painter.translate(page.topLeft());
    paintComposedPage(painter, document_.page(currentPage()), pixelsPerMm());
}

void PagePrinter::resizeEvent(QResizeEvent* event)
{
    QAbstractScrollArea::resizeEvent(event);
    updateScrollBars();
}

void PagePrinter::scrollContentsBy(int, int)
{
    // pageRect reads the scroll bars when painting, so a scroll needs nothing but a repaint.
    viewport()->update();
}

} // namespace qem
