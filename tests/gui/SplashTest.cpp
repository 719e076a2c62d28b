// The splash window: its layout, the scheme colours read from QEM.ini, and the start-up wait.
#include "shell/Splash.h"
#include "platform/AppPaths.h"
#include "platform/DesktopColors.h"
#include "platform/ScreenPlacement.h"
#include "platform/SimplePanel.h"
#include "tests/Printers.h"
#include "tests/TableRows.h"

#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QLabel>
#include <QScreen>
#include <QTemporaryDir>
#include <QWindow>

#include <gtest/gtest.h>

#include <array>
#include <optional>

using namespace qem;
using namespace std::chrono_literals;

namespace {
// Gives each test a temporary folder that stands in for the executable's folder, so QEM.ini is
// either absent or exactly what the test wrote.
class SplashFolder : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A fatal failure in SetUp makes GoogleTest skip the test body, so no test runs against a
        // folder that could not be made.
        ASSERT_TRUE(dir.isValid());
        setExecutableFolderForTesting(dir.path());
    }
    // The folder setting outlives the fixture, while dir deletes its folder when the fixture is
    // destroyed, so the path has to be withdrawn first.
    void TearDown() override { setExecutableFolderForTesting({}); }

    void writeSettings(const char* bytes)
    {
        QFile file(dir.filePath(u"QEM.ini"_qs));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        // The file is opened without QIODevice::Text and takes the bytes as they are, so \xE4
        // stays one byte and \r\n stays as written. Writing stops at the first zero byte. The file
        // is flushed and closed when it goes out of scope, before the caller builds a window.
        file.write(bytes);
    }

    QTemporaryDir dir;
};

QColor rgb(int r, int g, int b)
{
    return QColor(r, g, b);
}
QColor desktop(SystemColor c)
{
    return resolveColor(ColorRef::system(c));
}
} // namespace

using SplashLayout = SplashFolder;

TEST_F(SplashLayout, BorderlessCentredPanelWithDoubleRaisedBevel)
{
    TForm2 splash;
    EXPECT_EQ(splash.size(), QSize(136, 79));
    EXPECT_TRUE(splash.windowFlags().testFlag(Qt::FramelessWindowHint));
    // The centre is taken from the full screen geometry, not from the available area without the
    // taskbar.
    EXPECT_EQ(splash.pos(),
              screenCentredPosition({136, 79}, QGuiApplication::primaryScreen()->geometry()));
    EXPECT_EQ(splash.LMDSimplePanel1->geometry(), QRect(0, 0, 136, 79));
    EXPECT_EQ(splash.LMDSimplePanel1->bevelStyle(), SimplePanel::BevelStyle::DoubleRaised);
}

struct LabelCase {
    const char* name;
    const char16_t* objectName;
    QPoint pos;
    int pixelSize;
    bool italic;
    const char16_t* caption;
};
class SplashLabel : public ::testing::TestWithParam<LabelCase> {};

TEST_P(SplashLabel, StandsWhereTheLayoutPutsIt)
{
    const auto& c = GetParam();
    TForm2 splash;
    // Labels are looked up by object name, so these names are part of what the layout must keep. A
    // missing one gives null, and the assertion below stops the test before it is used.
    const auto* label = splash.findChild<QLabel*>(QString::fromUtf16(c.objectName));
    ASSERT_TRUE(label);
    EXPECT_EQ(label->text(), QString::fromUtf16(c.caption));
    EXPECT_EQ(label->pos(), c.pos);
    EXPECT_EQ(label->font().family(), u"Arial"_qs);
    EXPECT_EQ(label->font().pixelSize(), c.pixelSize);
    EXPECT_TRUE(label->font().bold());
    EXPECT_EQ(label->font().italic(), c.italic);
    // The whole caption fits inside the bevel.
    EXPECT_TRUE(QRect(2, 2, 132, 75).contains(label->geometry())) << label->geometry().width();
}

INSTANTIATE_TEST_SUITE_P(
    Splash, SplashLabel,
    ::testing::Values(LabelCase{"name", u"LMDLabel1", {41, 5}, 27, true, u"QEM"},
                      LabelCase{"version", u"Label2", {41, 36}, 11, true, u"Versio 3.2"},
                      LabelCase{
                          "loading", u"LMDLabel2", {9, 56}, 11, false, u"Ladataan asetuksia..."}),
    qem::test::rowName);

// settings holds the raw bytes of QEM.ini. faceLightShadow is in the order face, light, shadow,
// which the structured binding in the test relies on.
struct SchemeCase {
    const char* name;
    const char* settings; // nullptr: no QEM.ini at all
    // The expected colours; none: the layout's, the desktop's button colours.
    std::optional<std::array<QColor, 3>> faceLightShadow;
};
class SplashColours : public SplashFolder, public ::testing::WithParamInterface<SchemeCase> {};

TEST_P(SplashColours, PaintsTheNamedSchemeOnly)
{
    const auto& c = GetParam();
    if (c.settings)
        writeSettings(c.settings);
    // A row without colours expects the three desktop colours, resolved at run time because they
    // depend on the machine.
    const auto [face, light, shadow] = c.faceLightShadow.value_or(
        std::array{desktop(SystemColor::ButtonFace), desktop(SystemColor::ButtonHighlight),
                   desktop(SystemColor::ButtonShadow)});
    TForm2 splash;
    splash.show();
    const QImage image = splash.grab().toImage();
    // The picture is left in the build folder for looking at. Its result is not checked, so a
    // failed save does not fail the test.
    image.save(QStringLiteral(QEM_BINARY_DIR "/splash-%1.png").arg(QString::fromLatin1(c.name)));

    const auto at = [&image](int x, int y) { return image.pixelColor(x, y).name(); };
    // The double bevel is two pixels deep, so both (0, 0) and (1, 1) are light. The window is 136
    // by 79, which makes (135, 78) its last pixel and (134, 77) the inner shadow ring.
    EXPECT_EQ(at(0, 0), light.name());
    EXPECT_EQ(at(1, 1), light.name());
    EXPECT_EQ(at(135, 78), shadow.name());
    EXPECT_EQ(at(134, 77), shadow.name());
    // This point is inside the bevel and left of the labels, which start at x = 9 and x = 41, so
    // only the face can show here.
    EXPECT_EQ(at(4, 40), face.name());
    // The border colour must follow the face in the fallback rows too, not only in the two
    // schemes.
    EXPECT_EQ(resolveColor(splash.LMDSimplePanel1->borderColor()).name(), face.name());
}

using Colours = std::array<QColor, 3>;

// Section and key are found whatever their case and with blanks around the equals sign, as the
// lila row shows, but the value must match exactly. Vihreä counts only with ä as the single byte
// E4. A small first letter, a plain a or the two UTF-8 bytes C3 A4 fall back to the desktop
// colours, just as a missing key or file does.
INSTANTIATE_TEST_SUITE_P(
    Splash, SplashColours,
    ::testing::Values(
        SchemeCase{"vihrea", "[Ulkoasu]\r\nVaritys=Vihre\xE4\r\n",
                   Colours{rgb(64, 128, 128), rgb(94, 174, 174), rgb(46, 92, 92)}},
        SchemeCase{"lila", "[Muut]\r\nStartTray=0\r\n[ulkoasu]\r\nvaritys = Lila\r\n",
                   Colours{rgb(128, 128, 192), rgb(171, 171, 214), rgb(84, 84, 171)}},
        SchemeCase{"normaali", "[Ulkoasu]\r\nVaritys=Normaali\r\n", std::nullopt},
        SchemeCase{"smallFirstLetter", "[Ulkoasu]\r\nVaritys=vihre\xE4\r\n", std::nullopt},
        SchemeCase{"plainA", "[Ulkoasu]\r\nVaritys=Vihrea\r\n", std::nullopt},
        SchemeCase{"utf8Bytes", "[Ulkoasu]\r\nVaritys=Vihre\xC3\xA4\r\n", std::nullopt},
        SchemeCase{"missingKey", "[Ulkoasu]\r\nMFPituus=719\r\n", std::nullopt},
        SchemeCase{"missingFile", nullptr, std::nullopt}),
    qem::test::rowName);

using SplashWait = SplashFolder;

TEST_F(SplashWait, IsExposedAndPaintedBeforeTheWait)
{
    writeSettings("[Ulkoasu]\r\nVaritys=Lila\r\n");
    // With a wait of 0 ms the window cannot become exposed merely because time passes, so
    // showSplashAndWait itself has to see to it. The setting outlives this test and is therefore
    // changed again right after the call.
    setSplashWaitForTesting(0ms);
    TForm2 splash;
    showSplashAndWait(splash);
    setSplashWaitForTesting(-1ms);

    EXPECT_TRUE(splash.isVisible());
    // A widget has no window handle until its native window exists, so this is asserted before the
    // handle is used.
    ASSERT_TRUE(splash.windowHandle());
    EXPECT_TRUE(splash.windowHandle()->isExposed());
    // This is the Lila face colour, which shows that the scheme was in place by the end of the
    // wait.
    EXPECT_EQ(splash.LMDSimplePanel1->color(), ColorRef::rgb(128, 128, 192));
}
