// QEM.ini and QEM.ALS loaded into the main window and saved from it: the keys and their value
// forms, the order of the save, the skipped keys, the failed load and the files that cannot be
// written.
#include "tests/TableRows.h"
#include "tests/gui/FormFixture.h"

#include "platform/CheckListBox.h"
#include "platform/Cp1252.h"
#include "platform/FilenameEdit.h"
#include "platform/IniFile.h"
#include "platform/SpinEdit.h"
#include "platform/TabStrip.h"
#include "shell/MuutUnit.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QSplitter>

#include <optional>

using namespace qem;

namespace {

// Reads prepared settings files whose bytes go through a load into the main window and back out
// through a save. Tests build a file, load it, change controls, save, and then compare either
// single keys or the whole file byte for byte. The parameter tables cover flags, channel strings,
// number ranges and numbers that fail to load. What a load could not read matters to the following
// save, so the order load, change, save carries the meaning of most tests. Errors from both steps
// are gathered in the fixture's failures list.
QByteArray fixture(const char* name)
{
    QFile file(QStringLiteral(QEM_FIXTURES "/settings/") + QString::fromLatin1(name));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The main window's flag boxes by key, in the order the load reads them.
struct FlagKey {
    const char* name;
    const char16_t* section;
    const char16_t* key;
    // A pointer to member lets the table be built before any window exists; each test applies it
    // to its own form.
    QCheckBox* TForm1::*box;
};
// The file holds these names in code page 1252, so a test encodes section and key before writing
// them.
const FlagKey flagKeys[] = {
    {"SavePos", u"Ulkoasu", u"SavePos", &TForm1::FormPosCheck},
    {"AutoKat", u"Weppi", u"AutoKat", &TForm1::TimeoutCheck},
    {"Aani", u"Hälytys", u"Ääni", &TForm1::ACheck1},
    {"Exe", u"Hälytys", u"Exe", &TForm1::ACheck2},
    {"Dialog", u"Hälytys", u"Dialog", &TForm1::ACheck3},
    {"TopMost", u"Hälytys", u"TopMost", &TForm1::ACheck4},
    {"SmallTray", u"Muut", u"SmallTray", &TForm1::SmallCheck},
    {"Flashi", u"Weppi", u"Flashi", &TForm1::FlashCheck},
    {"StartTray", u"Muut", u"StartTray", &TForm1::TrayCheck},
    {"ShowProgress", u"Weppi", u"ShowProgress", &TForm1::ProgCheck},
};

// Lines added at the top of a section: the reader takes the first of a key's lines.
using ExtraLines = QList<std::pair<QByteArray, QByteArray>>;

// A settings file with the numbers every load needs, so a test of something else meets no
// failed number, and the extra lines in their sections.
QByteArray settingsFile(const ExtraLines& extra = {})
{
    // Size and split are those of the design window. SavePos is missing and counts as off, so
    // FormX and FormY are not needed.
    const std::pair<QByteArray, QByteArray> base[] = {
        {"Kanavat", ""},
        {"Weppi", "Timeout=120\r\n"},
        {"Ulkoasu", "MFPituus=719\r\nMFKorkeus=434\r\nSplitter=184\r\n"},
        {"H\xE4lytys", "EMin=0\r\n"},
        {"Muut", ""},
    };
    QByteArray file;
    for (const auto& [section, lines] : base) {
        file += '[' + section + "]\r\n";
        // Extra lines go in ahead of the base lines, so EMin=75 is read and the base EMin=0 after
        // it is ignored. The section must match one of the five names byte for byte, or its lines
        // are left out.
        for (const auto& [extraSection, extraLines] : extra)
            if (extraSection == section)
                file += extraLines;
        file += lines;
    }
    return file;
}

// One digit for each channel, the first channel leftmost, in the same form as the stored channel
// string.
QString channelChecks(const CheckListBox& list)
{
    QString checks;
    for (int i = 0; i < list.count(); ++i)
        checks += list.isChecked(i) ? u'1' : u'0';
    return checks;
}

// The same form for the tabs, kept apart from the checks because a short channel string makes the
// two differ.
QString visibleTabs(const TabStrip& tabs)
{
    QString visible;
    for (int i = 0; i < tabs.count(); ++i)
        visible += tabs.isTabVisible(i) ? u'1' : u'0';
    return visible;
}

class SettingsFileTest : public FormTest {
protected:
    QString iniPath() const { return settingsFilePath(); }
    QString alarmPath() const { return alarmListFilePath(); }

    static void write(const QString& path, const QByteArray& bytes)
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(bytes);
    }
    static QByteArray read(const QString& path)
    {
        // A missing file and an empty one both give no bytes, so a test that must tell them apart
        // also asks whether the file exists.
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    QString stored(QStringView section, QStringView key) const
    {
        // Opens the file anew at each call, so the value comes from the disk and not from the
        // window.
        return IniFile(iniPath()).readString(section, key);
    }

    void load(const QByteArray& settings)
    {
        // The whole file is replaced, but the form stays: a second load in one test starts from
        // the window as the first one left it.
        write(iniPath(), settings);
        LoadSettings(*form);
    }
    // Saves as the end of the program does: a failure goes to the default handler.
    void save()
    {
        // An error thrown by the save ends up in failures, where the tests read its message, and
        // does not end the test.
        runGuarded([this] { form->h(); });
    }
};

} // namespace

TEST_F(SettingsFileTest, LoadReadsEveryKeyIntoItsControl)
{
    // The list has to be there before the load, which reads both files. Its three lines end in CR
    // LF, LF and CR alone; each of these ends a line, and the last one adds no empty line.
    write(alarmPath(), "20:00\tTV1\tMaanantai\tUutiset\tTietoa\r\n"
                       "21:30\tMTV3\tTiistai\tP\xE4\xE4ohjelma\t\n"
                       "22:00\tTV2\tKeskiviikko\tLoppu\tx\r");
    load(fixture("full.ini"));

    EXPECT_TRUE(failures.isEmpty()) << failures.join(u" | "_qs).toStdString();
    EXPECT_EQ(channelChecks(*form->Valitutlist), u"11110000000000"_qs);
    EXPECT_EQ(visibleTabs(*form->notebok), u"11110000000000"_qs);
    EXPECT_EQ(form->ProxyIP->text(), u"127.0.0.1"_qs);
    EXPECT_EQ(form->ProxyPort->text(), u"8642"_qs);
    EXPECT_EQ(form->KSekunnit->value(), 45);
    EXPECT_EQ(form->ColorComb->currentText(), u"Vihreä"_qs);
    // The left edge of -4 shows that a negative position is taken as it is and not moved onto the
    // screen.
    EXPECT_EQ(form->frameGeometry(), QRect(-4, 10, 650, 400)) << "the outer size, frame included";
    // The split is read after pending events, when the resized window has been laid out.
    QApplication::processEvents();
    EXPECT_EQ(form->Splitter->sizes().value(0), 120);
    EXPECT_EQ(form->WavFile->fileName(), u"C:\\Äänet\\herätys.wav"_qs);
    EXPECT_EQ(form->ExeFile->fileName(), u"C:\\Ohjelmat\\tv.exe"_qs);
    EXPECT_EQ(form->EMinuutit->value(), 7);
    // The boxes' own handlers ran: each file field is enabled with its box.
    EXPECT_TRUE(form->WavFile->isEnabled());
    EXPECT_FALSE(form->ExeFile->isEnabled());
    EXPECT_EQ(form->AlarmList->lines(), (QStringList{u"20:00\tTV1\tMaanantai\tUutiset\tTietoa"_qs,
                                                     u"21:30\tMTV3\tTiistai\tPääohjelma\t"_qs,
                                                     u"22:00\tTV2\tKeskiviikko\tLoppu\tx"_qs}));
}

TEST_F(SettingsFileTest, SaveWritesEachKeyInPlaceAndKeepsEveryOtherLine)
{
    load(fixture("full.ini"));
    save();
    EXPECT_TRUE(failures.isEmpty()) << failures.join(u" | "_qs).toStdString();
    // Comparing all bytes also catches a moved key, a changed line end or a lost line that reading
    // single keys would miss.
    EXPECT_EQ(read(iniPath()), fixture("full-saved.ini"));
}

// A file deleted while the program runs is made anew: its keys in the order of the save, each
// section where its first key was written, the names in code page 1252.
TEST_F(SettingsFileTest, SaveIntoADeletedFileWritesItsKeysInOrder)
{
    load(settingsFile());
    form->ColorComb->setEditText(u"Vihreä"_qs);
    form->WavFile->setFileName(u"C:\\ääni.wav"_qs);
    form->EMinuutit->setValue(12);
    // Deleted after the load, so none of the lines in the new file can come from the old one.
    ASSERT_TRUE(QFile::remove(iniPath()));

    // The loaded file had no channel string, so the checks keep their design state, first channel
    // on and thirteen off, and are saved like that.
    save();
    EXPECT_TRUE(failures.isEmpty()) << failures.join(u" | "_qs).toStdString();
    // Without FormPosCheck and TimeoutCheck there is no FormX, FormY nor Timeout.
    EXPECT_EQ(read(iniPath()), QByteArray("[Kanavat]\r\n"
                                          "Kayt\xF6ss\xE4=10000000000000\r\n"
                                          "[Weppi]\r\n"
                                          "ProxyIP=\r\n"
                                          "ProxyPort=\r\n"
                                          "Flashi=0\r\n"
                                          "ShowProgress=0\r\n"
                                          "AutoKat=0\r\n"
                                          "[Ulkoasu]\r\n"
                                          "Varitys=Vihre\xE4\r\n"
                                          "MFPituus=719\r\n"
                                          "MFKorkeus=434\r\n"
                                          "Splitter=184\r\n"
                                          "SavePos=0\r\n"
                                          "[H\xE4lytys]\r\n"
                                          "\xC4\xE4ni=0\r\n"
                                          "\xC4\xE4niFile=C:\\\xE4\xE4ni.wav\r\n"
                                          "Exe=0\r\n"
                                          "ExeFile=\r\n"
                                          "Dialog=0\r\n"
                                          "TopMost=0\r\n"
                                          "EMin=12\r\n"
                                          "[Muut]\r\n"
                                          "SmallTray=0\r\n"
                                          "StartTray=0\r\n"));
    EXPECT_EQ(read(alarmPath()), QByteArray()) << "an empty alarm list is an empty file";
    // read() gives no bytes for a missing file as well, so the existence of the empty file is
    // checked separately.
    EXPECT_TRUE(QFile::exists(alarmPath()));
}

class FlagKeyTest : public SettingsFileTest, public ::testing::WithParamInterface<FlagKey> {};

// Each flag key reaches its own box and no other, and back.
TEST_P(FlagKeyTest, LoadsIntoItsOwnBoxAndSavesFromIt)
{
    const FlagKey& flag = GetParam();
    // Names are compared by content; the address of a literal is no reliable identity.
    auto isThisOne = [&flag](const FlagKey& other) { return qstrcmp(other.name, flag.name) == 0; };
    // Just one flag is set and the other nine are missing from the file. In the SavePos row the
    // load also wants the two position keys, which are not there, so failures are not looked at in
    // this test.
    load(settingsFile({{encodeCp1252(QStringView(flag.section)),
                        encodeCp1252(QStringView(flag.key)) + "=1\r\n"}}));
    for (const FlagKey& other : flagKeys)
        EXPECT_EQ((form.get()->*other.box)->isChecked(), isThisOne(other)) << other.name;

    // All ten flags are written, the unset ones as 0, although the loaded file held only one of
    // them.
    save();
    for (const FlagKey& other : flagKeys)
        EXPECT_EQ(stored(other.section, other.key), isThisOne(other) ? u"1"_qs : u"0"_qs)
            << other.name;
}

INSTANTIATE_TEST_SUITE_P(Settings, FlagKeyTest, ::testing::ValuesIn(flagKeys), qem::test::rowName);

struct FlagValue {
    const char* name;
    QByteArray line; // the line under [Weppi], or none
    bool checked;
};
class FlagValueTest : public SettingsFileTest, public ::testing::WithParamInterface<FlagValue> {};

TEST_P(FlagValueTest, OnlyTheValueOneChecks)
{
    // The box starts in the opposite state, so a load that passed over the key would be noticed,
    // even where the key is missing.
    form->FlashCheck->setChecked(!GetParam().checked);
    load(settingsFile({{"Weppi", GetParam().line}}));
    EXPECT_EQ(form->FlashCheck->isChecked(), GetParam().checked);
}

// Blanks around a value and the quotes that enclose it are dropped before the comparison, but a
// blank inside the quotes belongs to the value. So 1 in quotes checks the box, while a quoted
// blank and 1 does not.
INSTANTIATE_TEST_SUITE_P(
    Settings, FlagValueTest,
    ::testing::Values(FlagValue{"one", "Flashi=1\r\n", true},
                      FlagValue{"oneWithBlanks", "Flashi =  1  \r\n", true},
                      FlagValue{"oneInQuotes", "Flashi=\"1\"\r\n", true},
                      FlagValue{"zero", "Flashi=0\r\n", false},
                      FlagValue{"empty", "Flashi=\r\n", false}, FlagValue{"missing", "", false},
                      FlagValue{"word", "Flashi=kyll\xE4\r\n", false},
                      FlagValue{"otherDigit", "Flashi=2\r\n", false},
                      FlagValue{"twoDigits", "Flashi=11\r\n", false},
                      FlagValue{"quotedBlankBefore", "Flashi=\" 1\"\r\n", false}),
    qem::test::rowName);

// Checks, visible tabs and the saved string are separate columns because a short string changes
// the checks it covers but can leave all the tabs showing.
struct ChannelCase {
    const char* name;
    QByteArray line; // under [Kanavat], or none
    const char16_t* checks;
    const char16_t* tabs;
    const char16_t* saved;
};
class ChannelStringTest : public SettingsFileTest,
                          public ::testing::WithParamInterface<ChannelCase> {};

TEST_P(ChannelStringTest, SetsChecksAndTabsAndSavesFourteen)
{
    const ChannelCase& c = GetParam();
    load(settingsFile({{"Kanavat", c.line}}));
    EXPECT_TRUE(failures.isEmpty()) << failures.join(u" | "_qs).toStdString();
    EXPECT_EQ(channelChecks(*form->Valitutlist), QString::fromUtf16(c.checks));
    EXPECT_EQ(visibleTabs(*form->notebok), QString::fromUtf16(c.tabs));
    save();
    EXPECT_EQ(stored(u"Kanavat", u"Kaytössä"), QString::fromUtf16(c.saved));
}

// The design state is the first channel checked and all fourteen tabs visible. After 1111 the
// other ten channels stay unchecked, yet their tabs stay visible. In the row with other characters
// only the 1 in the fourteenth place counts; letters, blanks, 2 and 9 act like 0. The last row
// spells the key with other capitals, Ö and Ä among them, and is still found. Each save writes
// fourteen digits.
INSTANTIATE_TEST_SUITE_P(
    Settings, ChannelStringTest,
    ::testing::Values(ChannelCase{"fourInUse", "Kayt\xF6ss\xE4=11110000000000\r\n",
                                  u"11110000000000", u"11110000000000", u"11110000000000"},
                      // Past a short string the channels keep their design state.
                      ChannelCase{"fourOnly", "Kayt\xF6ss\xE4=1111\r\n", u"11110000000000",
                                  u"11111111111111", u"11110000000000"},
                      ChannelCase{"empty", "Kayt\xF6ss\xE4=\r\n", u"10000000000000",
                                  u"11111111111111", u"10000000000000"},
                      ChannelCase{"missing", "", u"10000000000000", u"11111111111111",
                                  u"10000000000000"},
                      ChannelCase{"otherCharactersAreZero", "Kayt\xF6ss\xE4=0x2 9y00000001\r\n",
                                  u"00000000000001", u"00000000000001", u"00000000000001"},
                      ChannelCase{"allFourteen", "kayt\xD6SS\xC4=11111111111111\r\n",
                                  u"11111111111111", u"11111111111111", u"11111111111111"}),
    qem::test::rowName);

struct ClampCase {
    const char* name;
    QByteArray section;
    QByteArray lines;
    // Names the spin edit that takes the number, so one test body serves both ranges.
    SpinEdit* TForm1::*spin;
    int loaded;
    const char16_t* key;
};
class ClampTest : public SettingsFileTest, public ::testing::WithParamInterface<ClampCase> {};

TEST_P(ClampTest, NumberIsBroughtIntoTheRangeAndSavedSo)
{
    const ClampCase& c = GetParam();
    load(settingsFile({{c.section, c.lines}}));
    EXPECT_EQ((form.get()->*c.spin)->value(), c.loaded);
    save();
    // The table holds the section as file bytes, while the reader wants text, so it is decoded
    // first.
    EXPECT_EQ(stored(decodeCp1252(c.section), QStringView(c.key)), QString::number(c.loaded));
}

// The seconds run from 15 to 300 and the minutes from 0 to 59: 5 becomes 15, 900 becomes 300, 75
// becomes 59 and -3 becomes 0. A leading plus sign is read as part of the number. The timeout rows
// set AutoKat because without it the save would leave the file's Timeout alone.
INSTANTIATE_TEST_SUITE_P(
    Settings, ClampTest,
    ::testing::Values(
        ClampCase{"timeoutBelow", "Weppi", "AutoKat=1\r\nTimeout=5\r\n", &TForm1::KSekunnit, 15,
                  u"Timeout"},
        ClampCase{"timeoutAbove", "Weppi", "AutoKat=1\r\nTimeout=900\r\n", &TForm1::KSekunnit, 300,
                  u"Timeout"},
        ClampCase{"timeoutInside", "Weppi", "AutoKat=1\r\nTimeout=+77\r\n", &TForm1::KSekunnit, 77,
                  u"Timeout"},
        ClampCase{"minutesAbove", "H\xE4lytys", "EMin=75\r\n", &TForm1::EMinuutit, 59, u"EMin"},
        ClampCase{"minutesBelow", "H\xE4lytys", "EMin=-3\r\n", &TForm1::EMinuutit, 0, u"EMin"}),
    qem::test::rowName);

TEST_F(SettingsFileTest, SavedPositionIsReadOnlyWithSavePosAndKeptWithoutIt)
{
    const QPoint before = form->pos();
    // The file does hold a position, so an unmoved window shows that SavePos=0 keeps it from being
    // used.
    load(settingsFile({{"Ulkoasu", "SavePos=0\r\nFormX=-4\r\nFormY=10\r\n"}}));
    EXPECT_EQ(form->pos(), before);
    form->move(30, 40);
    save();
    // The window now stands at 30, 40, but the file keeps its old numbers as long as SavePos is
    // off.
    EXPECT_EQ(stored(u"Ulkoasu", u"FormX"), u"-4"_qs);
    EXPECT_EQ(stored(u"Ulkoasu", u"FormY"), u"10"_qs);

    // Same numbers with SavePos on: they now move the window, and the next save replaces them.
    load(settingsFile({{"Ulkoasu", "SavePos=1\r\nFormX=-4\r\nFormY=10\r\n"}}));
    EXPECT_EQ(form->pos(), QPoint(-4, 10));
    form->move(30, 40);
    save();
    EXPECT_EQ(stored(u"Ulkoasu", u"FormX"), u"30"_qs);
    EXPECT_EQ(stored(u"Ulkoasu", u"FormY"), u"40"_qs);
}

TEST_F(SettingsFileTest, TimeoutIsLoadedAlwaysAndSavedOnlyWithAutoKat)
{
    load(settingsFile({{"Weppi", "AutoKat=0\r\nTimeout=200\r\n"}}));
    EXPECT_EQ(form->KSekunnit->value(), 200);
    form->KSekunnit->setValue(60);
    save();
    // The window shows 60, but with AutoKat off the save passes over the key and the loaded 200
    // remains.
    EXPECT_EQ(stored(u"Weppi", u"Timeout"), u"200"_qs);

    form->TimeoutCheck->setChecked(true);
    save();
    EXPECT_EQ(stored(u"Weppi", u"Timeout"), u"60"_qs);
}

TEST_F(SettingsFileTest, EmptiedSpinEditsSaveTheirLowestValue)
{
    load(settingsFile({{"Weppi", "AutoKat=1\r\nTimeout=200\r\n"}, {"H\xE4lytys", "EMin=30\r\n"}}));
    // Emptying the inner line edit leaves the field without a number, as a user can. The save must
    // then write the bottom of the range and not the 200 or 30 loaded before.
    form->KSekunnit->findChild<QLineEdit*>()->clear();
    form->EMinuutit->findChild<QLineEdit*>()->clear();
    save();
    EXPECT_EQ(stored(u"Weppi", u"Timeout"), u"15"_qs);
    EXPECT_EQ(stored(u"Hälytys", u"EMin"), u"0"_qs);
}

TEST_F(SettingsFileTest, SplitOfAWindowNeverShownIsSavedAsLoaded)
{
    // A run that stayed in the tray never lays the day view out.
    form.reset();
    // The fixture's window is gone by now, so this one is loaded and saved by direct calls; the
    // load and save helpers work on form.
    TForm1 hidden;
    write(iniPath(), settingsFile({{"Ulkoasu", "Splitter=250\r\n"}}));
    LoadSettings(hidden);
    // With no layout there are no pane sizes to ask for, so the split has to come from the loaded
    // number.
    SaveSettings(hidden);
    EXPECT_EQ(stored(u"Ulkoasu", u"Splitter"), u"250"_qs);
}

// What the load could not read stays in the file as it was; the rest loads and saves as usual.
TEST_F(SettingsFileTest, FailedStepsAreShownAndTheirSettingsLeftToTheFile)
{
    ASSERT_TRUE(QDir(folder.path()).mkdir(u"QEM.ALS"_qs)); // exists, cannot be read
    // Five things fail here: a width that is no number, a missing height, a channel string of
    // fifteen digits, a timeout with a letter in it, and the alarm list. Good values stand between
    // them to show that the load goes on.
    const QByteArray settings = "[Ulkoasu]\r\nMFPituus=abc\r\nSplitter=150\r\n"
                                "[Kanavat]\r\nKayt\xF6ss\xE4=011111111111111\r\n"
                                "[Weppi]\r\nAutoKat=1\r\nTimeout=12x\r\nProxyPort=3128\r\n"
                                "[H\xE4lytys]\r\nEMin=9\r\n";
    load(settings);

    // The messages come in the order of the load's steps, not of the file, and a missing number is
    // reported as empty text. The fifteenth digit has index 14, one past the last channel.
    EXPECT_EQ(failures, (QStringList{u"'abc' is not a valid integer value."_qs,
                                     u"'' is not a valid integer value."_qs, // MFKorkeus
                                     u"List index out of bounds (14)"_qs,
                                     u"'12x' is not a valid integer value."_qs,
                                     u"Cannot open file "_qs + alarmPath() + u'.'}));
    // The steps after each failure ran; the channel string up to the channels that exist.
    EXPECT_EQ(form->Splitter->sizes().value(0), 150);
    EXPECT_EQ(channelChecks(*form->Valitutlist), u"01111111111111"_qs);
    EXPECT_EQ(form->EMinuutit->value(), 9);
    EXPECT_EQ(form->ProxyPort->text(), u"3128"_qs);
    // Width and height both failed, so the window keeps the size it was designed with.
    EXPECT_EQ(form->outerSize(), TForm1::designSize);
    EXPECT_EQ(form->KSekunnit->value(), 120);

    // Emptied so that the check after the save sees only what the save itself reports.
    failures.clear();
    form->setOuterSize({600, 300});
    // Each setting that failed to load is changed in the window, so a save that wrote it by
    // mistake would show up in the file.
    form->Valitutlist->setChecked(0, true);
    form->KSekunnit->setValue(30);
    form->AlarmList->appendLine(u"never stored"_qs);
    form->EMinuutit->setValue(4);
    save();
    EXPECT_TRUE(failures.isEmpty()) << failures.join(u" | "_qs).toStdString();
    EXPECT_EQ(stored(u"Ulkoasu", u"MFPituus"), u"abc"_qs);
    EXPECT_EQ(stored(u"Ulkoasu", u"MFKorkeus"), u"300"_qs)
        << "a missing key takes the value in use";
    // All fifteen digits are still there; writing the checks back would have cut the string to
    // fourteen.
    EXPECT_EQ(stored(u"Kanavat", u"Kaytössä"), u"011111111111111"_qs);
    EXPECT_EQ(stored(u"Weppi", u"Timeout"), u"12x"_qs);
    EXPECT_TRUE(QFileInfo(alarmPath()).isDir());
    // The others took the window's values.
    EXPECT_EQ(stored(u"Hälytys", u"EMin"), u"4"_qs);
    EXPECT_EQ(stored(u"Weppi", u"AutoKat"), u"1"_qs);
}

// A number the load could not read: one the file holds stays as it is, one missing from it is
// added at the end of its section with the value in use, so the next start finds it.
struct NumberCase {
    const char* name;
    QByteArray section;
    QByteArray key;
    // No value and an empty value are different cases: without one the line is left out, with an
    // empty one the file holds the key and nothing after the equals sign.
    std::optional<QByteArray> stored; // none: the key is missing
    // A plain function pointer is enough, since the lambdas in the rows capture nothing.
    void (*use)(TForm1&);             // sets the value in use
    std::optional<QByteArray> saved;  // the key's value after the save; none: still missing
    bool failsToLoad;
};
// GoogleTest finds this by the type of its argument and prints the row's name; it has to stay in
// the namespace of NumberCase.
void PrintTo(const NumberCase& c, std::ostream* os)
{
    *os << c.name;
}

class FailedNumberTest : public SettingsFileTest, public ::testing::WithParamInterface<NumberCase> {
protected:
    // Every key the save writes, the position and the timeout read, so only the row's key
    // changes its place.
    static QByteArray fileWith(const NumberCase& c)
    {
        const std::pair<QByteArray, QByteArray> sections[] = {
            {"Kanavat", "Kayt\xF6ss\xE4=10000000000000\r\n"},
            {"Weppi", "ProxyIP=\r\nProxyPort=\r\nFlashi=0\r\nShowProgress=0\r\nAutoKat=1\r\n"
                      "Timeout=120\r\n"},
            {"Ulkoasu", "Varitys=Normaali\r\nMFPituus=719\r\nMFKorkeus=434\r\nSplitter=184\r\n"
                        "SavePos=1\r\nFormX=10\r\nFormY=20\r\n"},
            {"H\xE4lytys", "\xC4\xE4ni=0\r\n\xC4\xE4niFile=\r\nExe=0\r\nExeFile=\r\nDialog=0\r\n"
                           "TopMost=0\r\nEMin=0\r\n"},
            {"Muut", "SmallTray=0\r\nStartTray=0\r\n"},
        };
        QByteArray file;
        for (const auto& [section, lines] : sections) {
            file += '[' + section + "]\r\n";
            // Splitting at the line feed leaves the carriage return on each line, so adding the
            // line feed back restores the CR LF.
            for (const QByteArray& line : lines.split('\n')) {
                if (line.isEmpty())
                    continue;
                // The equals sign is part of the comparison, so that one key cannot match a longer
                // one, as Exe would match ExeFile.
                if (section == c.section && line.startsWith(QByteArray(c.key + '='))) {
                    // With no stored value nothing is added, and the key is missing from its
                    // section.
                    if (c.stored)
                        file += c.key + '=' + *c.stored + "\r\n";
                } else {
                    file += line + '\n';
                }
            }
        }
        return file;
    }

    // The lines of one section, without their line ends.
    static QList<QByteArray> sectionLines(const QByteArray& file, const QByteArray& section)
    {
        QList<QByteArray> lines;
        bool inSection = false;
        for (const QByteArray& line : file.split('\n')) {
            // The carriage return has to go first, or a section heading would never equal the name
            // in brackets.
            const QByteArray text = line.endsWith('\r') ? line.chopped(1) : line;
            // Each heading decides anew whether the lines after it count, so the next section's
            // heading ends the collection.
            if (text.startsWith('['))
                inSection = text == QByteArray('[' + section + ']');
            else if (inSection && !text.isEmpty())
                lines.append(text);
        }
        return lines;
    }

    // Gives the key's place within its section, or -1 where it is missing; the test needs the
    // place as well as the value.
    static qsizetype keyLine(const QList<QByteArray>& lines, const QByteArray& key)
    {
        for (qsizetype i = 0; i < lines.size(); ++i)
            if (lines[i].startsWith(QByteArray(key + '=')))
                return i;
        return -1;
    }
};

TEST_P(FailedNumberTest, PresentKeyIsKeptAndMissingKeyGetsTheValueInUse)
{
    const NumberCase& c = GetParam();
    const QByteArray before = fileWith(c);
    load(before);
    // Only the row's own key may fail, as fileWith supplies all the others with valid values.
    EXPECT_EQ(failures.size(), c.failsToLoad ? 1 : 0) << failures.join(u" | "_qs).toStdString();
    failures.clear();
    // Changed after the load, so the file's value and the value in use differ and the save shows
    // which one it took.
    c.use(*form);
    save();
    EXPECT_TRUE(failures.isEmpty()) << failures.join(u" | "_qs).toStdString();

    const QList<QByteArray> lines = sectionLines(read(iniPath()), c.section);
    const qsizetype at = keyLine(lines, c.key);
    if (!c.saved) {
        // value() gives an empty line for an index out of range, so the message can be built even
        // when at is -1.
        EXPECT_EQ(at, -1) << "written: " << lines.value(at).toStdString();
        return;
    }
    ASSERT_GE(at, 0) << "not written";
    EXPECT_EQ(lines[at], QByteArray(c.key + '=' + *c.saved));
    const qsizetype was = keyLine(sectionLines(before, c.section), c.key);
    // Ulkoasu has seven keys. Without MFPituus six are left, and after the save it stands last, at
    // index 6; where it was present it stays at index 1.
    EXPECT_EQ(at, was < 0 ? lines.size() - 1 : was) << "a missing key goes to the section's end";
}

// Three groups of rows. A missing key fails to load and is added with the value in use, except for
// Timeout without AutoKat. A key with text that is no number, or with none, fails as well but
// keeps its text. A valid number loads without a failure and is replaced by the save.
INSTANTIATE_TEST_SUITE_P(
    Settings, FailedNumberTest,
    ::testing::Values(NumberCase{"widthMissing", "Ulkoasu", "MFPituus", std::nullopt,
                                 [](TForm1& f) {
                                     // The height is passed on as it is, so only the width differs
                                     // from the loaded size.
                                     f.setOuterSize({640, f.outerSize().height()});
                                 },
                                 "640", true},
                      NumberCase{"heightMissing", "Ulkoasu", "MFKorkeus", std::nullopt,
                                 [](TForm1& f) {
                                     f.setOuterSize({f.outerSize().width(), 300});
                                 },
                                 "300", true},
                      NumberCase{"splitMissing", "Ulkoasu", "Splitter", std::nullopt,
                                 [](TForm1&) {}, "184", true},
                      NumberCase{"leftEdgeMissing", "Ulkoasu", "FormX", std::nullopt,
                                 [](TForm1& f) { f.move(30, f.y()); }, "30", true},
                      NumberCase{"topEdgeMissing", "Ulkoasu", "FormY", std::nullopt,
                                 [](TForm1& f) { f.move(f.x(), 40); }, "40", true},
                      NumberCase{"timeoutMissing", "Weppi", "Timeout", std::nullopt,
                                 [](TForm1& f) { f.KSekunnit->setValue(60); }, "60", true},
                      NumberCase{"minutesMissing", "H\xE4lytys", "EMin", std::nullopt,
                                 [](TForm1& f) { f.EMinuutit->setValue(12); }, "12", true},
                      // Without AutoKat the save writes no Timeout at all.
                      NumberCase{"timeoutMissingWithoutAutoKat", "Weppi", "Timeout", std::nullopt,
                                 [](TForm1& f) { f.TimeoutCheck->setChecked(false); }, std::nullopt,
                                 true},
                      NumberCase{"widthNotANumber", "Ulkoasu", "MFPituus", "abc",
                                 [](TForm1& f) {
                                     f.setOuterSize({640, f.outerSize().height()});
                                 },
                                 "abc", true},
                      NumberCase{"widthEmpty", "Ulkoasu", "MFPituus", "",
                                 [](TForm1& f) {
                                     f.setOuterSize({640, f.outerSize().height()});
                                 },
                                 "", true},
                      NumberCase{"minutesNotANumber", "H\xE4lytys", "EMin", "5x",
                                 [](TForm1& f) { f.EMinuutit->setValue(12); }, "5x", true},
                      NumberCase{"widthNumber", "Ulkoasu", "MFPituus", "700",
                                 [](TForm1& f) {
                                     // The same change as in the rows that fail, but here 700 was
                                     // read, so the save may replace it with 640.
                                     f.setOuterSize({640, f.outerSize().height()});
                                 },
                                 "640", false},
                      NumberCase{"minutesNumber", "H\xE4lytys", "EMin", "7",
                                 [](TForm1& f) { f.EMinuutit->setValue(12); }, "12", false}),
    qem::test::rowName);

TEST_F(SettingsFileTest, FailedLoadOfOneRunDoesNotCarryIntoTheNext)
{
    load(settingsFile({{"Ulkoasu", "MFPituus=abc\r\n"}}));
    // The second load reads the width without trouble and must drop the note that it failed
    // before. Were the note kept, the save would leave 719 in the file.
    load(settingsFile());
    form->setOuterSize({600, 300});
    // The first load reported its failure, which is of no interest to the save.
    failures.clear();
    save();
    EXPECT_EQ(stored(u"Ulkoasu", u"MFPituus"), u"600"_qs);
}

TEST_F(SettingsFileTest, AlarmListIsSavedAsCp1252LinesEndingInCrLf)
{
    load(settingsFile());
    EXPECT_EQ(form->AlarmList->count(), 0) << "no QEM.ALS: an empty list";
    form->AlarmList->appendLine(u"20:00\tTV1\tMaanantai\tUutiset\tTietoa"_qs);
    form->AlarmList->appendLine(u"21:30\tMTV3\tTiistai\tPääohjelma\t"_qs);
    save();
    // The last line gets its line end too, and the tab before an empty last field is kept, so a
    // line always has the same number of fields.
    EXPECT_EQ(read(alarmPath()), QByteArray("20:00\tTV1\tMaanantai\tUutiset\tTietoa\r\n"
                                            "21:30\tMTV3\tTiistai\tP\xE4\xE4ohjelma\t\r\n"));
}

// The first key that cannot be written ends the save: no further key, no alarm list.
// A read-only file is refused whoever runs the program, root included.
TEST_F(SettingsFileTest, ReadOnlySettingsFileEndsTheSaveAtItsFirstKey)
{
    load(settingsFile());
    const QByteArray loaded = read(iniPath());
    // Write permission is taken away only after the load, so the file could be prepared as usual.
    ASSERT_TRUE(
        QFile::setPermissions(iniPath(), QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));
    // Gives the save a value that differs from the file, so an unchanged file means that nothing
    // was written.
    form->EMinuutit->setValue(33);
    save();
    // One message only: the save stops at the first key and does not report each of the others.
    EXPECT_EQ(failures, QStringList{u"Unable to write to "_qs + iniPath() + u'.'});
    EXPECT_EQ(read(iniPath()), loaded);
    EXPECT_FALSE(QFile::permissions(iniPath()) &
                 (QFile::WriteOwner | QFile::WriteGroup | QFile::WriteOther))
        << "the file stays read-only";
    // The alarm list is written after the keys, so a save that ended among them has not created
    // it.
    EXPECT_FALSE(QFile::exists(alarmPath()));
}

TEST_F(SettingsFileTest, MissingFolderFailsWithTheSettingsFileName)
{
    load(settingsFile());
    // The path is taken down before the folder goes, to be compared with the one in the message.
    const QString gone = iniPath();
    ASSERT_TRUE(QDir(folder.path()).removeRecursively());
    save();
    // A single failure again, and it names the settings file, not the alarm list that would have
    // followed.
    EXPECT_EQ(failures, QStringList{u"Unable to write to "_qs + gone + u'.'});
}

TEST_F(SettingsFileTest, UncreatableAlarmListFailsAfterTheKeysAreWritten)
{
    load(settingsFile());
    form->EMinuutit->setValue(33);
    // A folder in the place of the file cannot be opened for writing. It is made after the load,
    // which would otherwise have failed on it and left the alarm list out of the save.
    ASSERT_TRUE(QDir(folder.path()).mkdir(u"QEM.ALS"_qs));
    save();
    EXPECT_EQ(failures, QStringList{u"Cannot create file "_qs + alarmPath() + u'.'});
    // The key was changed before the save and has arrived in the file, so a failed alarm list
    // takes back none of the settings.
    EXPECT_EQ(stored(u"Hälytys", u"EMin"), u"33"_qs);
}
