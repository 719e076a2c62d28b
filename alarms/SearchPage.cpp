// The search page: its boxes, result list and detail, the search word's Enter that runs the
// search over the stored day files, and the click that shows a result split in two lines.
#include "shell/Main.h"

#include "alarms/SearchPasses.h"
#include "platform/AppPaths.h"
#include "platform/DropDownCombo.h"
#include "platform/Edit.h"
#include "platform/FileListBox.h"
#include "platform/HeadLabel.h"
#include "platform/LayoutFont.h"
#include "platform/LineList.h"
#include "platform/ListBox.h"
#include "platform/SimplePanel.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QPlainTextEdit>

namespace qem {
namespace {

constexpr int fieldHeight = 21;

QLabel* makeHeading(QWidget* page, const QString& text, int x, int y)
{
    auto* label = new QLabel(text, page);
    label->setFont(layoutFont(u"Arial"_qs, 12, true));
    label->move(x, y);
    label->resize(label->sizeHint());
    return label;
}

// A typed text stays as typed: no completion, no case-blind match turns it into a choice.
QComboBox* makeChoiceBox(QWidget* page, const QStringList& choices, const QRect& place)
{
    auto* box = new DropDownCombo(page);
    box->addItems(choices);
    box->setEditText(choices.front());
    box->setGeometry(place);
    // Shows the text's start, as the platform's box does, when the text is wider than the field.
    box->lineEdit()->setCursorPosition(0);
    return box;
}

} // namespace

void TForm1::createSearchPage()
{
    LMDSimplePanel11 = addPage(u"LMDSimplePanel11"_qs);
    QWidget* page = LMDSimplePanel11;

    Label4 = add(makeHeading(page, u"Hakusana"_qs, 8, 8), u"Label4"_qs);
    Edit1 = add(new Edit(page), u"Edit1"_qs);
    Edit1->setGeometry(8, 24, 145, fieldHeight);
    Label5 = add(makeHeading(page, u"Haun kohde"_qs, 160, 8), u"Label5"_qs);
    ComboBox5 =
        add(makeChoiceBox(page,
                          {QString::fromUtf16(titlesChoice), QString::fromUtf16(informationChoice)},
                          QRect(160, 24, 121, fieldHeight)),
            u"ComboBox5"_qs);
    Label10 = add(makeHeading(page, u"Haun kanavat"_qs, 288, 8), u"Label10"_qs);
    ComboBox1 = add(makeChoiceBox(page,
                                  {QString::fromUtf16(basicChannelsChoice),
                                   QString::fromUtf16(allChannelsChoice)},
                                  QRect(288, 24, 129, fieldHeight)),
                    u"ComboBox1"_qs);
    Label6 = add(makeHeading(page, u"Haun tulokset"_qs, 8, 48), u"Label6"_qs);

    ListBox10 = add(new ListBox(page), u"ListBox10"_qs);
    ListBox10->setGeometry(8, 64, 561, 211);
    // Every result is one line of the same font: sizing each with a text layout would cost more
    // than the search.
    ListBox10->setUniformLineSizes();
    Memo3 = add(new QPlainTextEdit(page), u"Memo3"_qs);
    Memo3->setGeometry(8, 280, 561, 66);
    Memo3->setReadOnly(true);
    Memo3->setLineWrapMode(QPlainTextEdit::WidgetWidth);

    ListBox9 = own<LineList>(u"ListBox9"_qs);
    FileListBox1 = own<FileListBox>(u"FileListBox1"_qs);
    Memo2 = add(new QPlainTextEdit(page), u"Memo2"_qs);
    Memo2->setGeometry(16, 104, 321, 49);
    Memo2->setLineWrapMode(QPlainTextEdit::NoWrap);
    Memo2->stackUnder(ListBox10);
}

void TForm1::connectSearchHandlers()
{
    connect(Edit1, &Edit::keyPress, this, guard([this](QChar& key) { Edit1KeyPress(key); }),
            Qt::DirectConnection);
    bind(ListBox10, &ListBox::clicked, &TForm1::ListBox10Click);
}

void TForm1::Edit1KeyPress(QChar& Key)
{
    if (Key != QChar(Edit::enterKey))
        return;
    const QString word = Edit1->text();
    HeadLabel2->setCaption(searchStatusText(word));
    // Once, so the status line is painted; the scan itself takes no input and no timer tick.
    QCoreApplication::processEvents();

    ListBox9->clear();
    ListBox10->clear();
    const QString folder = dayFileFolder();
    gatherDayFiles(searchChannelsNamed(ComboBox1->currentText()), folder, *FileListBox1, *ListBox9);
    // The results go into the list in one step at the end; a file that cannot be read ends the
    // search with the results found before it in the list.
    QStringList results;
    QStringList scratch;
    try {
        scratch =
            searchDayFiles(folder, ListBox9->lines(), searchTargetNamed(ComboBox5->currentText()),
                           word, [&results](const QString& result) { results.append(result); });
    } catch (...) {
        ListBox10->appendLines(results);
        throw;
    }
    ListBox10->appendLines(results);
    Memo2->setPlainText(scratch.join(u'\n'));

    HeadLabel2->setCaption({});
    Key = QChar(0);
}

void TForm1::ListBox10Click()
{
    Memo3->clear();
    const int selected = ListBox10->currentRow();
    if (selected < 0)
        return;
    const ResultDetail detail = resultDetail(ListBox10->line(selected));
    // Two lines, the first empty when the file name gave no origin; appending an empty text
    // to an empty memo would add no line.
    Memo3->setPlainText(detail.origin + u'\n' + detail.text);
}

} // namespace qem
