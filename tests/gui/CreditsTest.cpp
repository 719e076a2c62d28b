// The credits window: its lines, its scrolling while shown, and the click that closes it.
#include "platform/SecretPanel.h"
#include "platform/SimplePanel.h"
#include "shell/Unit5.h"
#include "tests/Printers.h"
#include "tests/TableRows.h"

#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QMouseEvent>

#include <gtest/gtest.h>

using namespace qem;

TEST(Credits, LinesLeadInThenTheTeam)
{
    // Twelve empty lines lead in, then five heading lines and ten testers: 27 lines in all. The
    // scrolling test below relies on the twelve.
    QStringList expected(12, QString());
    expected << u"*** QEM ***"_qs << u"SUUNNITTELU JA TOTEUTUS"_qs << u"QEM-työryhmä"_qs
             << QString() << u"BETA TESTAAJAT"_qs;
    for (int i = 1; i <= 10; ++i)
        expected << u"Testaaja %1"_qs.arg(i);
    EXPECT_EQ(creditLines(), expected);

    // The window must show the same lines that creditLines() returns, so both are held against one
    // list.
    TForm5 credits;
    EXPECT_EQ(credits.SecretPanel1->lines(), expected);
}

TEST(Credits, LayoutAndHiddenUntilShown)
{
    TForm5 credits;
    EXPECT_FALSE(credits.isVisible());
    EXPECT_EQ(credits.size(), QSize(232, 177));
    EXPECT_TRUE(credits.windowFlags().testFlag(Qt::FramelessWindowHint));
    EXPECT_EQ(credits.LMDSimplePanel1->geometry(), QRect(0, 0, 232, 177));
    EXPECT_EQ(credits.SecretPanel1->size(), QSize(217, 137));
    EXPECT_TRUE(credits.rect().contains(credits.SecretPanel1->geometry()));
    EXPECT_FALSE(credits.SecretPanel1->geometry().intersects(credits.HeadLabel1->geometry()));
    EXPECT_EQ(credits.HeadLabel1->text(), u"QEM 1997-1998 Team"_qs);
    EXPECT_EQ(credits.HeadLabel1->font().pixelSize(), 13);
    EXPECT_EQ(credits.HeadLabel1->palette().color(QPalette::WindowText), QColor(Qt::white));
    EXPECT_EQ(credits.SecretPanel1->font().family(), u"Terminal"_qs);
    EXPECT_EQ(credits.SecretPanel1->font().pixelSize(), 12);
    EXPECT_TRUE(credits.SecretPanel1->font().bold());
}

TEST(Credits, ShowingScrollsEvery25msUntilDestroyed)
{
    TForm5 credits;
    EXPECT_FALSE(credits.SecretPanel1->isActive());
    credits.show();
    EXPECT_TRUE(credits.SecretPanel1->isActive());
    EXPECT_EQ(credits.SecretPanel1->interval(), 25);
    // The handler is called directly while the window still exists; after a real destruction the
    // panel could no longer be asked whether it runs.
    credits.FormDestroy();
    EXPECT_FALSE(credits.SecretPanel1->isActive());
}

TEST(Credits, TextRisesFromBelowTheEmptyLeadIn)
{
    TForm5 credits;
    SecretPanel& panel = *credits.SecretPanel1;
    // grab() paints the widget even though the window is never shown. Pure black alone is counted,
    // so smoothed edge pixels of the letters are left out.
    const auto blackPixels = [&panel] {
        const QImage image = panel.grab().toImage();
        int count = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                count += image.pixelColor(x, y) == QColor(Qt::black);
        return count;
    };
    // At offset 0 the empty lead-in fills the whole panel, so no letter may be painted yet.
    EXPECT_EQ(blackPixels(), 0);
    // Twelve empty lines up: "*** QEM ***" stands at the top.
    const int lineHeight = panel.cycleLength() / static_cast<int>(panel.lines().size());
    // One step moves the text by one pixel, so twelve line heights of steps bring the thirteenth
    // line to the top edge.
    for (int i = 0; i < 12 * lineHeight; ++i)
        panel.scrollStep();
    EXPECT_GT(blackPixels(), 0);
}

TEST(SecretPanel, CyclesBackToTheStart)
{
    SecretPanel panel;
    panel.setLines({u"a"_qs, u"b"_qs, u"c"_qs});
    ASSERT_GT(panel.cycleLength(), 0);
    panel.scrollStep();
    EXPECT_EQ(panel.scrollOffset(), 1);
    // One step has been made above, so the loop starts at 1 and brings the total to exactly
    // cycleLength() steps, where the offset wraps to 0.
    for (int i = 1; i < panel.cycleLength(); ++i)
        panel.scrollStep();
    EXPECT_EQ(panel.scrollOffset(), 0);
    // This step moves the offset off 0 again; without it the check after setActive would pass even
    // if activating reset nothing.
    panel.scrollStep();
    panel.setActive(true);
    EXPECT_EQ(panel.scrollOffset(), 0) << "activating starts from the first line";
}

// Picks the widget that gets the click. The lambdas spell out QWidget* as their return type
// because the members have types of their own, and a function pointer needs the exact signature.
struct ClickCase {
    const char* name;
    QWidget* (*target)(TForm5&);
};
class CreditsClick : public ::testing::TestWithParam<ClickCase> {};

TEST_P(CreditsClick, ClosesTheWindow)
{
    TForm5 credits;
    credits.show();
    QWidget* target = GetParam().target(credits);
    // A point inside the target, in its own coordinates; mapToGlobal gives the matching screen
    // position.
    const QPointF at(5, 5);
    QMouseEvent press(QEvent::MouseButtonPress, at, target->mapToGlobal(at), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    // The button that caused the event is still the left one, but the held buttons are none, as Qt
    // reports a release.
    QMouseEvent release(QEvent::MouseButtonRelease, at, target->mapToGlobal(at), Qt::LeftButton,
                        Qt::NoButton, Qt::NoModifier);
    // sendEvent delivers at once and doesn't take ownership, so the events can live on the stack
    // and the window's state can be checked right after.
    QApplication::sendEvent(target, &press);
    QApplication::sendEvent(target, &release);
    EXPECT_FALSE(credits.isVisible());
}

INSTANTIATE_TEST_SUITE_P(
    Credits, CreditsClick,
    ::testing::Values(ClickCase{"panel", [](TForm5& f) -> QWidget* { return f.LMDSimplePanel1; }},
                      ClickCase{"heading", [](TForm5& f) -> QWidget* { return f.HeadLabel1; }},
                      ClickCase{"scroller", [](TForm5& f) -> QWidget* { return f.SecretPanel1; }}),
    qem::test::rowName);
