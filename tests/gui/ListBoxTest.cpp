// The list that reports a click whenever the user changes its selection, and whose lines of one
// size each show whole.
#include "platform/ListBox.h"
#include "platform/LayoutFont.h"
#include "tests/Printers.h"
#include "tests/TableRows.h"

#include <QApplication>
#include <QMouseEvent>
#include <QScrollBar>
#include <QStyledItemDelegate>

#include <algorithm>

#include <gtest/gtest.h>

using namespace qem;

namespace {

using qem::test::PrintTo;

// The list holds six lines, "10.00 Ohjelma" to "15.00 Ohjelma", and clickedAt gathers the current
// row at the moment of each clicked signal, so a test can check both how many reports came and in
// what order.
class ListBoxTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        for (int i = 0; i < 6; ++i)
            list.appendLine(u"1" + QString::number(i) + u".00 Ohjelma"_qs);
        list.resize(200, 200);
        list.show();
        QApplication::processEvents();
        // Connected after filling and showing, so clickedAt starts empty whatever those steps
        // emit.
        QObject::connect(&list, &ListBox::clicked, [this] { clickedAt.append(list.currentRow()); });
    }

    QPoint centreOf(int row) { return list.visualItemRect(list.item(row)).center(); }

    // A move is caused by no button, so Qt wants NoButton there and the held ones in buttons. For
    // a release, buttons must already lack the released one, hence NoButton in the tests.
    void mouse(QEvent::Type type, int row, Qt::MouseButtons buttons,
               Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        const QPointF at = centreOf(row);
        const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
        QMouseEvent event(type, at, list.viewport()->mapToGlobal(at), button, buttons, modifiers);
        // Item views take mouse input through their viewport, and sendEvent returns only after the
        // event is handled, so results can be checked at once.
        QApplication::sendEvent(list.viewport(), &event);
    }

    ListBox list;
    QList<int> clickedAt;
};

} // namespace

TEST_F(ListBoxTest, DraggingToAnotherLineReportsThatLine)
{
    mouse(QEvent::MouseButtonPress, 1, Qt::LeftButton);
    mouse(QEvent::MouseMove, 4, Qt::LeftButton);
    mouse(QEvent::MouseButtonRelease, 4, Qt::NoButton);
    EXPECT_EQ(list.currentRow(), 4);
    // The press reports 1, the move reports 4, and the release adds no third entry.
    EXPECT_EQ(clickedAt, (QList<int>{1, 4}));
}

TEST_F(ListBoxTest, CtrlClickKeepsTheLineSelected)
{
    mouse(QEvent::MouseButtonPress, 2, Qt::LeftButton);
    mouse(QEvent::MouseButtonRelease, 2, Qt::NoButton);
    // In a plain single-selection Qt view this second press, with Ctrl held, would deselect the
    // line.
    mouse(QEvent::MouseButtonPress, 2, Qt::LeftButton, Qt::ControlModifier);
    mouse(QEvent::MouseButtonRelease, 2, Qt::NoButton, Qt::ControlModifier);
    EXPECT_EQ(list.selectedItems().size(), 1);
    EXPECT_EQ(list.currentRow(), 2);
}

TEST_F(ListBoxTest, FillingTheListReportsNothing)
{
    list.clear();
    list.appendLine(u"x"_qs);
    list.setCurrentRow(0);
    EXPECT_TRUE(clickedAt.isEmpty());
}

namespace {

// A list that tells the width a line needs as the list draws it.
class MeasuredList : public ListBox {
public:
    // Measures one row through a fresh delegate with the list's own view options.
    // initViewItemOption is protected, which is why this needs a subclass.
    int drawnWidth(int row) const
    {
        QStyleOptionViewItem option;
        initViewItemOption(&option);
        return QStyledItemDelegate().sizeHint(option, indexFromItem(item(row))).width();
    }
};

struct WidthCase {
    const char* name;
    QStringList lines;
    QStringList later; // appended once the list has been laid out
};

class UniformLineWidthTest : public ::testing::TestWithParam<WidthCase> {};

} // namespace

// In a proportional font the line with the most characters need not be the widest.
TEST_P(UniformLineWidthTest, EveryLineShowsWholeAndTheListScrollsToTheWidest)
{
    MeasuredList list;
    list.setFont(layoutFont(u"MS Sans Serif"_qs, 11));
    list.setUniformLineSizes();
    list.resize(60, 120);
    list.appendLines(GetParam().lines);
    list.show();
    // Lays out the first lines before the later ones arrive, so a width settled too early would
    // show up in widerLineAddedLater.
    QApplication::processEvents();
    list.appendLines(GetParam().later);
    QApplication::processEvents();

    int widest = 0;
    for (int row = 0; row < list.count(); ++row) {
        const int needed = list.drawnWidth(row);
        widest = std::max(widest, needed);
        EXPECT_GE(list.visualItemRect(list.item(row)).width(), needed)
            << list.item(row)->text().toStdString();
    }
    // Exactly the widest, not merely enough: the shared width may have no slack.
    EXPECT_EQ(list.visualItemRect(list.item(0)).width(), widest);
    // Scrolled to its maximum, the view ends at maximum plus viewport width, which must reach the
    // end of the widest line.
    EXPECT_GE(list.horizontalScrollBar()->maximum() + list.viewport()->width(), widest);
}

INSTANTIATE_TEST_SUITE_P(
    Lines, UniformLineWidthTest,
    ::testing::Values(WidthCase{"wideLettersFirst", {u"WWWWWWWW"_qs, u"iiiiiiiiiiiiii"_qs}, {}},
                      WidthCase{"wideLettersLast", {u"iiiiiiiiiiiiii"_qs, u"WWWWWWWW"_qs}, {}},
                      // Kerned pairs draw narrower than their letters side by side.
                      WidthCase{"kernedPairs", {u"AVAVAVAVAVAV"_qs, u"AAAAAA VVVVV"_qs}, {}},
                      WidthCase{"beyondLatin1",
                                {u"TV1:............"_qs, u"TV1:\u2014\u2014\u2014\u20ac\u0160"_qs},
                                {}},
                      WidthCase{"tab", {u"TV1-1.1:iiiiiiii"_qs, u"TV1-1.1:\tW"_qs}, {}},
                      WidthCase{"widerLineAddedLater", {u"iiiiiiiiiiiiii"_qs}, {u"MMMMMMMM"_qs}}),
    qem::test::rowName);
