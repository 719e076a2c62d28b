// The bevelled panel as drawn: each bevel style's edge pixels, and desktop colour references.
#include "platform/SimplePanel.h"
#include "platform/DesktopColors.h"
#include "tests/Printers.h"
#include "tests/TableRows.h"

#include <QApplication>
#include <QImage>
#include <QPalette>

#include <gtest/gtest.h>

using namespace qem;
using Bevel = SimplePanel::BevelStyle;

namespace {
// The four colours differ from one another, so a swapped light, shadow, border or face pixel
// always shows up as a different name.
const QColor face(200, 200, 200);
const QColor border(0, 0, 255);
const QColor light(255, 255, 255);
const QColor shadow(0, 0, 0);

ColorRef refOf(const QColor& c)
{
    return ColorRef::rgb(c.red(), c.green(), c.blue());
}

QImage drawn(SimplePanel& panel)
{
    // QWidget::grab() renders the widget without it having been shown, so these tests can read
    // pixels from a panel that never appears on the screen.
    return panel.grab().toImage();
}
} // namespace

// borderWidth is what the test sets, and bevelWidth is the total it expects back, with the border
// counted in. For doubleRaisedWithBorder the two raised rings and a border of 1 give 3. Both
// colour lists run from the edge inwards and end with the face, which proves that the bevel stops
// where bevelWidth says.
struct BevelCase {
    const char* name;
    Bevel style;
    int borderWidth;
    int bevelWidth;
    // Colours along the diagonal from the top-left corner, and from the bottom-right corner.
    std::vector<QColor> fromTopLeft;
    std::vector<QColor> fromBottomRight;
};
class PanelBevel : public ::testing::TestWithParam<BevelCase> {};

TEST_P(PanelBevel, DrawsItsEdges)
{
    const auto& c = GetParam();
    SimplePanel panel;
    panel.resize(40, 30);
    panel.setColor(refOf(face));
    panel.setBorderColor(refOf(border));
    panel.setLightColor(refOf(light));
    panel.setShadowColor(refOf(shadow));
    panel.setBevelStyle(c.style);
    panel.setBorderWidth(c.borderWidth);

    EXPECT_EQ(panel.bevelWidth(), c.bevelWidth);
    // The contents margin has to cover the whole bevel, border included, or a layout in the panel
    // could place children over the edge pixels.
    EXPECT_EQ(panel.contentsMargins().left(), c.bevelWidth);
    const QImage image = drawn(panel);
    for (size_t i = 0; i < c.fromTopLeft.size(); ++i) {
        const int p = static_cast<int>(i);
        // Step p reads pixel (p, p), so for doubleRaisedWithBorder 0 is light, 1 border, 2 light
        // and 3 already face. QColor::name() gives #rrggbb, which leaves alpha out of the
        // comparison and makes a failure readable.
        EXPECT_EQ(image.pixelColor(p, p).name(), c.fromTopLeft[i].name()) << "top-left +" << p;
    }
    for (size_t i = 0; i < c.fromBottomRight.size(); ++i) {
        const int p = static_cast<int>(i);
        // 39 and 29 are the last column and row of the 40 by 30 panel, so p = 0 is the corner
        // pixel itself.
        EXPECT_EQ(image.pixelColor(39 - p, 29 - p).name(), c.fromBottomRight[i].name())
            << "bottom-right -" << p;
    }
    EXPECT_EQ(image.pixelColor(20, 15).name(), face.name());
}

// The rows pin the order of the rings. LoweredFrame swaps light and shadow between its outer and
// inner ring, and in DoubleRaised the border lies between the two rings, not outside them.
INSTANTIATE_TEST_SUITE_P(
    SimplePanel, PanelBevel,
    ::testing::Values(BevelCase{"none", Bevel::None, 0, 0, {face}, {face}},
                      BevelCase{
                          "raisedInner", Bevel::RaisedInner, 0, 1, {light, face}, {shadow, face}},
                      BevelCase{"loweredFrame",
                                Bevel::LoweredFrame,
                                0,
                                2,
                                {shadow, light, face},
                                {light, shadow, face}},
                      BevelCase{"doubleRaised",
                                Bevel::DoubleRaised,
                                0,
                                2,
                                {light, light, face},
                                {shadow, shadow, face}},
                      BevelCase{"doubleRaisedWithBorder",
                                Bevel::DoubleRaised,
                                1,
                                3,
                                {light, border, light, face},
                                {shadow, border, shadow, face}}),
    qem::test::rowName);

TEST(SimplePanel, DesktopColoursFollowThePalette)
{
    // The palette belongs to the whole application, so it is kept here and put back before the
    // expectations. Otherwise the changed colours would reach later tests.
    const QPalette saved = QApplication::palette();
    SimplePanel panel; // layout colours: the desktop's button colours
    panel.resize(20, 20);
    panel.setBevelStyle(Bevel::RaisedInner);

    QPalette changed = saved;
    changed.setColor(QPalette::Button, QColor(10, 200, 30));
    changed.setColor(QPalette::Light, QColor(250, 240, 230));
    changed.setColor(QPalette::Dark, QColor(40, 30, 20));
    QApplication::setPalette(changed);
    // The panel was built before the palette changed, so it passes only if the system colours are
    // looked up after construction. The grab has to stay between the two setPalette calls.
    const QImage image = drawn(panel);
    QApplication::setPalette(saved);

    // Button, Light and Dark stand for face, light edge and shadow edge. The text is the palette
    // value in hex: 10, 200, 30 is 0a, c8, 1e.
    EXPECT_EQ(image.pixelColor(10, 10).name(), u"#0ac81e"_qs);
    EXPECT_EQ(image.pixelColor(0, 0).name(), u"#faf0e6"_qs);
    EXPECT_EQ(image.pixelColor(19, 19).name(), u"#281e14"_qs);
}

TEST(SimplePanel, StyleGivenAtConstructionSetsTheMargins)
{
    const SimplePanel plain;
    EXPECT_EQ(plain.bevelStyle(), Bevel::None);
    EXPECT_EQ(plain.contentsMargins(), QMargins(0, 0, 0, 0));
    // No setter runs after this, so the constructor itself must turn the style into margins.
    const SimplePanel raised(nullptr, Bevel::RaisedInner);
    EXPECT_EQ(raised.bevelStyle(), Bevel::RaisedInner);
    EXPECT_EQ(raised.contentsMargins(), QMargins(1, 1, 1, 1));
}
