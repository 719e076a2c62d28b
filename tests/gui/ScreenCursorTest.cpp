// The application-wide cursor is one state: however often it is set, one default ends it.
#include "platform/ScreenCursor.h"

#include <QCursor>
#include <QGuiApplication>

#include <gtest/gtest.h>

using namespace qem;

TEST(ScreenCursor, OneDefaultEndsAnyNumberOfHourglasses)
{
    setScreenCursor(Qt::WaitCursor);
    setScreenCursor(Qt::WaitCursor);
    EXPECT_EQ(screenCursor(), Qt::WaitCursor);

    setScreenCursor(Qt::ArrowCursor);
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);

    // A second reset finds nothing to undo and stays at the default.
    setScreenCursor(Qt::ArrowCursor);
    EXPECT_EQ(screenCursor(), Qt::ArrowCursor);
}
