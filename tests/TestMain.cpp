// The one main of every test program: a QCoreApplication for logic, a QApplication for windows.
#include "tests/Printers.h"

#include <gtest/gtest.h>

#ifdef QEM_CORE_TESTS
#include <QCoreApplication>
using App = QCoreApplication;
#else
#include <QApplication>
using App = QApplication;
#endif

int main(int argc, char** argv)
{
    // Discovery runs the binary without CTest's environment; windows need no display anyway.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    ::testing::InitGoogleTest(&argc, argv);
    App app(argc, argv);
    return RUN_ALL_TESTS();
}
