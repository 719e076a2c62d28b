// The start-up's choices about the main window: normal start or the tray by StartTray, the
// first showing centred or at the restored position, and a later copy bringing it forward.
#include "tests/TableRows.h"
#include "tests/gui/FormFixture.h"

#include "platform/TrayIcon.h"
#include "shell/MuutUnit.h"
#include "shell/Startup.h"

#include <QFile>
#include <QScreen>

using namespace qem;

namespace {

const QByteArray numbers = "[Ulkoasu]\r\nMFPituus=719\r\nMFKorkeus=434\r\nSplitter=184\r\n"
                           "[Weppi]\r\nTimeout=120\r\n[H\xE4lytys]\r\nEMin=0\r\n";

// A main window that has not been shown yet, in a folder of its own.
class StartupTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(folder.isValid());
        setExecutableFolderForTesting(folder.path());
        setErrorPresenter([this](const QString& text) { failures.append(text); });
        form = std::make_unique<TForm1>();
    }
    void TearDown() override
    {
        form.reset();
        setErrorPresenter({});
        setExecutableFolderForTesting({});
    }

    void writeSettings(const QByteArray& bytes) const
    {
        QFile file(settingsFilePath());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

    QTemporaryDir folder;
    QStringList failures;
    std::unique_ptr<TForm1> form;
};

struct TrayCase {
    const char* name;
    QByteArray muut; // the lines of [Muut]
    StartPlace place;
};
class StartPlaceTest : public StartupTest, public ::testing::WithParamInterface<TrayCase> {};

} // namespace

TEST_P(StartPlaceTest, OnlyStartTrayOneStartsHidden)
{
    // As on a desktop with a notification area, which this test machine has not.
    TrayIcon::setSystemTrayAvailableForTesting(true);
    writeSettings(numbers + "[Muut]\r\n" + GetParam().muut);
    EXPECT_EQ(startMainWindow(*form), GetParam().place);
    TrayIcon::setSystemTrayAvailableForTesting(std::nullopt);
    EXPECT_EQ(form->isVisible(), GetParam().place == StartPlace::Shown);
}

INSTANTIATE_TEST_SUITE_P(
    Start, StartPlaceTest,
    ::testing::Values(TrayCase{"one", "StartTray=1\r\n", StartPlace::Tray},
                      // The file's own blanks are no part of the value.
                      TrayCase{"oneWithBlanks", "StartTray =  1 \r\n", StartPlace::Tray},
                      TrayCase{"zero", "StartTray=0\r\n", StartPlace::Shown},
                      TrayCase{"missing", "SmallTray=1\r\n", StartPlace::Shown},
                      TrayCase{"blankBefore", "StartTray=\" 1\"\r\n", StartPlace::Shown},
                      TrayCase{"blankAfter", "StartTray='1 '\r\n", StartPlace::Shown},
                      TrayCase{"secondDigit", "StartTray=11\r\n", StartPlace::Shown}),
    qem::test::rowName);

TEST_F(StartupTest, FirstShowingIsCentredAndLaterOnesKeepThePlace)
{
    writeSettings(numbers + "[Ulkoasu]\r\nSavePos=0\r\nFormX=-4\r\nFormY=10\r\n");
    LoadSettings(*form);
    startMainWindow(*form);

    const QRect screen = form->screen()->geometry();
    // Centred at the outer size the settings store, the frame inside it.
    EXPECT_EQ(form->outerSize(), QSize(719, 434));
    EXPECT_EQ(form->pos(),
              screen.topLeft() + QPoint((screen.width() - 719) / 2, (screen.height() - 434) / 2));
    form->move(5, 6);
    form->hide();
    showAtFirstShowing(*form);
    EXPECT_EQ(form->pos(), QPoint(5, 6));
}

TEST_F(StartupTest, RestoredPositionWinsOverCentring)
{
    writeSettings(numbers + "[Ulkoasu]\r\nSavePos=1\r\nFormX=-4\r\nFormY=10\r\n");
    LoadSettings(*form);
    startMainWindow(*form);
    EXPECT_TRUE(failures.isEmpty()) << failures.join(u" | "_qs).toStdString();
    EXPECT_EQ(form->pos(), QPoint(-4, 10));
}

TEST_F(StartupTest, LaterCopyRestoresAMinimisedWindow)
{
    form->showMinimized();
    ASSERT_TRUE(form->isMinimized());
    bringForward(*form);
    EXPECT_FALSE(form->isMinimized());
    EXPECT_TRUE(form->isVisible());
}
