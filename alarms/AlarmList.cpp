// The alarm page with its list and heading, the programme menu and the alarm menu with their
// handlers: add an entry from the day view, show the alarm list's channel, remove and empty.
#include "shell/Main.h"

#include "alarms/AlarmEntry.h"
#include "alarms/ListSelection.h"
#include "platform/HeadLabel.h"
#include "platform/LayoutFont.h"
#include "platform/ListBox.h"
#include "platform/ListTabStops.h"
#include "platform/PopupMenus.h"
#include "platform/Resources.h"
#include "platform/SimplePanel.h"
#include "platform/TabStrip.h"
#include "shell/WeekCalendar.h"

#include <QAction>
#include <QMenu>
#include <QMouseEvent>
#include <QTextEdit>
#include <QTimer>
#include <QVBoxLayout>

namespace qem {
namespace {

constexpr int headingStripHeight = 24;
constexpr int headingLeftSpacing = 7;
constexpr int alarmListTabWidth = 55;
constexpr int clockIntervalMs = 1000;
constexpr int showAlarmListTab = 11; // "MTV"

// Right-button presses on a list open its menu without changing its selection.
class KeepSelectionOnRightClick : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
            if (static_cast<QMouseEvent*>(event)->button() == Qt::RightButton)
                return true;
            break;
        default:
            break;
        }
        return QObject::eventFilter(watched, event);
    }
};

QIcon menuPicture(const char16_t* name)
{
    return QIcon(
        svgPixmap(u":/alarms/pictures/"_qs + QString::fromUtf16(name) + u".svg", QSize(16, 16)));
}

QAction* addItem(QMenu* menu, const QString& caption, const char16_t* picture)
{
    return menu->addAction(menuPicture(picture), caption);
}

} // namespace

void TForm1::createAlarmPage()
{
    LMDSimplePanel7 = addPage(u"LMDSimplePanel7"_qs);
    auto* column = new QVBoxLayout(LMDSimplePanel7);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);

    LMDSimplePanel3 =
        add(new SimplePanel(LMDSimplePanel7, SimplePanel::BevelStyle::None), u"LMDSimplePanel3"_qs);
    LMDSimplePanel3->setFixedHeight(headingStripHeight);
    auto* strip = new QVBoxLayout(LMDSimplePanel3);
    strip->setContentsMargins(0, 0, 0, 0);
    HeadLabel3 = add(new HeadLabel(LMDSimplePanel3), u"HeadLabel3"_qs);
    HeadLabel3->setCaption(u"Aika             Kanava        Päivä            Ohjelma"_qs);
    HeadLabel3->setCaptionFont(layoutFont(u"Arial"_qs, 15, true));
    HeadLabel3->setStartColor(Qt::black);
    HeadLabel3->setLeftSpacing(headingLeftSpacing);
    strip->addWidget(HeadLabel3);
    column->addWidget(LMDSimplePanel3);

    AlarmList = add(new ListBox(LMDSimplePanel7), u"AlarmList"_qs);
    AlarmList->setFrameShape(QFrame::NoFrame);
    // Like the layout's list box: a long entry is cut at the right edge, not scrolled.
    AlarmList->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    QPalette white = AlarmList->palette();
    white.setColor(QPalette::Base, Qt::white);
    AlarmList->setPalette(white);
    setListTabWidth(*AlarmList, alarmListTabWidth);
    column->addWidget(AlarmList, 1);

    // The alarm subsystem's menus and its clock are made with its page.
    createAlarmMenus();
    Timer1 = own<QTimer>(u"Timer1"_qs);
    Timer1->setInterval(clockIntervalMs);
    // One tick in each second: a coarse timer's slack could let a second pass without a tick.
    Timer1->setTimerType(Qt::PreciseTimer);
}

void TForm1::createAlarmMenus()
{
    AdvPopMenu2 = add(new QMenu(this), u"AdvPopMenu2"_qs);
    Lishlytyksiin1 =
        add(addItem(AdvPopMenu2, u"&Lisää hälytyksiin"_qs, u"add"), u"Lishlytyksiin1"_qs);
    AdvPopMenu2->addSeparator();
    Nythlytyslista1 =
        add(addItem(AdvPopMenu2, u"&Näytä hälytyslista"_qs, u"showlist"), u"Nythlytyslista1"_qs);

    AdvPopMenu3 = add(new QMenu(this), u"AdvPopMenu3"_qs);
    Poistalistasta1 =
        add(addItem(AdvPopMenu3, u"&Poista listasta"_qs, u"remove"), u"Poistalistasta1"_qs);
    AdvPopMenu3->addSeparator();
    Tyhjennlista1 = add(addItem(AdvPopMenu3, u"Tyhjennä lista"_qs, u"clear"), u"Tyhjennlista1"_qs);
    Testihlytys1 = add(addItem(AdvPopMenu3, u"&Testi hälytys"_qs, u"test"), u"Testihlytys1"_qs);
}

void TForm1::connectAlarmHandlers()
{
    bind(Lishlytyksiin1, &QAction::triggered, &TForm1::lis1Click);
    bind(Nythlytyslista1, &QAction::triggered, &TForm1::NytHlytyslista1Click);
    bind(Poistalistasta1, &QAction::triggered, &TForm1::Poistalistasta1Click);
    bind(Tyhjennlista1, &QAction::triggered, &TForm1::Tyhjennlista1Click);
    bind(Testihlytys1, &QAction::triggered, &TForm1::Testaahlytyst1Click);

    auto* keepSelection = new KeepSelectionOnRightClick(this);
    for (ListBox* list : {Ohjelmat, AlarmList}) {
        list->setContextMenuPolicy(Qt::CustomContextMenu);
        list->viewport()->installEventFilter(keepSelection);
    }
    OhjelmaTiedot->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(Ohjelmat, &QWidget::customContextMenuRequested, this,
            guard([this](QPoint at) { openProgrammeMenu(Ohjelmat->viewport()->mapToGlobal(at)); }));
    connect(AlarmList, &QWidget::customContextMenuRequested, this,
            guard([this](QPoint at) { openAlarmMenu(AlarmList->viewport()->mapToGlobal(at)); }));
    connect(OhjelmaTiedot, &QWidget::customContextMenuRequested, this, guard([this](QPoint at) {
                openAlarmMenu(OhjelmaTiedot->viewport()->mapToGlobal(at));
            }));

    // Queued: a timer is not re-entered while its own tick runs, so a check waiting in the modal
    // pop-up would stop the clock; a queued tick has returned before the check runs.
    connect(Timer1.get(), &QTimer::timeout, this, guard([this] { Timer1Timer(); }),
            Qt::QueuedConnection);
    Timer1->start();
}

void TForm1::openProgrammeMenu(QPoint screenPos)
{
    AdvPopMenu2Popup();
    trackPopupMenu(*AdvPopMenu2, screenPos);
}

void TForm1::openAlarmMenu(QPoint screenPos)
{
    AdvPopMenu3Popup();
    trackPopupMenu(*AdvPopMenu3, screenPos);
}

void TForm1::AdvPopMenu2Popup()
{
    Lishlytyksiin1->setEnabled(selectedIndex(*Ohjelmat) >= 0);
}

void TForm1::lis1Click()
{
    SelectedDayName = dayName(SelectedWeekday);
    const int i = selectedIndex(*Ohjelmat);
    const QString titleLine = Ohjelmat->line(i);
    const QString infoLine = OhjelmaInfot->line(i);
    const QString channel = notebok->tabCaption(notebok->tabIndex());
    AlarmList->appendLine(makeAlarmEntry(titleLine, infoLine, channel, SelectedDayName));
}

void TForm1::NytHlytyslista1Click()
{
    notebok->setTabIndex(showAlarmListTab);
    notebokClick();
}

void TForm1::AdvPopMenu3Popup()
{
    const bool selected = selectedIndex(*AlarmList) >= 0;
    Poistalistasta1->setEnabled(selected);
    Testihlytys1->setEnabled(selected);
}

void TForm1::Poistalistasta1Click()
{
    const int i = selectedIndex(*AlarmList);
    if (i < 0)
        return;
    deleteLine(*AlarmList, i);
}

void TForm1::Tyhjennlista1Click()
{
    AlarmList->clear();
}

} // namespace qem
