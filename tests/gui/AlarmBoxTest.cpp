// The alarm pop-up: a frameless window of its own that the colour schemes find, stay-on-top
// read once, the width and lines fitted at each show, the caption rotation, closing by a click
// through the real modal wait, and a close that never ends the program.
#include "tests/TableRows.h"
#include "tests/gui/FormFixture.h"

#include "alarms/AlarmBox.h"
#include "platform/SimpleLabel.h"
#include "platform/SimplePanel.h"

#include <QCheckBox>
#include <QTimer>

using namespace qem;

namespace {

// Owns the pop-up under test. It is built on the base fixture's form and holds on to it, so it is
// released before the base class tears its own part down.
class AlarmBoxTest : public FormTest {
protected:
    void TearDown() override
    {
        popup.reset();
        FormTest::TearDown();
    }

    TForm3& create()
    {
        // The new pop-up is built before the assignment destroys the old one. A reference from an
        // earlier create() dangles after a second call.
        popup = std::make_unique<TForm3>(*form);
        return *popup;
    }

    // What the alarm check sets before a show.
    static void fill(TForm3& p, const QString& timeAndTitle, const QString& information,
                     const QString& caption = u"TV1 : 20.15 Uutiset   "_qs)
    {
        p.label1->setCaption(u"TV1 "_qs);
        p.label2->setCaption(timeAndTitle);
        p.setWindowTitle(caption);
        p.setScreenCentred();
        p.Desc->setCaption(information);
    }

    std::unique_ptr<TForm3> popup;
};

} // namespace

TEST_F(AlarmBoxTest, IsAFramelessWindowWithItsOwnTaskbarButton)
{
    TForm3& p = create();
    // create() does nothing but construct the pop-up, so the constructor itself enters it in the
    // form's Form3.
    EXPECT_EQ(form->Form3, &p);
    EXPECT_EQ(p.objectName(), u"Form3"_qs);
    EXPECT_EQ(p.findChild<SimplePanel*>(u"LMDSimplePanel1"_qs), p.LMDSimplePanel1);
    EXPECT_EQ(p.LMDSimplePanel1->bevelStyle(), SimplePanel::BevelStyle::DoubleRaised);
    EXPECT_EQ(p.size(), QSize(296, 116));
    EXPECT_EQ(p.LMDSimplePanel1->geometry(), p.rect());
    // A plain window, not a tool or dialog window, is what gets a taskbar button on X11.
    EXPECT_EQ(p.windowType(), Qt::Window);
    EXPECT_TRUE(p.windowFlags() & Qt::FramelessWindowHint);
    EXPECT_EQ(p.parentWidget(), nullptr);
    EXPECT_TRUE(p.isHidden());
}

TEST_F(AlarmBoxTest, TaskbarButtonTurnsAToolWindowIntoAPlainOneAndKeepsItShown)
{
    QWidget tool(nullptr, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    // Shown first because Qt hides a widget whose window flags change. AddTaskbarButton has to
    // show it again, and a window never shown would not prove that.
    tool.show();
    AddTaskbarButton(tool);
    EXPECT_EQ(tool.windowType(), Qt::Window);
    EXPECT_TRUE(tool.windowFlags() & Qt::FramelessWindowHint);
    EXPECT_TRUE(tool.windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_TRUE(tool.isVisible());
}

TEST_F(AlarmBoxTest, StayOnTopIsReadOnceWhenCreated)
{
    form->ACheck4->setChecked(true);
    TForm3& onTop = create();
    // Cleared before the flag is looked at, so the flag can only come from the moment of creation.
    form->ACheck4->setChecked(false);
    EXPECT_TRUE(onTop.windowFlags() & Qt::WindowStaysOnTopHint);

    // This destroys the first pop-up, so onTop must not be used from here on. The box is unchecked
    // now and is checked again before the show, which must not pick the change up.
    TForm3& plain = create();
    form->ACheck4->setChecked(true);
    fill(plain, u"20.15 Uutiset "_qs, u"Sää..."_qs);
    plain.show();
    EXPECT_FALSE(plain.windowFlags() & Qt::WindowStaysOnTopHint);
}

// One title made of titleLength letters M, and whether it is expected to push the window past its
// smallest width.
struct AlarmWidthRow {
    const char* name;
    int titleLength;
    bool wider; // than the smallest width
};

class AlarmWidthTest : public AlarmBoxTest, public ::testing::WithParamInterface<AlarmWidthRow> {};

TEST_P(AlarmWidthTest, ShowFitsTheWindowToTheTitleAndTheLinesToTheWindow)
{
    const AlarmWidthRow& row = GetParam();
    TForm3& p = create();
    fill(p, u"20.15 "_qs + QString(row.titleLength, u'M') + u' ', u"Sää..."_qs);
    // Read before the show, because the window's width is derived from it: a label of 243 gives
    // 243 + 57 = 300, the smallest width, and one of 244 gives 301.
    const int label2Width = p.label2->width();

    p.show();

    EXPECT_EQ(p.width(), row.wider ? label2Width + 57 : 300);
    // Checks the row itself: the label's width depends on the font in use, and a title that lands
    // on the other side of 243 would test the wrong case.
    EXPECT_EQ(label2Width > 243, row.wider);
    EXPECT_EQ(p.height(), 116);
    EXPECT_EQ(p.LMDSimplePanel1->geometry(), p.rect());
    EXPECT_EQ(p.Shape1->height(), 100);
    // The inner parts follow the fitted window: at the smallest width of 300 this is 284 and Desc
    // is 264.
    EXPECT_EQ(p.Shape2->width(), p.width() - 16);
    EXPECT_EQ(p.Desc->width(), p.width() - 36);
    EXPECT_EQ(p.label1->size(), QSize(129, 17)) << "the channel label keeps its size";
}

INSTANTIATE_TEST_SUITE_P(AlarmBox, AlarmWidthTest,
                         ::testing::Values(AlarmWidthRow{"ShortTitle", 3, false},
                                           AlarmWidthRow{"LongTitle", 40, true}),
                         qem::test::rowName);

TEST_F(AlarmBoxTest, ShowCutsTheInformationTo150CharactersAndWrapsIt)
{
    TForm3& p = create();
    // 40 + 1 + 119 + 3 = 163 characters. The cut at 150 falls among the letters y and keeps 109 of
    // them, so the text's own dots are lost and the three expected at the end are those the show
    // adds, 153 characters in all.
    const QString information = QString(40, u'x') + u' ' + QString(119, u'y') + u"...";
    ASSERT_EQ(information.size(), 163);
    fill(p, u"20.15 Uutiset "_qs, information);

    p.show();

    EXPECT_EQ(p.Desc->text(), information.left(150) + u"...");
    EXPECT_GE(p.Desc->height(), 2 * p.Desc->fontMetrics().height()) << "several lines";
}

TEST_F(AlarmBoxTest, CaptionRotatesWhileShownAndStartsAnewAtTheNextShow)
{
    TForm3& p = create();
    const QString caption = u"TV1 : 20.15 A   "_qs;
    fill(p, u"20.15 A "_qs, u"a..."_qs, caption);
    p.show();
    EXPECT_TRUE(p.Timer1->isActive());
    EXPECT_EQ(p.Timer1->interval(), 100);
    // Each tick moves the first character to the end, so the 16 characters of this caption are
    // back in place after 16 ticks. The handler is called directly, which keeps the count
    // independent of the 100 ms timer.
    for (qsizetype tick = 0; tick < caption.size(); ++tick)
        p.Timer1Timer();
    EXPECT_EQ(p.windowTitle(), caption);
    p.Timer1Timer();
    EXPECT_EQ(p.windowTitle(), u"V1 : 20.15 A   T"_qs);

    p.close();
    EXPECT_FALSE(p.Timer1->isActive());
    EXPECT_TRUE(p.isHidden());

    // The 17 ticks so far must leave no offset behind: the first tick after this show moves the M,
    // the first letter of the new caption.
    fill(p, u"21.00 B "_qs, u"b..."_qs, u"MTV : 21.00 B   "_qs);
    p.show();
    EXPECT_TRUE(p.Timer1->isActive());
    p.Timer1Timer();
    EXPECT_EQ(p.windowTitle(), u"TV : 21.00 B   M"_qs);
}

// The parameter is the object name of the child that gets the click. Children cover the window's
// surface, so each must pass its click on to the close.
class AlarmClickTest : public AlarmBoxTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(AlarmClickTest, ClickEndsTheModalShow)
{
    TForm3& p = create();
    fill(p, u"20.15 Uutiset "_qs, u"Sää..."_qs);
    auto* target = p.findChild<QWidget*>(QString::fromUtf8(GetParam()));
    ASSERT_NE(target, nullptr);
    bool clicked = false;
    // Queued before ShowModal, which does not return until the pop-up goes away. The click is
    // delivered from inside the modal wait.
    QTimer::singleShot(0, &p, [&] {
        clicked = true;
        click(target, QPoint(2, 2));
    });
    // Should the click not close it, the test ends rather than waits.
    QTimer::singleShot(5000, &p, [&] { p.hide(); });

    p.ShowModal();

    EXPECT_TRUE(clicked);
    EXPECT_TRUE(p.isHidden());
    EXPECT_FALSE(p.Timer1->isActive()) << "closed, not only hidden";
}

// The object names are valid identifiers, so they serve as test names unchanged.
INSTANTIATE_TEST_SUITE_P(AlarmBox, AlarmClickTest,
                         ::testing::Values("LMDSimplePanel1", "label1", "label2", "Desc"),
                         [](const auto& info) { return std::string(info.param); });

TEST_F(AlarmBoxTest, ClosingItWhileTheMainWindowIsHiddenKeepsTheProgramRunning)
{
    TForm3& p = create();
    // With the form hidden the pop-up is the only visible window of the two, and Qt by default
    // quits the application when its last visible window closes.
    form->hide();
    fill(p, u"20.15 Uutiset "_qs, u"Sää..."_qs);
    // Inside the program's own loop, as when the main window sits in the tray.
    bool stillRunning = false;
    // Queued so that show and close both happen once exec() runs. A quit asked for before the loop
    // starts would have no effect and would prove nothing.
    QTimer::singleShot(0, &p, [&] {
        p.show();
        p.Button1Click();
    });
    // If the close ended the loop, exec() would return before these 100 ms are over and
    // stillRunning would stay false. With p as context, a call still pending then is dropped when
    // the pop-up is destroyed.
    QTimer::singleShot(100, &p, [&] {
        stillRunning = true;
        QCoreApplication::quit();
    });
    QApplication::exec();
    EXPECT_TRUE(stillRunning) << "the program ended with the pop-up's close";
}
