// The page printer: pages composed line by line in millimetres with header, footer and border
// lines, one painting function for the preview and the printer, and the scrolling preview.
#pragma once

#include "platform/Errors.h"

#include <QAbstractScrollArea>
#include <QColor>
#include <QDateTime>
#include <QFont>
#include <QLineF>
#include <QList>
#include <QPageSize>
#include <QRectF>
#include <QSizeF>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

class QPainter;
class QPrinter;

namespace qem {

// A printer failure, with the platform's wording.
class EPrinter : public Exception {
public:
    using Exception::Exception;
    static EPrinter noDefaultPrinter();
    static EPrinter printingFailed();
};

// A page asked for that the document does not have.
class EPageNumberError : public Exception {
public:
    using Exception::Exception;
    static EPageNumberError invalidPage(int page);
};

// How every page is laid out; all lengths in millimetres.
struct PageSetup {
    double marginTop = 25.4;
    double marginBottom = 25.4;
    double marginLeft = 25.4;
    double marginRight = 25.4;
    // A line over and one under the text area, this far outside it and longer by as much at
    // each end.
    bool borderLines = false;
    double borderDistance = 1.5875;
    // "&l" opens the left half, "&r" the right half; "&i" is the title, "&p" the page number,
    // "&d" the date and "&t" the time the document was begun.
    QString header;
    QString footer;
    QString title;
};

// The two halves of a header or footer with its codes replaced.
struct HeaderParts {
    QString left;
    QString right;
    friend bool operator==(const HeaderParts&, const HeaderParts&) = default;
};
struct HeaderValues {
    QString title;
    int page = 0;
    QString date;
    QString time;
};
HeaderParts expandHeaderCodes(QStringView codes, const HeaderValues& values);

// One text placed on a page: drawn in box from its top, aligned left or right.
struct PageText {
    QRectF box;
    QString text;
    QFont font;
    Qt::Alignment alignment = Qt::AlignLeft;
};

struct ComposedPage {
    QList<PageText> header; // the header and the footer
    QList<PageText> body;   // the written lines, top to bottom
    QList<QLineF> rules;    // the border lines
};

// Paints page with its top left corner at the painter's origin, pixelsPerMm device pixels to a
// millimetre. The paper itself is not filled.
void paintComposedPage(QPainter& painter, const ComposedPage& page, double pixelsPerMm);

// The document being composed: begin, write lines, end.
class PageDocument {
public:
    PageDocument();

    const PageSetup& setup() const { return setup_; }
    void setSetup(const PageSetup& setup) { setup_ = setup; }

    // The body font applies to the lines written after it is set; header and footer fonts
    // follow it until they are set themselves.
    const QFont& bodyFont() const { return bodyFont_; }
    void setBodyFont(const QFont& font);
    const QFont& headerFont() const { return headerFont_; }
    void setHeaderFont(const QFont& font) { headerFont_ = font; }
    const QFont& footerFont() const { return footerFont_; }
    void setFooterFont(const QFont& font) { footerFont_ = font; }

    // Runs as each page is begun, before its header, footer and border lines are drawn.
    std::function<void()> onNewPage;

    // Discards the previous document and begins page 1 on paper of that size; the footer's date
    // and time are those of at.
    void begin(QSizeF paperMm, const QDateTime& at);
    // Writes text left-aligned, broken between words where wider than the text area; begins a
    // new page when the next line would not fit above the bottom of the text area.
    void writeLine(const QString& text);
    void end();
    bool composing() const { return composing_; }

    QSizeF paperSize() const { return paper_; }
    QRectF textArea() const;
    int pageCount() const { return static_cast<int>(pages_.size()); }
    // Page number from 1.
    const ComposedPage& page(int number) const { return pages_.at(number - 1); }

private:
    void beginPage();
    void drawFrame(ComposedPage& page, int number) const;

    PageSetup setup_;
    QFont bodyFont_;
    QFont headerFont_;
    QFont footerFont_;
    QList<ComposedPage> pages_;
    QSizeF paper_{210, 297};
    QString date_;
    QString time_;
    double nextLineTop_ = 0;
    bool composing_ = false;
};

// The system's default printer as printing uses it: the paper it takes by default, and the
// device to print on. A device made for a printer keeps a paper of its own until it is given one.
struct DefaultPrinter {
    QPageSize defaultPageSize;
    std::function<std::unique_ptr<QPrinter>()> open;
};

// Where printing goes: the default printer, or none when the system has no printer.
using PrinterSource = std::function<std::optional<DefaultPrinter>()>;

// The preview of the document and its printing on the system's default printer.
class PagePrinter : public QAbstractScrollArea {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(PagePrinter)
public:
    static constexpr int scrollStep = 16;
    static constexpr int pageGap = 8; // pixels between the view's edge and the page

    explicit PagePrinter(QWidget* parent = nullptr);
    ~PagePrinter() override;

    // The area around the page.
    QColor color() const { return color_; }
    void setColor(const QColor& color);

    PageDocument& document() { return document_; }
    const PageDocument& document() const { return document_; }
    void setSetup(const PageSetup& setup) { document_.setSetup(setup); }
    void setBodyFont(const QFont& font) { document_.setBodyFont(font); }
    void setHeaderFont(const QFont& font) { document_.setHeaderFont(font); }
    void setFooterFont(const QFont& font) { document_.setFooterFont(font); }

    // Begins the document on the default printer's paper, 210 x 297 without a printer.
    void beginDoc();
    // The paper the document was begun on.
    const QPageSize& paper() const { return paper_; }
    void writeLine(const QString& text) { document_.writeLine(text); }
    // Ends the composition and shows page 1.
    void endDoc();
    int pageCount() const { return document_.pageCount(); }

    double zoom() const { return zoom_; }
    void zoomPercent(int percent);
    // The whole page in the view, kept so while the view changes size.
    void zoomToFit();
    bool fitsToView() const { return fit_; }

    // Page number from 1; 0 while there is no document.
    int currentPage() const { return pageCount() ? currentPage_ : 0; }
    // Pages 1 to the page count; another number fails while the document has pages.
    void showPage(int number);

    // Prints every page on the default printer, on the document's paper, one copy; nothing while
    // there is no page.
    void print();

    // The page's place in the view's pixels, with the scroll position applied.
    QRect pageRect() const;

    // Test code only: printing goes to what source gives, until reset with an empty function.
    static void setPrinterForTesting(PrinterSource source);

signals:
    void OnNewPage();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;

private:
    double pixelsPerMm() const;
    double fitZoom() const;
    void updateScrollBars();

    PageDocument document_;
    QPageSize paper_;
    QColor color_;
    double zoom_ = 75;
    bool fit_ = false;
    int currentPage_ = 1;
};

} // namespace qem
