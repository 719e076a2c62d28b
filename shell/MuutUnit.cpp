// Loading and saving the settings and the alarm list, and the week's past days in the day menu.
#include "shell/MuutUnit.h"

#include "platform/AppPaths.h"
#include "platform/CheckListBox.h"
#include "platform/Clock.h"
#include "platform/Cp1252.h"
#include "platform/Errors.h"
#include "platform/FilenameEdit.h"
#include "platform/Guard.h"
#include "platform/IniFile.h"
#include "platform/ListBox.h"
#include "platform/SpinEdit.h"
#include "platform/TabStrip.h"
#include "platform/Text.h"
#include "platform/TextFile.h"
#include "schedule/ChannelTable.h"
#include "shell/Main.h"
#include "shell/WeekCalendar.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>
#include <QLineEdit>
#include <QSplitter>

#include <functional>

namespace qem {
namespace {

// Carries the settings between the settings file and the window's controls. LoadSettings reads
// through SettingsLoad, whose steps report a failure, add the setting's name to the form's
// settingsNotLoaded and let the load continue. SaveSettings writes through SettingsSave, which
// passes over the names in that list, so a value that could not be read is not replaced by
// whatever the control happens to show. The load therefore has to come before the save, and both
// sides must build the names with settingName. DisablePastDays works apart from the file, on the
// day menu alone.
constexpr QStringView kanavat = u"Kanavat";
constexpr QStringView weppi = u"Weppi";
constexpr QStringView ulkoasu = u"Ulkoasu";
constexpr QStringView halytys = u"Hälytys";
constexpr QStringView muut = u"Muut";

// Finds the menu action by the object name in the table row. The cast gives null when no action
// has that name, and the callers use the result without a test, so each row they pass must name an
// existing QAction.
QAction* dayItem(const TForm1& form, int dayMenuRow)
{
    return qobject_cast<QAction*>(
        form.findComponent(QString::fromUtf16(dayMenuItems[dayMenuRow].name)));
}

void checkTodaysDayItem(TForm1& form)
{
    // The items are one radio group: checking today's clears the design's Monday.
    dayItem(form, dayMenuItemOfWeekday(weekdayNumber(today())))->setChecked(true);
}

// Reads the recorded position, not the splitter's current sizes, which the splitter may have
// fitted to its height. A loaded position is thus saved back unchanged. A property that was never
// set reads as 0.
int splitPosition(const QSplitter& splitter)
{
    return splitter.property(TForm1::splitPositionProperty).toInt();
}

// Splits the present total: with panes of 100 and 200, position 120 gives 120 and 180. Position
// 400 gives 400 and 1, since the lower pane is asked for at least 1, and a negative position
// counts as 0.
void setSplitPosition(QSplitter& splitter, int position)
{
    int total = 0;
    for (int size : splitter.sizes())
        total += size;
    const int upper = qMax(0, position);
    // The lower pane takes the rest; the splitter fits both into its height when it is laid out.
    splitter.setSizes({upper, qMax(1, total - upper)});
    // Records the wanted position, before any fitting, for splitPosition to return at the save.
    splitter.setProperty(TForm1::splitPositionProperty, upper);
}

// Character i stands for channel i: "1" in use, anything else not. Characters past the channel
// table fail with the list's index error, after the ones before them have been applied.
void applyChannelString(TForm1& form, QStringView channels)
{
    // Sets the list's check and the channel's tab together, so the two agree: "101" turns channels
    // 0 and 2 on and channel 1 off. A string shorter than the table leaves the remaining channels
    // as they were.
    for (qsizetype i = 0; i < channels.size(); ++i) {
        const bool inUse = channels[i] == u'1';
        form.Valitutlist->setChecked(int(i), inUse);
        form.notebok->setTabVisible(int(i), inUse);
    }
}

// The reverse of applyChannelString: exactly channelCount characters in channel order, read from
// the checks and not from the tabs.
QString channelString(const CheckListBox& channels)
{
    QString text;
    for (int i = 0; i < channelCount; ++i)
        text += channels.isChecked(i) ? u'1' : u'0';
    return text;
}

QStringList readAlarmListFile()
{
    return splitLines(decodeCp1252(readFileBytes(alarmListFilePath())));
}

// One load: reads the file key by key and keeps going past a step that fails.
class SettingsLoad {
public:
    explicit SettingsLoad(TForm1& form)
        : form_(form)
        , file_(settingsFilePath())
    {
    }

    QString text(QStringView section, QStringView key) const
    {
        return file_.readString(section, key);
    }
    // Only the exact text "1" counts as on; an empty or any other text is off. Reading a flag is
    // not a step, so it adds no name to settingsNotLoaded.
    bool flag(QStringView section, QStringView key) const { return text(section, key) == u"1"; }

    void number(QStringView section, QStringView key, const std::function<void(int)>& apply)
    {
        // Reading and converting both happen inside the step, so text that is no number fails
        // before apply is called and the control keeps its value.
        step(settingName(section, key), [&] { apply(strToInt(text(section, key))); });
    }

    // Runs one step; its failure is shown and the setting is left to the file at the save.
    void step(const QString& setting, const std::function<void()>& run)
    {
        try {
            run();
        } catch (const Exception&) {
            // Has to run inside the catch block, where the exception being handled is still
            // current. Exceptions of types other than Exception pass through and end the load.
            handleCurrentException();
            form_.settingsNotLoaded.append(setting);
        }
    }

private:
    TForm1& form_;
    IniFile file_;
};

// One save: writes key by key, passing over the settings the load could not read that the file
// holds; a key missing from the file has no stored value to keep, so it gets the value in use.
class SettingsSave {
public:
    explicit SettingsSave(const TForm1& form)
        : form_(form)
        , file_(settingsFilePath())
    {
    }

    // Matches by the whole name, so the load and the save must form it alike, for example
    // "Ulkoasu/FormX".
    bool loaded(const QString& setting) const { return !form_.settingsNotLoaded.contains(setting); }

    void text(QStringView section, QStringView key, const QString& value) const
    {
        if (loaded(settingName(section, key)) || !file_.valueExists(section, key))
            file_.writeString(section, key, value);
    }
    void flag(QStringView section, QStringView key, const QCheckBox& box) const
    {
        text(section, key, box.isChecked() ? u"1"_qs : u"0"_qs);
    }
    void number(QStringView section, QStringView key, int value) const
    {
        text(section, key, QString::number(value));
    }

private:
    const TForm1& form_;
    IniFile file_;
};

} // namespace

QString settingName(QStringView section, QStringView key)
{
    return section.toString() + u'/' + key.toString();
}

void LoadSettings(TForm1& form)
{
    // Names left from an earlier load would keep the save from writing settings that have now been
    // read well.
    form.settingsNotLoaded.clear();
    SettingsLoad load(form);

    checkTodaysDayItem(form);
    form.ColorComb->setEditText(load.text(ulkoasu, u"Varitys"));
    // Stored sizes are outer sizes, whoever wrote them.
    load.number(ulkoasu, u"MFPituus", [&](int width) {
        // Width and height are separate steps, each keeping the other dimension, so one bad number
        // does not cost the other.
        form.setOuterSize({width, form.outerSize().height()});
    });
    load.number(ulkoasu, u"MFKorkeus", [&](int height) {
        form.setOuterSize({form.outerSize().width(), height});
    });
    form.FormPosCheck->setChecked(load.flag(ulkoasu, u"SavePos"));
    // With the box off the window is not moved here, and showAtFirstShowing centres a window that
    // nothing has moved.
    if (form.FormPosCheck->isChecked()) {
        load.number(ulkoasu, u"FormX", [&](int left) { form.move(left, form.y()); });
        load.number(ulkoasu, u"FormY", [&](int top) { form.move(form.x(), top); });
    }
    load.number(ulkoasu, u"Splitter",
                [&](int position) { setSplitPosition(*form.Splitter, position); });
    // One step covers the whole string: if it is too long, the channels already set stay set, but
    // the save leaves the stored string alone.
    load.step(settingName(kanavat, u"Kaytössä"),
              [&] { applyChannelString(form, load.text(kanavat, u"Kaytössä")); });
    form.TimeoutCheck->setChecked(load.flag(weppi, u"AutoKat"));
    load.number(weppi, u"Timeout", [&](int seconds) { form.KSekunnit->setValue(seconds); });
    form.ACheck1->setChecked(load.flag(halytys, u"Ääni"));
    // The name is set as stored; FormCreate calls WavFileExit after the load to strip quotes and
    // pass it to the player.
    form.WavFile->setFileName(load.text(halytys, u"ÄäniFile"));
    form.ACheck2->setChecked(load.flag(halytys, u"Exe"));
    form.ExeFile->setFileName(load.text(halytys, u"ExeFile"));
    form.ACheck3->setChecked(load.flag(halytys, u"Dialog"));
    form.ACheck4->setChecked(load.flag(halytys, u"TopMost"));
    load.number(halytys, u"EMin", [&](int minutes) { form.EMinuutit->setValue(minutes); });
    // A missing file is no failure: the list stays as it is and the save may create the file.
    if (QFileInfo::exists(alarmListFilePath())) {
        load.step(alarmListSetting.toString(), [&] {
            // Read completely before the list is cleared, so a failed read leaves the present
            // entries in place.
            const QStringList entries = readAlarmListFile();
            form.AlarmList->clear();
            form.AlarmList->addItems(entries);
        });
    }
    form.SmallCheck->setChecked(load.flag(muut, u"SmallTray"));
    form.FlashCheck->setChecked(load.flag(weppi, u"Flashi"));
    form.TrayCheck->setChecked(load.flag(muut, u"StartTray"));
    form.ProgCheck->setChecked(load.flag(weppi, u"ShowProgress"));
    form.ProxyIP->setText(load.text(weppi, u"ProxyIP"));
    form.ProxyPort->setText(load.text(weppi, u"ProxyPort"));
}

void SaveSettings(TForm1& form)
{
    const SettingsSave save(form);

    save.text(kanavat, u"Kaytössä", channelString(*form.Valitutlist));
    save.text(weppi, u"ProxyIP", form.ProxyIP->text());
    save.text(weppi, u"ProxyPort", form.ProxyPort->text());
    save.text(ulkoasu, u"Varitys", form.ColorComb->currentText());
    save.number(ulkoasu, u"MFPituus", form.outerSize().width());
    save.number(ulkoasu, u"MFKorkeus", form.outerSize().height());
    save.number(ulkoasu, u"Splitter", splitPosition(*form.Splitter));
    save.flag(halytys, u"Ääni", *form.ACheck1);
    save.text(halytys, u"ÄäniFile", form.WavFile->fileName());
    save.flag(halytys, u"Exe", *form.ACheck2);
    save.flag(weppi, u"Flashi", *form.FlashCheck);
    save.text(halytys, u"ExeFile", form.ExeFile->fileName());
    save.flag(halytys, u"Dialog", *form.ACheck3);
    save.flag(halytys, u"TopMost", *form.ACheck4);
    save.flag(muut, u"SmallTray", *form.SmallCheck);
    save.flag(muut, u"StartTray", *form.TrayCheck);
    if (form.FormPosCheck->isChecked()) {
        save.number(ulkoasu, u"FormX", form.outerPos().x());
        save.number(ulkoasu, u"FormY", form.outerPos().y());
    }
    save.flag(ulkoasu, u"SavePos", *form.FormPosCheck);
    save.flag(weppi, u"ShowProgress", *form.ProgCheck);
    save.flag(weppi, u"AutoKat", *form.TimeoutCheck);
    if (form.TimeoutCheck->isChecked())
        save.number(weppi, u"Timeout", form.KSekunnit->value());
    save.number(halytys, u"EMin", form.EMinuutit->value());
    if (save.loaded(alarmListSetting.toString()))
        writeFileAtomically(alarmListFilePath(), joinLinesCrLf(form.AlarmList->lines()));
}

// Disables that many rows from the top of the menu table: on a Wednesday, the two for Monday and
// Tuesday. Nothing here enables a row again.
void DisablePastDays(TForm1& form)
{
    const int past = pastDayItemCount(weekdayNumber(today()));
    for (int row = 0; row < past; ++row)
        dayItem(form, row)->setEnabled(false);
}

} // namespace qem
