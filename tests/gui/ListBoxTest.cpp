// The list that reports a click whenever the user changes its selection.
#include "platform/ListBox.h"
#include "tests/Printers.h"

#include <QApplication>
#include <QMouseEvent>

#include <gtest/gtest.h>

using namespace qem;

namespace {

class ListBoxTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        for (int i = 0; i < 6; ++i)
            list.appendLine(u"1" + QString::number(i) + u".00 Ohjelma"_qs);
        list.resize(200, 200);
        list.show();
        QApplication::processEvents();
        // Connected after the six lines are added and the list is shown, so clickedAt starts
        // empty. The row is read while the signal is being handled, which records the current row
        // as it stood at that click.
        QObject::connect(&list, &ListBox::clicked, [this] { clickedAt.append(list.currentRow()); });
    }

    QPoint centreOf(int row) { return list.visualItemRect(list.item(row)).center(); }

    // Delivers the event straight to the viewport, where an item view takes its mouse input.
    // sendEvent returns after the event is handled, so a test can check the list on the next line.
    void mouse(QEvent::Type type, int row, Qt::MouseButtons buttons,
               Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        const QPointF at = centreOf(row);
        // A move is caused by no button, so the held ones appear just in buttons. A release is the
        // reverse: it names the left button, while callers pass NoButton as still held.
        const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
        QMouseEvent event(type, at, list.viewport()->mapToGlobal(at), button, buttons, modifiers);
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
    // One entry for the press on row 1 and one for the drag to row 4. A second report of row 4,
    // from the move or the release, would fail here.
    EXPECT_EQ(clickedAt, (QList<int>{1, 4}));
}

TEST_F(ListBoxTest, CtrlClickKeepsTheLineSelected)
{
    mouse(QEvent::MouseButtonPress, 2, Qt::LeftButton);
    mouse(QEvent::MouseButtonRelease, 2, Qt::NoButton);
    mouse(QEvent::MouseButtonPress, 2, Qt::LeftButton, Qt::ControlModifier);
    mouse(QEvent::MouseButtonRelease, 2, Qt::NoButton, Qt::ControlModifier);
    EXPECT_EQ(list.selectedItems().size(), 1);
    EXPECT_EQ(list.currentRow(), 2);
}

TEST_F(ListBoxTest, FillingTheListReportsNothing)
{
    list.clear();
    list.appendLine(u"x"_qs);
    // Row 0 becomes current through code, not the mouse.
    list.setCurrentRow(0);
    EXPECT_TRUE(clickedAt.isEmpty());
}
