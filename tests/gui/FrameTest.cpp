// The main window's frame: the window, its named components, the tool buttons, the channel tabs
// and the hidden components, as the window is built before any start-up step.
#include "tests/TableRows.h"
#include "tests/gui/FormFixture.h"

#include "platform/CoolMenu.h"
#include "platform/ExplorerButton.h"
#include "platform/HeadLabel.h"
#include "platform/IniFile.h"
#include "platform/LineList.h"
#include "platform/PageBuffer.h"
#include "platform/Resources.h"
#include "platform/SimplePanel.h"
#include "platform/TabStrip.h"
#include "shell/MuutUnit.h"

#include <QAction>
#include <QCheckBox>
#include <QDeadlineTimer>
#include <QPlainTextEdit>
#include <QScreen>
#include <QSplitter>
#include <QTimer>
#include <QWindow>

#include <functional>
#include <vector>

using namespace qem;

using FrameTest = FormTest;

// The expected sizes include the title bar and borders, which size() and resize() leave out. With
// a platform that draws no frame the two kinds would be equal and the test would prove nothing,
// hence the check of the margins first.
TEST_F(FrameTest, WindowHasItsCaptionSizesAndNoMaximiseButton)
{
    EXPECT_EQ(form->windowTitle(), u"QEM - TV Ohjelmatiedot"_qs);
    EXPECT_FALSE(form->windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
    EXPECT_TRUE(form->windowFlags().testFlag(Qt::WindowMinimizeButtonHint));

    // Sizes are outer sizes: the frame the platform draws is inside them.
    ASSERT_FALSE(form->windowHandle()->frameMargins().isNull()) << "a platform with a frame";
    EXPECT_EQ(form->frameGeometry().size(), QSize(719, 434));
    EXPECT_EQ(form->outerSize(), QSize(719, 434));
    // Asks for less than the window allows, so what comes back is the smallest outer size, 558 by
    // 270. The events must run before the geometry is read, since the platform answers later.
    form->resize(300, 100);
    QApplication::processEvents();
    EXPECT_EQ(form->frameGeometry().size(), QSize(558, 270));
    EXPECT_EQ(form->outerSize(), QSize(558, 270));
}

// Out of the normal state the window has what the platform gives it; the size and place it
// returns to are the ones the settings keep.
struct OutOfNormalRow {
    // Name of the row, used for the test's name and, through PrintTo, in failure messages in place
    // of a dump of the object's bytes.
    const char* name;
    // A list, since a window minimised while maximised must first have been maximised.
    std::vector<Qt::WindowStates> states; // taken one after the other
    friend void PrintTo(const OutOfNormalRow& row, std::ostream* os) { *os << row.name; }
};

// Brings the window out of the normal state step by step and checks what is saved and restored.
// The platform changes window states asynchronously, so the tests wait for a condition instead of
// reading the geometry right after a call.
class OutOfNormalStateTest : public FormTest, public ::testing::WithParamInterface<OutOfNormalRow> {
protected:
    // Processes events, what the platform has already sent first, until done() holds; false
    // when it never did.
    static bool waitFor(const std::function<bool()>& done)
    {
        // Gives up after five seconds. Events run once before the first check, so an old geometry
        // that happens to fit is not accepted while news from the platform is still queued. done()
        // is asked once more at the end and may therefore be called twice after success; it must
        // have no side effects.
        QDeadlineTimer deadline(5000);
        do
            QApplication::processEvents(QEventLoop::AllEvents, 50);
        while (!done() && !deadline.hasExpired());
        return done();
    }
    // The state taken, and the size the platform gives a window in it.
    bool takes(Qt::WindowStates state) const
    {
        // Compares the whole set of flags: for the row that ends in maximised and minimised,
        // either one alone is not enough.
        if (form->windowState() != state)
            return false;
        // A minimised window is not drawn at a size worth comparing, so the state alone decides.
        if (state & Qt::WindowMinimized)
            return true;
        // Full screen covers the whole screen, while a maximised window leaves out what the
        // desktop reserves, such as a task bar.
        const QScreen& screen = *form->screen();
        return form->frameGeometry().size() == (state & Qt::WindowFullScreen
                                                    ? screen.geometry().size()
                                                    : screen.availableGeometry().size());
    }
    // Reads from the file at each call, so the values compared are those SaveSettings wrote and
    // not what the form holds in memory.
    static QString saved(QStringView key)
    {
        return IniFile(settingsFilePath()).readString(u"Ulkoasu", key);
    }
};

TEST_P(OutOfNormalStateTest, KeepsTheNormalOuterSizeAndPlaceToSaveAndToReturnTo)
{
    // The normal geometry has to be settled before the state changes. If the window were maximised
    // while the move was still pending, the place to return to would not be the one expected
    // below.
    form->setOuterSize({600, 300});
    form->move(40, 30);
    const QRect normal(40, 30, 600, 300);
    ASSERT_TRUE(waitFor([&] { return form->frameGeometry() == normal; }));
    for (const Qt::WindowStates state : GetParam().states) {
        form->setWindowState(state);
        ASSERT_TRUE(waitFor([&] { return takes(state); })) << "the platform took the state";
    }
    // The layout follows the window as it is drawn.
    EXPECT_EQ(form->HeadLabel2->width(), form->frameGeometry().width() - 140);

    // Ticked before saving because the window's place, FormX and FormY, is read back below as well
    // as its size.
    form->FormPosCheck->setChecked(true);
    SaveSettings(*form);
    // Still the 600 by 300 set at the beginning, although the window is at this moment maximised,
    // full screen or minimised.
    EXPECT_EQ(saved(u"MFPituus"), u"600"_qs);
    EXPECT_EQ(saved(u"MFKorkeus"), u"300"_qs);
    EXPECT_EQ(saved(u"FormX"), u"40"_qs);
    EXPECT_EQ(saved(u"FormY"), u"30"_qs);

    // All three conditions must hold at the same moment: the state, the frame as drawn, and the
    // outer size the form reports. The platform may deliver the state before the geometry.
    form->showNormal();
    EXPECT_TRUE(waitFor([&] {
        return form->windowState() == Qt::WindowNoState && form->frameGeometry() == normal &&
               form->outerSize() == QSize(600, 300);
    })) << testing::PrintToString(form->frameGeometry());
}

// The last row reaches its state in two steps. Showing the window normally from there must lead
// straight to the 600 by 300 frame and not back to the maximised one.
INSTANTIATE_TEST_SUITE_P(Frame, OutOfNormalStateTest,
                         ::testing::Values(OutOfNormalRow{"maximised", {Qt::WindowMaximized}},
                                           OutOfNormalRow{"fullScreen", {Qt::WindowFullScreen}},
                                           OutOfNormalRow{"minimised", {Qt::WindowMinimized}},
                                           OutOfNormalRow{
                                               "minimisedWhileMaximised",
                                               {Qt::WindowMaximized,
                                                Qt::WindowMaximized | Qt::WindowMinimized}}),
                         qem::test::rowName);

// Code finds components by text, so a renamed component would fail only at run time. The list pins
// the exact spelling, including the odd ones such as notebok, torstai1 and Textedit3 beside
// TextEdit2.
TEST_F(FrameTest, EveryComponentIsFoundByItsOwnName)
{
    const QStringList names = {
        u"csTabControl1"_qs,
        u"LMDSimplePanel1"_qs,
        u"LMDSimplePanel2"_qs,
        u"LMDSimplePanel3"_qs,
        u"LMDSimplePanel4"_qs,
        u"LMDSimplePanel5"_qs,
        u"LMDSimplePanel6"_qs,
        u"LMDSimplePanel7"_qs,
        u"LMDSimplePanel8"_qs,
        u"LMDSimplePanel9"_qs,
        u"LMDSimplePanel10"_qs,
        u"LMDSimplePanel11"_qs,
        u"LMDSimplePanel12"_qs,
        u"LMDSimplePanel13"_qs,
        u"Button1"_qs,
        u"Button5"_qs,
        u"Button6"_qs,
        u"Button10"_qs,
        u"HeadLabel1"_qs,
        u"HeadLabel2"_qs,
        u"HeadLabel3"_qs,
        u"Anim"_qs,
        u"notebok"_qs,
        u"Splitter"_qs,
        u"Ohjelmat"_qs,
        u"OhjelmaInfot"_qs,
        u"OhjelmaTiedot"_qs,
        u"DayPopup"_qs,
        u"CoolMenu1"_qs,
        u"Maanantai1"_qs,
        u"torstai1"_qs,
        u"Sunnuntai1"_qs,
        u"AlarmList"_qs,
        u"ACheck1"_qs,
        u"ACheck4"_qs,
        u"WavFile"_qs,
        u"ExeFile"_qs,
        u"EMinuutit"_qs,
        u"Valitutlist"_qs,
        u"SmallCheck"_qs,
        u"TrayCheck"_qs,
        u"FormPosCheck"_qs,
        u"ColorComb"_qs,
        u"ProxyIP"_qs,
        u"ProxyPort"_qs,
        u"ProgCheck"_qs,
        u"TimeoutCheck"_qs,
        u"KSekunnit"_qs,
        u"FlashCheck"_qs,
        u"Memo1"_qs,
        u"ListBox10"_qs,
        u"Memo3"_qs,
        u"Http1"_qs,
        u"Http4"_qs,
        u"TextEdit1"_qs,
        u"TextEdit2"_qs,
        u"Textedit3"_qs,
        u"Textedit4"_qs,
        u"ListBox1"_qs,
        u"ListBox8"_qs,
        u"Strings1"_qs,
        u"Strings4"_qs,
        u"timer2"_qs,
        u"FlashTimer"_qs,
        u"WeekDates"_qs,
        u"WAVPlayer"_qs,
    };
    for (const QString& name : names) {
        QObject* component = form->findComponent(name);
        ASSERT_NE(component, nullptr) << name.toStdString();
        // The lookup ignores case but this comparison does not, so a name that changed only in its
        // capitals is caught here.
        EXPECT_EQ(component->objectName(), name);
    }
    // Goes through all components of the form, not just the names listed above. removeDuplicates
    // returns how many entries it took out, so zero means that no name came twice.
    QStringList seen;
    for (QObject* component : form->components())
        seen.append(component->objectName());
    EXPECT_EQ(seen.removeDuplicates(), 0) << "every name is given once";
}

// Names put together from a stem and a number need not match the declared capitals: Listbox7 finds
// ListBox7 and TEXTEDIT3 finds Textedit3. The whole name must match, and an unknown one gives null
// instead of a failure.
TEST_F(FrameTest, ComposedNamesFindTheWorkSlotsWhateverTheCase)
{
    EXPECT_EQ(form->findComponent(u"Listbox7"), form->ListBox7.get());
    EXPECT_EQ(form->findComponent(u"Textedit1"), form->TextEdit1.get());
    EXPECT_EQ(form->findComponent(u"Textedit2"), form->TextEdit2.get());
    EXPECT_EQ(form->findComponent(u"TEXTEDIT3"), form->Textedit3.get());
    EXPECT_EQ(form->findComponent(u"strings4"), form->Strings4.get());
    EXPECT_EQ(form->findComponent(u"Listbox1"), form->ListBox1.get()) << "not ListBox10";
    EXPECT_EQ(form->findComponent(u"Listbox99"), nullptr);

    // The components the user never sees are no widgets.
    EXPECT_NE(qobject_cast<PageBuffer*>(form->findComponent(u"Textedit4")), nullptr);
    // The casts check the type behind the name too: a component of another class would give null.
    EXPECT_NE(qobject_cast<LineList*>(form->findComponent(u"Listbox2")), nullptr);
    EXPECT_FALSE(form->findComponent(u"Http2")->isWidgetType());
    EXPECT_FALSE(form->findComponent(u"Strings3")->isWidgetType());
}

// Nothing may tick before a start or a fetch asks for it. FetchFormTest::SetUp insists on the same
// 1000 and 400 ms before it stretches both intervals to a day.
TEST_F(FrameTest, TimersAndCountersStartStopped)
{
    EXPECT_EQ(form->timer2->interval(), 1000);
    EXPECT_FALSE(form->timer2->isActive());
    EXPECT_EQ(form->FlashTimer->interval(), 400);
    EXPECT_FALSE(form->FlashTimer->isActive());
    EXPECT_EQ(form->FlashCount, 0);
    EXPECT_FALSE(form->Anim->animate());
}

// One tool button: the bar that must be its parent, its left edge within that bar, and its hint to
// the letter.
struct ToolButtonRow {
    const char* name;
    const char16_t* button;
    const char16_t* toolBar;
    int left;
    const char16_t* hint;
};

class ToolButtonTest : public FormTest, public ::testing::WithParamInterface<ToolButtonRow> {};

TEST_P(ToolButtonTest, IsAFlatPictureButtonWithItsHint)
{
    const ToolButtonRow& row = GetParam();
    auto* button = qobject_cast<ExplorerButton*>(form->findComponent(row.button));
    ASSERT_NE(button, nullptr);
    // The position checked next is relative to the parent, so it has a meaning only if the button
    // sits in the expected bar.
    EXPECT_EQ(button->parent()->objectName(), QString::fromUtf16(row.toolBar));
    EXPECT_EQ(button->size(), QSize(25, 24));
    EXPECT_EQ(button->x(), row.left);
    EXPECT_TRUE(button->autoRaise());
    EXPECT_EQ(button->toolTip(), QString::fromUtf16(row.hint));
    // The abort button is the one that starts disabled, since nothing is being fetched yet. The
    // view compares the text of the two names; comparing the bare pointers would compare
    // addresses.
    EXPECT_EQ(button->isEnabled(), QStringView(row.button) != u"Button3");
}

// Each bar holds five buttons, 25 wide and side by side from x = 1: 1, 26, 51, 76 and 101. The
// last one ends at 126, which is the width the layout test expects of both bars.
INSTANTIATE_TEST_SUITE_P(
    Frame, ToolButtonTest,
    ::testing::Values(
        ToolButtonRow{"Fetch", u"Button1", u"LMDSimplePanel10", 1,
                      u"Hakee kanavan tiedot netistä."},
        ToolButtonRow{"FetchAll", u"Button2", u"LMDSimplePanel10", 26,
                      u"Hakee kanavien tiedot netistä (Tällä hetkellä vain TV1, TV2, MTV3, "
                      u"Nelonen)"},
        ToolButtonRow{"Abort", u"Button3", u"LMDSimplePanel10", 51, u"Keskeyttää haun."},
        ToolButtonRow{"Search", u"Button4", u"LMDSimplePanel10", 76,
                      u"Etsi tiettyä sanaa tallennetuista tiedoista"},
        ToolButtonRow{"Day", u"Button5", u"LMDSimplePanel10", 101, u"Vaihtaa hakupäivää."},
        ToolButtonRow{"Week", u"Button6", u"LMDSimplePanel9", 1,
                      u"Hae viikon tiedot (Tällä hetkellä vain TV1, TV2, MTV3, Nelonen)"},
        ToolButtonRow{"Print", u"Button7", u"LMDSimplePanel9", 26, u"Tietojen tulostaminen..."},
        ToolButtonRow{"Alarms", u"Button8", u"LMDSimplePanel9", 51, u"Hälytykset..."},
        ToolButtonRow{"Settings", u"Button9", u"LMDSimplePanel9", 76, u"Ohjelman asetukset..."},
        ToolButtonRow{"About", u"Button10", u"LMDSimplePanel9", 101,
                      u"Tietoja ohjelmasta ja käyttöohjeet..."}),
    qem::test::rowName);

// The numbers belong together, so a change to one usually moves others: the page area begins at
// (127, 26), right of the tab strip, which is 127 wide, and below the top bar, which is 26 high.
TEST_F(FrameTest, BarsTitleStripStatusLineAndAnimationLieWhereTheLayoutPutsThem)
{
    EXPECT_EQ(form->LMDSimplePanel2->height(), 26);
    EXPECT_EQ(form->LMDSimplePanel2->y(), 0);
    EXPECT_EQ(form->LMDSimplePanel1->height(), 26);
    // QRect's bottom is the last row inside the rectangle, y + height - 1, so a bar that touches
    // the lower edge ends at height() - 1.
    EXPECT_EQ(form->LMDSimplePanel1->geometry().bottom(), form->height() - 1);
    EXPECT_EQ(form->LMDSimplePanel10->width(), 126);
    EXPECT_EQ(form->LMDSimplePanel9->width(), 126);
    EXPECT_EQ(form->HeadLabel1->geometry(), QRect(128, 1, 719, 24));
    EXPECT_EQ(form->HeadLabel2->geometry(), QRect(128, 1, 579, 24));
    EXPECT_EQ(form->Anim->geometry(), QRect(685, 2, 19, 21));
    EXPECT_EQ(form->Anim->toolTip(), u"Näytä QEM-Team"_qs);
    EXPECT_EQ(form->notebok->width(), 127);
    EXPECT_EQ(form->notebok->y(), 26);
    // Mapped to the window because a widget's own position counts from its parent, not from the
    // form.
    EXPECT_EQ(form->LMDSimplePanel6->mapTo(form.get(), QPoint(0, 0)), QPoint(127, 26));
}

TEST_F(FrameTest, PanelsHaveTheirBevelsAndTheDesktopsButtonColours)
{
    using Bevel = SimplePanel::BevelStyle;
    // All thirteen panels. The two lowered ones are the bars that hold the tool buttons, and
    // LMDSimplePanel3 is drawn without a bevel.
    const std::pair<SimplePanel*, Bevel> panels[] = {
        {form->LMDSimplePanel1, Bevel::RaisedInner},  {form->LMDSimplePanel2, Bevel::RaisedInner},
        {form->LMDSimplePanel3, Bevel::None},         {form->LMDSimplePanel4, Bevel::RaisedInner},
        {form->LMDSimplePanel5, Bevel::RaisedInner},  {form->LMDSimplePanel6, Bevel::RaisedInner},
        {form->LMDSimplePanel7, Bevel::RaisedInner},  {form->LMDSimplePanel8, Bevel::RaisedInner},
        {form->LMDSimplePanel9, Bevel::LoweredFrame}, {form->LMDSimplePanel10, Bevel::LoweredFrame},
        {form->LMDSimplePanel11, Bevel::RaisedInner}, {form->LMDSimplePanel12, Bevel::RaisedInner},
        {form->LMDSimplePanel13, Bevel::RaisedInner}};
    // The colours are compared as references to the desktop's colours and not as fixed RGB values,
    // so the test does not depend on the palette of the machine it runs on.
    for (const auto& [panel, bevel] : panels) {
        const std::string name = panel->objectName().toStdString();
        EXPECT_EQ(panel->bevelStyle(), bevel) << name;
        EXPECT_EQ(panel->borderWidth(), 0) << name;
        // Normaali, applied at the showing, is the desktop's button colours.
        EXPECT_EQ(panel->color(), qem::ColorRef::system(qem::SystemColor::ButtonFace)) << name;
        EXPECT_EQ(panel->lightColor(), qem::ColorRef::system(qem::SystemColor::ButtonHighlight))
            << name;
        EXPECT_EQ(panel->shadowColor(), qem::ColorRef::system(qem::SystemColor::ButtonShadow))
            << name;
    }
}

// A tab's index is the link between its caption, its colour and its channel, so the entries are
// checked by position; inserting a channel would shift those after it.
TEST_F(FrameTest, ChannelTabsFollowTheChannelTable)
{
    TabStrip& tabs = *form->notebok;
    // Stops the test on a wrong count, before the checks below use indexes up to 13.
    ASSERT_EQ(tabs.count(), 14);
    EXPECT_EQ(tabs.tabCaption(0), u"TV1"_qs);
    EXPECT_EQ(tabs.tabCaption(5), u"Canal+ Gold"_qs);
    EXPECT_EQ(tabs.tabCaption(13), u"CNN"_qs);
    EXPECT_EQ(tabs.tabColor(0), QColor(255, 0, 128));
    EXPECT_EQ(tabs.tabColor(2), QColor(0, 128, 0));
    EXPECT_EQ(tabs.tabColor(5), QColor(64, 128, 128));
    // The default colour has no fixed value here; two tabs without a colour of their own are
    // compared with each other instead.
    EXPECT_EQ(tabs.tabColor(1), tabs.tabColor(13)) << "the others keep the default colour";
    EXPECT_EQ(tabs.tabHeight(), 25);
    EXPECT_EQ(tabs.tabWidth(), 130);
    // The layout selects the last tab, CNN. FormCreate moves to tab 0 when TV1 is on, and
    // otherwise this selection stays.
    EXPECT_EQ(tabs.tabIndex(), 13);
    for (int i = 0; i < 14; ++i) {
        EXPECT_TRUE(tabs.isTabVisible(i));
        EXPECT_TRUE(tabs.isTabEnabled(i));
    }
}

TEST_F(FrameTest, DayMenuHoldsSevenRadioItemsWithMondayChecked)
{
    const QList<QAction*> items = form->DayPopup->actions();
    ASSERT_EQ(items.size(), 7);
    // The ampersand marks the access key and is part of the text. Torstai uses its o, because T
    // already belongs to Tiistai.
    const QStringList captions = {u"&Maanantai"_qs, u"&Tiistai"_qs,   u"&Keskiviikko"_qs,
                                  u"T&orstai"_qs,   u"&Perjantai"_qs, u"&Lauantai"_qs,
                                  u"&Sunnuntai"_qs};
    for (int i = 0; i < 7; ++i) {
        EXPECT_EQ(items[i]->text(), captions[i]);
        EXPECT_TRUE(items[i]->isEnabled());
        EXPECT_EQ(items[i]->isChecked(), i == 0);
    }
    // Checking one item must uncheck the other without further code; otherwise two days would
    // appear selected.
    form->Lauantai1->setChecked(true);
    EXPECT_FALSE(form->Maanantai1->isChecked()) << "one radio group";
    // The bare word, with no number yet: the week is added when FormCreate sets the calendar, as
    // in Viikko 3.
    EXPECT_EQ(form->CoolMenu1->sideBarCaption(), u"Viikko"_qs);
}

// The pages lie over one another in the same area, so at most one of those listed may be visible.
// LMDSimplePanel8 is not among the hidden ones; it is checked for having the same rectangle as the
// day view.
TEST_F(FrameTest, DesignStateShowsOnlyTheDayViewOverTheWorkArea)
{
    EXPECT_TRUE(form->LMDSimplePanel6->isVisible());
    for (SimplePanel* page : {form->LMDSimplePanel4, form->LMDSimplePanel5, form->LMDSimplePanel7,
                              form->LMDSimplePanel11, form->LMDSimplePanel12})
        EXPECT_FALSE(page->isVisible()) << page->objectName().toStdString();
    EXPECT_EQ(form->LMDSimplePanel8->geometry(), form->LMDSimplePanel6->geometry());
    // value(0) gives 0 for an empty list, so a splitter without parts fails the comparison instead
    // of reading out of range.
    EXPECT_EQ(form->Splitter->sizes().value(0), 184);
    EXPECT_FALSE(form->OhjelmaInfot->isVisible());
}

TEST_F(FrameTest, AboutPageShowsTheUserGuideReadOnly)
{
    EXPECT_TRUE(form->Memo1->isReadOnly());
    EXPECT_EQ(form->Memo1->lineWrapMode(), QPlainTextEdit::NoWrap);
    EXPECT_EQ(form->Memo1->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    EXPECT_EQ(form->Memo1->pos(), QPoint(8, 8));
    // The editor returns its text with plain line feeds, so the two are equal only if the resource
    // text also comes with line feeds alone.
    EXPECT_EQ(form->Memo1->toPlainText(), resourceText(u":/text/kayttoohje.txt"_qs));
}

// Needs no window. A path that does not exist must end in null pictures and an empty text, not in
// an exception; the last comparison does not tell a null string from an empty one.
TEST(Resources, AMissingResourceGivesAnEmptyPictureAndText)
{
    EXPECT_TRUE(svgPixmap(u":/no/such.svg"_qs, QSize(16, 16)).isNull());
    EXPECT_TRUE(svgIcon(u":/no/such.svg"_qs).isNull());
    EXPECT_EQ(resourceText(u":/no/such.txt"_qs), QString());
}
