// A main window built for one test: a temporary executable folder with tiedot/, failures of the
// default handler captured, and every test hook put back afterwards.
#pragma once

#include "platform/AppPaths.h"
#include "platform/CheckListBox.h"
#include "platform/Clock.h"
#include "platform/CoolMenu.h"
#include "platform/ExplorerButton.h"
#include "platform/FilenameEdit.h"
#include "platform/GifAnimator.h"
#include "platform/Guard.h"
#include "platform/HeadLabel.h"
#include "platform/LineList.h"
#include "platform/ListBox.h"
#include "platform/PopupMenus.h"
#include "platform/SimplePanel.h"
#include "platform/TabStrip.h"
#include "platform/TextFile.h"
#include "shell/Main.h"
#include "tests/Printers.h"

#include <QApplication>
#include <QDir>
#include <QMouseEvent>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

// GoogleTest finds PrintTo by the argument's namespace, so the overloads must stand in Qt's own,
// which has a name only if Qt was built with one. Without them a failed comparison would print raw
// bytes.
QT_BEGIN_NAMESPACE
inline void PrintTo(const QSize& s, std::ostream* os)
{
    *os << s.width() << 'x' << s.height();
}
inline void PrintTo(const QPoint& p, std::ostream* os)
{
    *os << '(' << p.x() << ", " << p.y() << ')';
}
// Position first, then size: QRect(128, 1, 719, 24) prints as "128,1 719x24".
inline void PrintTo(const QRect& r, std::ostream* os)
{
    *os << r.x() << ',' << r.y() << ' ' << r.width() << 'x' << r.height();
}
QT_END_NAMESPACE

class FormTest : public ::testing::Test {
protected:
    // The folder and the error presenter are set before the window is built, so that its
    // construction and showing already use them. The events are then processed once, so that tests
    // meet a window that has been shown and laid out.
    void SetUp() override
    {
        ASSERT_TRUE(folder.isValid());
        ASSERT_TRUE(QDir(folder.path()).mkdir(u"tiedot"_qs));
        qem::setExecutableFolderForTesting(folder.path());
        qem::setErrorPresenter([this](const QString& text) { failures.append(text); });
        form = std::make_unique<qem::TForm1>();
        form->show();
        QApplication::processEvents();
    }

    void TearDown() override
    {
        // The window goes first, while the hooks still stand, so a failure during its destruction
        // still lands in this fixture. The hooks are global and the presenter holds this, so
        // leaving one set would reach into the next test.
        form.reset();
        qem::setErrorPresenter({});
        qem::setExecutableFolderForTesting({});
        qem::setClockForTesting({});
        qem::setPopupMenuHookForTesting({});
        qem::FilenameEdit::setBrowseHookForTesting({});
    }

    QString dayFilePath(const QString& name) const { return folder.path() + u"/tiedot/"_qs + name; }

    // Writes the lines as the program stores them: CP1252, CR LF.
    void writeDayFile(const QString& name, const QStringList& lines) const
    {
        qem::writeFileAtomically(dayFilePath(name), qem::joinLinesCrLf(lines));
    }

    // A left click as the mouse gives it.
    static void click(QWidget* target, QPoint at)
    {
        // sendEvent delivers at once, so the handlers have run when click() returns. The release
        // names the left button as its cause but no button as still held, as Qt reports it.
        const QPointF local(at);
        const QPointF global(target->mapToGlobal(at));
        QMouseEvent press(QEvent::MouseButtonPress, local, global, Qt::LeftButton, Qt::LeftButton,
                          Qt::NoModifier);
        QApplication::sendEvent(target, &press);
        QMouseEvent release(QEvent::MouseButtonRelease, local, global, Qt::LeftButton, Qt::NoButton,
                            Qt::NoModifier);
        QApplication::sendEvent(target, &release);
    }

    // Members are destroyed in reverse order, so the folder outlives the window.
    QTemporaryDir folder;
    QStringList failures;
    std::unique_ptr<qem::TForm1> form;
};
