// The main window's construction: the frame, the tool bars, the channel tabs, the stacked
// content area with its work area, and the registry of components.
#include "shell/Main.h"

#include "platform/ComponentLookup.h"
#include "platform/CoolMenu.h"
#include "platform/ExplorerButton.h"
#include "platform/FileListBox.h"
#include "platform/GifAnimator.h"
#include "platform/HeadLabel.h"
#include "platform/HttpClient.h"
#include "platform/LayoutFont.h"
#include "platform/LineList.h"
#include "platform/MarsCaption.h"
#include "platform/OuterFrame.h"
#include "platform/OverlayArea.h"
#include "platform/PageBuffer.h"
#include "platform/Resources.h"
#include "platform/SimplePanel.h"
#include "platform/TabStrip.h"
#include "platform/TrayIcon.h"
#include "platform/WavPlayer.h"
#include "schedule/ChannelTable.h"

#include <QHBoxLayout>
#include <QTimer>
#include <QVBoxLayout>

namespace qem {
namespace {

// The constructor works in three passes: it creates the components, then connects the handlers,
// then leaves one page visible. Components made through add() or own() get an object name and a
// place in components_, which is how findComponent reaches them by a composed name. Widgets made
// here belong to their Qt parent, while the work slots, timers and other hidden components belong
// to the form's unique_ptr members. Signals bound with bind() run their handlers through the
// guard, and resizeEvent uses runGuarded for the same purpose.
constexpr int barHeight = 26;
constexpr int toolBarWidth = 126;
// The tool bar starts at x = 1 and is 126 wide, so it ends at 126; column 127 stays free and the
// heading begins at 128.
constexpr int headingLeft = 128;
// Two less than barHeight, so a heading placed at y = 1 leaves one pixel of the bar above and
// below it.
constexpr int headingHeight = 24;
constexpr int channelTabsWidth = 127;
constexpr QSize animSize{19, 21};
constexpr int animFrames = 8;

// Indexed by button position: entry 0 belongs to Button1, entry 4 to Button5. The loop in
// createTopBar reads exactly five entries, so a shorter table would be read past its end.
constexpr const char16_t* topHints[] = {
    u"Hakee kanavan tiedot netistä.",
    u"Hakee kanavien tiedot netistä (Tällä hetkellä vain TV1, TV2, MTV3, Nelonen)",
    u"Keskeyttää haun.",
    u"Etsi tiettyä sanaa tallennetuista tiedoista",
    u"Vaihtaa hakupäivää.",
};
// Same rule as above with an offset: entry 0 belongs to Button6 and entry 4 to Button10.
constexpr const char16_t* bottomHints[] = {
    u"Hae viikon tiedot (Tällä hetkellä vain TV1, TV2, MTV3, Nelonen)",
    u"Tietojen tulostaminen...",
    u"Hälytykset...",
    u"Ohjelman asetukset...",
    u"Tietoja ohjelmasta ja käyttöohjeet...",
};

// The number is the button's own, from 1 to 10, not a loop index: 7 loads ":/buttons/button7.svg".
QPixmap buttonPicture(int number)
{
    return svgPixmap(u":/buttons/button"_qs + QString::number(number) + u".svg",
                     ExplorerButton::pictureSize);
}

QPixmap tabBitmap(int index)
{
    // The index is padded to two digits with a zero, so tab 3 loads ":/tabs/tab03.svg" and tab 10
    // loads ":/tabs/tab10.svg".
    return svgPixmap(u":/tabs/tab"_qs + QStringLiteral("%1").arg(index, 2, 10, QChar(u'0')) +
                         u".svg",
                     QSize(16, 16));
}

// The three tabs with a colour of their own; the others keep the button face.
QColor tabColor(int index)
{
    switch (index) {
    case 0:
        return QColor(255, 0, 128);
    case 2:
        return QColor(0, 128, 0);
    case 5:
        return QColor(64, 128, 128);
    default:
        // An invalid QColor, which stands for "no colour of its own".
        return {};
    }
}

Qt::WindowFlags frameFlags()
{
    // CustomizeWindowHint switches off the default title bar hints, so just the ones listed here
    // are requested; the maximise button is not among them.
    return Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
           Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint;
}

} // namespace

TForm1::TForm1(QWidget* parent)
    : QWidget(parent, frameFlags())
{
    setWindowTitle(u"QEM - TV Ohjelmatiedot"_qs);
    setWindowIcon(svgIcon(u":/icons/qem.svg"_qs));
    setFont(layoutFont(u"MS Sans Serif"_qs, 11));
    outerFrame_ = new OuterFrame(*this);
    outerFrame_->setOuterMinimumSize(minimumWindowSize);
    outerFrame_->setOuterSize(designSize);

    // createFrame has to come first because it makes contentArea_, the parent that addPage gives
    // to each page. createWorkArea follows before the other pages because Qt stacks later siblings
    // above earlier ones.
    createFrame();
    createWorkArea();
    createDayViewPage();
    createAlarmPage();
    createSettingsPage();
    createAboutPage();
    createSearchPage();
    createPrintPage();
    createDayMenu();
    createHiddenComponents();

    // Connecting waits until everything is created: bind() takes the component pointers as they
    // are now, and they are null before their create step. The scheme chooser's line edit, for
    // example, is reached through ColorComb.
    connectFrameHandlers();
    connectSettingsHandlers();
    connectDayViewHandlers();
    connectFetchHandlers();
    connectFetchAllHandlers();
    connectSearchHandlers();
    connectPrintHandlers();
    connectAlarmHandlers();
    connectColourAndTrayHandlers();

    // The layout shows the day view; the start-up fills it.
    for (SimplePanel* page : pages())
        page->setVisible(page == LMDSimplePanel6);
}

// After this body the form's own members are destroyed, and only then does the QWidget base delete
// the child widgets. A focus-out raised that late would run a handler against members that are
// already gone.
TForm1::~TForm1()
{
    // Closing takes the focus from the controls, and a focus-out runs handlers (the scheme
    // chooser's); that happens here, while every component still exists.
    if (QWidget* focused = focusWidget())
        focused->clearFocus();
}

QObject* TForm1::findComponent(QStringView name) const
{
    // The qualification is needed: inside the class the plain name finds this one-argument member
    // and hides the free function.
    return qem::findComponent(components_, name);
}

void TForm1::createFrame()
{
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    csTabControl1 = add(new QWidget(this), u"csTabControl1"_qs);
    outer->addWidget(csTabControl1);

    auto* rows = new QVBoxLayout(csTabControl1);
    rows->setContentsMargins(0, 0, 0, 0);
    rows->setSpacing(0);
    // Each create call must precede the addWidget that follows it, since it is what sets the
    // member pointer handed to the layout.
    createTopBar(csTabControl1);
    rows->addWidget(LMDSimplePanel2);

    auto* middle = new QHBoxLayout;
    middle->setContentsMargins(0, 0, 0, 0);
    middle->setSpacing(0);
    createChannelTabs(csTabControl1);
    middle->addWidget(notebok);
    contentArea_ = new OverlayArea(csTabControl1);
    // The stretch of 1 gives the content area all the spare width, as the tab strip is fixed. The
    // same stretch on the middle row gives it the spare height between the two fixed bars.
    middle->addWidget(contentArea_, 1);
    rows->addLayout(middle, 1);

    createBottomBar(csTabControl1);
    rows->addWidget(LMDSimplePanel1);
}

void TForm1::createTopBar(QWidget* frame)
{
    LMDSimplePanel2 =
        add(new SimplePanel(frame, SimplePanel::BevelStyle::RaisedInner), u"LMDSimplePanel2"_qs);
    LMDSimplePanel2->setFixedHeight(barHeight);
    LMDSimplePanel10 = add(new SimplePanel(LMDSimplePanel2, SimplePanel::BevelStyle::LoweredFrame),
                           u"LMDSimplePanel10"_qs);
    LMDSimplePanel10->setGeometry(1, 1, toolBarWidth, barHeight - 2);

    // Addresses of the members, so that the loop can fill them; the position in this array decides
    // the picture, the hint, the name and the place on the bar.
    ExplorerButton** buttons[] = {&Button1, &Button2, &Button3, &Button4, &Button5};
    for (int i = 0; i < 5; ++i) {
        auto* button = new ExplorerButton(LMDSimplePanel10, buttonPicture(i + 1),
                                          QString::fromUtf16(topHints[i]));
        button->move(1 + i * ExplorerButton::buttonSize.width(), 0);
        *buttons[i] = add(button, u"Button"_qs + QString::number(i + 1));
    }
    // There is nothing to abort yet; enterBusyState turns this button on for a download.
    Button3->setEnabled(false);

    HeadLabel1 = add(new HeadLabel(LMDSimplePanel2), u"HeadLabel1"_qs);
    // From 128 with the full design width the label reaches x = 847, past the 719 of the design
    // window; the parent panel clips the rest.
    HeadLabel1->setGeometry(headingLeft, 1, designSize.width(), headingHeight);
}

void TForm1::createBottomBar(QWidget* frame)
{
    LMDSimplePanel1 =
        add(new SimplePanel(frame, SimplePanel::BevelStyle::RaisedInner), u"LMDSimplePanel1"_qs);
    LMDSimplePanel1->setFixedHeight(barHeight);
    LMDSimplePanel9 = add(new SimplePanel(LMDSimplePanel1, SimplePanel::BevelStyle::LoweredFrame),
                          u"LMDSimplePanel9"_qs);
    LMDSimplePanel9->setGeometry(1, 1, toolBarWidth, barHeight - 2);

    // Position i stands for button i + 6 in the picture, the name and this array alike, so the
    // three have to move together.
    ExplorerButton** buttons[] = {&Button6, &Button7, &Button8, &Button9, &Button10};
    for (int i = 0; i < 5; ++i) {
        auto* button = new ExplorerButton(LMDSimplePanel9, buttonPicture(i + 6),
                                          QString::fromUtf16(bottomHints[i]));
        button->move(1 + i * ExplorerButton::buttonSize.width(), 0);
        *buttons[i] = add(button, u"Button"_qs + QString::number(i + 6));
    }

    HeadLabel2 = add(new HeadLabel(LMDSimplePanel1), u"HeadLabel2"_qs);
    HeadLabel2->setGeometry(headingLeft, 1, designSize.width() - 140, headingHeight);

    // Created after HeadLabel2 so that it lies on top of it: at design size the label covers x
    // from 128 to 706 and the animation x from 685 to 703.
    Anim = add(new GifAnimator(LMDSimplePanel1), u"Anim"_qs);
    Anim->setGeometry(designSize.width() - 34, 2, animSize.width(), animSize.height());
    Anim->setToolTip(u"Näytä QEM-Team"_qs);
    QList<QPixmap> frames;
    for (int i = 0; i < animFrames; ++i)
        frames.append(svgPixmap(u":/anim/frame"_qs + QString::number(i) + u".svg", animSize));
    Anim->setFrames(frames);
}

// A tab's index is the channel's index in the channel table, and the name, picture and colour are
// all looked up by it, so the tabs must be added in table order.
void TForm1::createChannelTabs(QWidget* parent)
{
    notebok = add(new TabStrip(parent), u"notebok"_qs);
    notebok->setFixedWidth(channelTabsWidth);
    notebok->setFont(layoutFont(u"Arial"_qs, 12));
    notebok->setTabHeight(25);
    notebok->setTabWidth(130);
    notebok->setGlyphMargin(5);
    for (int i = 0; i < channelCount; ++i)
        notebok->addTab(channelName(i), tabBitmap(i), tabColor(i));
    // Selects the last channel. No handler is connected at this point, so the selection starts
    // nothing.
    notebok->setTabIndex(channelCount - 1);
}

// Needs contentArea_ to exist. The name given here is also the one findComponent will match.
SimplePanel* TForm1::addPage(const QString& name)
{
    return add(new SimplePanel(contentArea_, SimplePanel::BevelStyle::RaisedInner), name);
}

// The pages that take turns in the content area. LMDSimplePanel8 is left out, so the constructor's
// loop does not touch its visibility. The entries are null until the create steps have run, so
// callers that use the pointers must come after them.
QList<SimplePanel*> TForm1::pages() const
{
    return {LMDSimplePanel4, LMDSimplePanel5,  LMDSimplePanel6,
            LMDSimplePanel7, LMDSimplePanel11, LMDSimplePanel12};
}

// Slot index s, from 0 to 3, owns Http and Strings number s + 1 and ListBox numbers 2s + 1 and 2s
// + 2. Index 2, for example, gets Http3, Textedit3, ListBox5, ListBox6 and Strings3.
void TForm1::createWorkArea()
{
    // Under the pages; it holds the work slots, which are no widgets here.
    LMDSimplePanel8 = addPage(u"LMDSimplePanel8"_qs);
    std::unique_ptr<HttpClient>* clients[] = {&Http1, &Http2, &Http3, &Http4};
    std::unique_ptr<PageBuffer>* buffers[] = {&TextEdit1, &TextEdit2, &Textedit3, &Textedit4};
    // Written out because the spelling changes between the second and third name; the lookup
    // matches either case, so a composed name still finds all four.
    const QString bufferNames[] = {u"TextEdit1"_qs, u"TextEdit2"_qs, u"Textedit3"_qs,
                                   u"Textedit4"_qs};
    std::unique_ptr<LineList>* lists[] = {&ListBox1, &ListBox2, &ListBox3, &ListBox4,
                                          &ListBox5, &ListBox6, &ListBox7, &ListBox8};
    std::unique_ptr<LineList>* dayLists[] = {&Strings1, &Strings2, &Strings3, &Strings4};
    for (int slot = 0; slot < 4; ++slot) {
        const QString n = QString::number(slot + 1);
        *clients[slot] = own<HttpClient>(u"Http"_qs + n);
        *buffers[slot] = own<PageBuffer>(bufferNames[slot]);
        *lists[2 * slot] = own<LineList>(u"ListBox"_qs + QString::number(2 * slot + 1));
        *lists[2 * slot + 1] = own<LineList>(u"ListBox"_qs + QString::number(2 * slot + 2));
        *dayLists[slot] = own<LineList>(u"Strings"_qs + n);
    }
}

// Both timers only get their interval here, in milliseconds, and are not started: timer2 ticks
// once a second, FlashTimer every 0.4 seconds, so nine flash ticks take 3.6 seconds.
void TForm1::createHiddenComponents()
{
    timer2 = own<QTimer>(u"timer2"_qs);
    timer2->setInterval(1000);
    FlashTimer = own<QTimer>(u"FlashTimer"_qs);
    FlashTimer->setInterval(400);
    WeekDates = own<LineList>(u"WeekDates"_qs);
    WAVPlayer = own<WavPlayer>(u"WAVPlayer"_qs);
}

// FormResize is reached from the content area, the outer frame and resizeEvent, so one change of
// size can run it more than once.
void TForm1::connectFrameHandlers()
{
    bind(Button4, &QToolButton::clicked, &TForm1::Button4Click);
    bind(Button7, &QToolButton::clicked, &TForm1::Button7Click);
    bind(Button8, &QToolButton::clicked, &TForm1::Button8Click);
    bind(Button9, &QToolButton::clicked, &TForm1::Button9Click);
    bind(Button10, &QToolButton::clicked, &TForm1::Button10Click);
    // At the first showing the pages get their size after the window's own resize event.
    bind(contentArea_, &OverlayArea::resized, &TForm1::FormResize);
    // A frame that arrives late changes the outer width without a resize of its own.
    bind(outerFrame_, &OuterFrame::frameChanged, &TForm1::FormResize);
}

QSize TForm1::outerSize() const
{
    return outerFrame_->normalOuterSize();
}

QPoint TForm1::outerPos() const
{
    return outerFrame_->normalOuterPos();
}

void TForm1::setOuterSize(QSize size)
{
    outerFrame_->setOuterSize(size);
}

// Qt calls this override directly, not through bind(), so the guard has to be applied here; an
// exception must not escape into Qt's event delivery.
void TForm1::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    runGuarded([this] { FormResize(); });
}

} // namespace qem
