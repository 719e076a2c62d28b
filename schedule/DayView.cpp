// The day view: the programme list over the detail view, the channel tabs' click that shows the
// stored listing, the day menu with its handlers, and the detail of the chosen programme.
#include "shell/Main.h"

#include "platform/AppPaths.h"
#include "platform/Clock.h"
#include "platform/ComponentLookup.h"
#include "platform/CoolMenu.h"
#include "platform/ExplorerButton.h"
#include "platform/HeadLabel.h"
#include "platform/LineList.h"
#include "platform/ListBox.h"
#include "platform/PopupMenus.h"
#include "platform/SimplePanel.h"
#include "platform/TabStrip.h"
#include "schedule/ChannelTable.h"
#include "schedule/DayListing.h"
#include "shell/WeekCalendar.h"

#include <QAction>
#include <QActionGroup>
#include <QFileInfo>
#include <QSplitter>
#include <QTextBlock>
#include <QTextEdit>
#include <QVBoxLayout>

namespace qem {
namespace {

// The tabs of the international family, which only today's weekday can fetch.
constexpr int internationalTabs[] = {11, 12, 13};

// Where the day menu opens, from the window's outer top-left corner.
constexpr QPoint dayMenuOffset{112, 51};

// Painting stays off while the detail view is filled and comes back however the filling ends.
class PaintingSuspended {
public:
    explicit PaintingSuspended(QWidget& view)
        : view_(view)
    {
        view_.setUpdatesEnabled(false);
    }
    ~PaintingSuspended() { view_.setUpdatesEnabled(true); }
    PaintingSuspended(const PaintingSuspended&) = delete;
    PaintingSuspended& operator=(const PaintingSuspended&) = delete;

private:
    QWidget& view_;
};

// Appends text as line lineNumber, gives that line the weight, and puts back the selection that
// was there before.
void appendStyledLine(QTextEdit& view, int lineNumber, const QString& text, QFont::Weight weight)
{
    const QTextCursor before = view.textCursor();
    const int anchor = before.anchor();
    const int position = before.position();

    QTextDocument* document = view.document();
    QTextCursor end(document);
    end.movePosition(QTextCursor::End);
    if (lineNumber > 0)
        end.insertBlock();
    end.insertText(text);

    const QTextBlock line = document->findBlockByNumber(lineNumber);
    QTextCursor selection(document);
    selection.setPosition(line.position());
    selection.setPosition(line.position() + int(text.size()), QTextCursor::KeepAnchor);
    QTextCharFormat style;
    style.setFontWeight(weight);
    selection.mergeCharFormat(style);

    QTextCursor restored(document);
    restored.setPosition(anchor);
    restored.setPosition(position, QTextCursor::KeepAnchor);
    view.setTextCursor(restored);
}

} // namespace

void TForm1::createDayViewPage()
{
    LMDSimplePanel6 = addPage(u"LMDSimplePanel6"_qs);
    auto* fill = new QVBoxLayout(LMDSimplePanel6);
    fill->setContentsMargins(0, 0, 0, 0);

    Splitter = add(new QSplitter(Qt::Vertical, LMDSimplePanel6), u"Splitter"_qs);
    Splitter->setChildrenCollapsible(false);
    auto* upper = new QWidget(Splitter);
    auto* upperFill = new QVBoxLayout(upper);
    upperFill->setContentsMargins(0, 0, 0, 0);
    Ohjelmat = add(new ListBox(upper), u"Ohjelmat"_qs);
    upperFill->addWidget(Ohjelmat);
    // Under the programme list and never seen: it only pairs the information lines.
    OhjelmaInfot = add(new ListBox(upper), u"OhjelmaInfot"_qs);
    OhjelmaInfot->hide();

    OhjelmaTiedot = add(new QTextEdit(Splitter), u"OhjelmaTiedot"_qs);
    OhjelmaTiedot->setReadOnly(true);
    OhjelmaTiedot->setTextInteractionFlags(Qt::TextSelectableByMouse |
                                           Qt::TextSelectableByKeyboard);

    Splitter->addWidget(upper);
    Splitter->addWidget(OhjelmaTiedot);
    // The split is a position from the top: the lower pane takes what the window gains.
    Splitter->setStretchFactor(0, 0);
    Splitter->setStretchFactor(1, 1);
    Splitter->setSizes({splitterDesignPosition, designSize.height()});
    // The bar's position as set or dragged: a splitter that was never laid out (a run that
    // stayed in the tray) reports no real pane sizes.
    Splitter->setProperty(splitPositionProperty, splitterDesignPosition);
    connect(Splitter, &QSplitter::splitterMoved, Splitter,
            [splitter = Splitter](int position, int) {
                splitter->setProperty(splitPositionProperty, position);
            });
    fill->addWidget(Splitter);
}

void TForm1::createDayMenu()
{
    CoolMenu1 = own<CoolMenu>(u"CoolMenu1"_qs);
    DayPopup = add(new CoolPopupMenu(this, CoolMenu1.get()), u"DayPopup"_qs);
    dayGroup_ = new QActionGroup(DayPopup);
    dayGroup_->setExclusive(true);
    QAction** items[] = {&Maanantai1, &Tiistai1,  &Keskiviikko1, &torstai1,
                         &Perjantai1, &Lauantai1, &Sunnuntai1};
    for (int row = 0; row < int(dayMenuItems.size()); ++row) {
        auto* item = new QAction(QString::fromUtf16(dayMenuItems[row].caption), DayPopup);
        item->setCheckable(true);
        dayGroup_->addAction(item);
        DayPopup->addAction(item);
        *items[row] = add(item, QString::fromUtf16(dayMenuItems[row].name));
    }
    Maanantai1->setChecked(true);
}

void TForm1::connectDayViewHandlers()
{
    bind(notebok, &TabStrip::clicked, &TForm1::notebokClick);
    bind(Button5, &QToolButton::clicked, &TForm1::Button5Click);
    bind(Ohjelmat, &ListBox::clicked, &TForm1::OhjelmatClick);
    bind(Maanantai1, &QAction::triggered, &TForm1::Maanantai1Click);
    bind(Tiistai1, &QAction::triggered, &TForm1::Tiistai1Click);
    bind(Keskiviikko1, &QAction::triggered, &TForm1::Keskiviikko1Click);
    bind(torstai1, &QAction::triggered, &TForm1::torstai1Click);
    bind(Perjantai1, &QAction::triggered, &TForm1::Perjantai1Click);
    bind(Lauantai1, &QAction::triggered, &TForm1::Lauantai1Click);
    bind(Sunnuntai1, &QAction::triggered, &TForm1::Sunnuntai1Click);
}

void TForm1::notebokClick()
{
    // Without a selected tab there is no channel and no day-file list to show.
    const int tab = notebok->tabIndex();
    if (tab < 0 || tab >= channelCount)
        return;

    SelectedDayName = dayName(SelectedWeekday);
    const QString listNumber = QString::number(ChannelTable[tab].dayViewList);

    for (LineList* list : {ListBox1.get(), ListBox2.get(), ListBox3.get(), ListBox4.get(),
                           ListBox5.get(), ListBox6.get(), ListBox7.get(), ListBox8.get()})
        list->clear();
    auto* dayLines = qobject_cast<LineList*>(findComponent(composedName(u"Strings", listNumber)));
    dayLines->clear();
    Ohjelmat->clear();
    OhjelmaTiedot->clear();
    OhjelmaInfot->clear();

    SelectedChannel = notebok->tabCaption(tab);
    const QString path = dayFileFolder() + SelectedChannel + u'-' + SelectedDate + u".QEM";
    if (QFileInfo(path).isFile()) {
        dayLines->loadFromFile(path);
        HeadLabel1->setCaption(dayViewHeading(SelectedChannel, dayLines->at(0)));
        dayLines->removeAt(0);
        const ProgrammeLines programmes = takeProgrammePairs(*dayLines);
        Ohjelmat->addItems(programmes.titles);
        OhjelmaInfot->addItems(programmes.infos);
    } else {
        HeadLabel1->setCaption(noDayDataHeading(SelectedChannel, SelectedDayName, SelectedDate));
    }
    showDayViewPage();
}

QAction* TForm1::dayMenuItem(int dayMenuRow) const
{
    const QList<QAction*> items = {Maanantai1, Tiistai1,  Keskiviikko1, torstai1,
                                   Perjantai1, Lauantai1, Sunnuntai1};
    return items.at(dayMenuRow);
}

void TForm1::chooseDay(int dayMenuRow)
{
    const DayMenuItem& day = dayMenuItems[dayMenuRow];
    dayMenuItem(dayMenuRow)->setChecked(true);
    SelectedDate = WeekDates->at(day.weekDatesIndex);
    SelectedWeekday = day.weekday;
    // Weekday numbers, not dates: on a Sunday the Sunday item is next week's yet counts as today.
    const bool today = weekdayNumber(qem::today()) == day.weekday;
    for (int tab : internationalTabs)
        notebok->setTabEnabled(tab, today);
    notebokClick();
}

void TForm1::Maanantai1Click()
{
    chooseDay(0);
}
void TForm1::Tiistai1Click()
{
    chooseDay(1);
}
void TForm1::Keskiviikko1Click()
{
    chooseDay(2);
}
void TForm1::torstai1Click()
{
    chooseDay(3);
}
void TForm1::Perjantai1Click()
{
    chooseDay(4);
}
void TForm1::Lauantai1Click()
{
    chooseDay(5);
}
void TForm1::Sunnuntai1Click()
{
    chooseDay(6);
}

void TForm1::Button5Click()
{
    trackPopupMenu(*DayPopup, frameGeometry().topLeft() + dayMenuOffset);
}

void TForm1::OhjelmatClick()
{
    const int index = Ohjelmat->currentRow();
    OhjelmaTiedot->clear();
    const PaintingSuspended suspended(*OhjelmaTiedot);
    appendStyledLine(*OhjelmaTiedot, 0, Ohjelmat->line(index), QFont::Bold);
    appendStyledLine(*OhjelmaTiedot, 1, OhjelmaInfot->line(index), QFont::Normal);
}

} // namespace qem
