// The print page: its tool bar and page printer, the alarm list's document, and the handlers
// of preview, printing, zoom, page choice and new page.
#include "alarms/AlarmPrint.h"

#include "alarms/AlarmPrintText.h"
#include "platform/DropDownCombo.h"
#include "platform/ExplorerButton.h"
#include "platform/LayoutFont.h"
#include "platform/ListBox.h"
#include "platform/PagePrinter.h"
#include "platform/Resources.h"
#include "platform/SimplePanel.h"
#include "shell/Main.h"

#include <QLabel>
#include <QVBoxLayout>

namespace qem {
namespace {

// Lays out the print page and turns the alarm list into a paged document. createPrintPage makes
// the controls and Printer; connectPrintHandlers binds their signals and needs them to exist. The
// preview button writes the current entries between beginDoc and endDoc and then refills the page
// box, while the handlers for printing, zoom and page choice pass their requests on to Printer.
constexpr int toolBarHeight = 26;
constexpr int comboHeight = 21;
constexpr int bodyPoints = 10;
constexpr int headerPoints = 11;

// The zoom box's items by index; the last one fits the page to the view.
constexpr int zoomSteps[] = {200, 175, 150, 125, 100, 75, 50, 25};
// Equals the number of zoomSteps, because the fit item is added right after them; a change to the
// steps means checking this index and designZoomIndex as well.
constexpr int fitIndex = 8;
constexpr int designZoomIndex = 5; // "75%"

QLabel* toolBarLabel(QWidget* bar, const QString& text, QPoint at)
{
    auto* label = new QLabel(text, bar);
    label->setFont(layoutFont(u"Arial"_qs, 12, true));
    // No layout manages the bar's children, so the label takes its size from its text here, after
    // the font is set.
    label->adjustSize();
    label->move(at);
    return label;
}

DropDownCombo* toolBarCombo(QWidget* bar, QRect geometry)
{
    auto* combo = new DropDownCombo(bar);
    combo->setGeometry(geometry);
    return combo;
}

QString pageItem(int number)
{
    return u"Sivu "_qs + QString::number(number);
}

} // namespace

PageSetup alarmListPageSetup()
{
    PageSetup setup;
    setup.marginTop = setup.marginBottom = setup.marginLeft = setup.marginRight = 25.4;
    setup.borderLines = true;
    setup.borderDistance = 1.5875;
    setup.header = u"&l&i&rSivu &p"_qs;
    setup.footer = u"&l&d&r&t"_qs;
    setup.title = u"QEM - TV Ohjelmatiedot"_qs;
    return setup;
}

QFont alarmListBodyFont()
{
    return layoutFontPoints(u"Arial"_qs, bodyPoints, true);
}

QFont alarmListHeaderFont()
{
    QFont font = layoutFontPoints(u"Arial"_qs, headerPoints, true);
    font.setItalic(true);
    return font;
}

void writeAlarmList(PageDocument& document, const QStringList& entries)
{
    // Starts from the document's own font and changes just the size, so that font must be bold on
    // entry: the first two lines are written before any setBold. The font createPrintPage gives to
    // Printer is bold.
    QFont font = document.bodyFont();
    font.setPointSize(bodyPoints);
    document.setBodyFont(font);
    for (const QString& entry : entries) {
        // Indexes 0 to 3 are read without a check, so alarmEntryPrintLines has to return at least
        // four lines for an entry.
        const QStringList lines = alarmEntryPrintLines(entry);
        document.writeLine(lines[0]);
        document.writeLine(lines[1]);
        // setBold changes the local copy alone; the document follows when the font is set again,
        // so both steps must come before the line they are meant for.
        font.setBold(false);
        document.setBodyFont(font);
        document.writeLine(lines[2]);
        document.writeLine(lines[3]);
        // Back to bold for the first two lines of the next entry.
        font.setBold(true);
        document.setBodyFont(font);
    }
}

void TForm1::createPrintPage()
{
    LMDSimplePanel12 = addPage(u"LMDSimplePanel12"_qs);
    auto* column = new QVBoxLayout(LMDSimplePanel12);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    LMDSimplePanel13 = add(new SimplePanel(LMDSimplePanel12, SimplePanel::BevelStyle::RaisedInner),
                           u"LMDSimplePanel13"_qs);
    LMDSimplePanel13->setFixedHeight(toolBarHeight);
    column->addWidget(LMDSimplePanel13);

    QWidget* bar = LMDSimplePanel13;
    LMDExplorerButton1 = add(
        new ExplorerButton(bar, svgPixmap(u":/buttons/preview.svg"_qs, ExplorerButton::pictureSize),
                           u"Päivitä esikatselu"_qs),
        u"LMDExplorerButton1"_qs);
    LMDExplorerButton1->move(4, 1);
    LMDExplorerButton2 = add(
        new ExplorerButton(bar, svgPixmap(u":/buttons/button7.svg"_qs, ExplorerButton::pictureSize),
                           u"Tulosta"_qs),
        u"LMDExplorerButton2"_qs);
    LMDExplorerButton2->move(30, 1);

    Label7 = add(toolBarLabel(bar, u"Lähde"_qs, {64, 6}), u"Label7"_qs);
    ComboBox2 = add(toolBarCombo(bar, {104, 3, 113, comboHeight}), u"ComboBox2"_qs);
    ComboBox2->addItem(QString::fromUtf16(alarmListSource));
    // Preset because the preview compares this text with alarmListSource and writes no entries
    // when it differs.
    ComboBox2->setEditText(QString::fromUtf16(alarmListSource));

    Label9 = add(toolBarLabel(bar, u"Sivu"_qs, {224, 6}), u"Label9"_qs);
    ComboBox4 = add(toolBarCombo(bar, {256, 3, 65, comboHeight}), u"ComboBox4"_qs);
    // Stands in the box until the first preview, which adds the real page items.
    ComboBox4->setEditText(pageItem(1));

    Label8 = add(toolBarLabel(bar, u"Zoomi"_qs, {328, 6}), u"Label8"_qs);
    ComboBox3 = add(toolBarCombo(bar, {368, 3, 65, comboHeight}), u"ComboBox3"_qs);
    for (int percent : zoomSteps)
        ComboBox3->addItem(QString::number(percent) + u'%');
    ComboBox3->addItem(u"Kokotila"_qs);
    ComboBox3->setCurrentIndex(designZoomIndex);

    Printer = add(new PagePrinter(LMDSimplePanel12), u"Printer"_qs);
    Printer->setSetup(alarmListPageSetup());
    Printer->setBodyFont(alarmListBodyFont());
    // Applied directly to match the item chosen above, as ComboBox3Change is not bound until
    // connectPrintHandlers runs.
    Printer->zoomPercent(zoomSteps[designZoomIndex]);
    column->addWidget(Printer, 1);
}

void TForm1::connectPrintHandlers()
{
    bind(LMDExplorerButton1, &QToolButton::clicked, &TForm1::LMDExplorerButton1Click);
    bind(LMDExplorerButton2, &QToolButton::clicked, &TForm1::LMDExplorerButton2Click);
    bind(ComboBox3, &DropDownCombo::changed, &TForm1::ComboBox3Change);
    bind(ComboBox4, &DropDownCombo::changed, &TForm1::ComboBox4Change);
    bind(Printer, &PagePrinter::OnNewPage, &TForm1::PrinterNewPage);
}

void TForm1::LMDExplorerButton1Click()
{
    Printer->beginDoc();
    if (ComboBox2->currentText() == QStringView(alarmListSource))
        writeAlarmList(Printer->document(), AlarmList->lines());
    Printer->endDoc();

    // Rebuilt after endDoc, from the page count of the new document. Items are added in page order
    // from 1, which ComboBox4Change relies on to turn an index into a page number.
    ComboBox4->clear();
    for (int number = 1; number <= Printer->pageCount(); ++number)
        ComboBox4->addItem(pageItem(number));
    ComboBox4->setCurrentIndex(0);
}

void TForm1::LMDExplorerButton2Click()
{
    // Writes no entries itself; LMDExplorerButton1Click puts them into the document.
    Printer->print();
}

void TForm1::ComboBox3Change()
{
    const int index = ComboBox3->currentIndex();
    // Index 2 gives 150%. With no item chosen the index is -1, which fails both tests and leaves
    // the zoom as it was.
    if (index >= 0 && index < fitIndex)
        Printer->zoomPercent(zoomSteps[index]);
    else if (index == fitIndex)
        Printer->zoomToFit();
}

void TForm1::ComboBox4Change()
{
    // Indexes count from 0 and pages from 1: index 2, the item "Sivu 3", shows page 3.
    Printer->showPage(ComboBox4->currentIndex() + 1);
}

void TForm1::PrinterNewPage()
{
    Printer->setFooterFont(alarmListHeaderFont());
    Printer->setHeaderFont(alarmListHeaderFont());
}

} // namespace qem
