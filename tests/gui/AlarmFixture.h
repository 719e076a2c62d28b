// A main window with its alarm pop-up for one test: the clock is stopped and driven by hand,
// the sound, the program start and the pop-up's modal show are recorded instead of happening.
#pragma once

#include "alarms/AlarmBox.h"
#include "platform/ShellOpen.h"
#include "platform/SimpleLabel.h"
#include "platform/SpinEdit.h"
#include "platform/WavPlayer.h"
#include "tests/gui/FormFixture.h"

#include <QCheckBox>
#include <QTimer>

#include <functional>

class AlarmTest : public FormTest {
protected:
    void SetUp() override
    {
        FormTest::SetUp();
        // Ticks come only from the test, each at the time it sets.
        form->Timer1->stop();
        popup = std::make_unique<qem::TForm3>(*form);
        qem::WavPlayer::setPlayHookForTesting([this](const QString& file) { sounds << file; });
        qem::setShellOpenHookForTesting([this](const QString& file) { programs << file; });
        qem::TForm3::setModalShowHookForTesting([this](qem::TForm3& shown) {
            shows << shown.windowTitle();
            if (whileShown)
                whileShown(shown);
        });
    }

    void TearDown() override
    {
        qem::TForm3::setModalShowHookForTesting({});
        qem::setShellOpenHookForTesting({});
        qem::WavPlayer::setPlayHookForTesting({});
        popup.reset();
        FormTest::TearDown();
    }

    // One tick of the one-second clock at the given time.
    void tickAt(const QDateTime& when)
    {
        qem::setClockForTesting([when] { return when; });
        form->Timer1Timer();
    }

    void setOptions(bool sound, bool program, bool show)
    {
        form->ACheck1->setChecked(sound);
        form->ACheck2->setChecked(program);
        form->ACheck3->setChecked(show);
    }

    QStringList alarmLines() const { return form->AlarmList->lines(); }

    // 15 June 1998 was a Monday.
    static QDateTime monday(int h, int m, int s) { return {QDate(1998, 6, 15), QTime(h, m, s)}; }

    // An entry of channel TV1 with its title as information.
    static QString entry(const QString& time, const QString& day, const QString& title)
    {
        return time + u"\tTV1\t" + day + u'\t' + title + u'\t' + title + u" kertoo.";
    }

    // entry() from a table row's text "time|day|title".
    static QString fromRow(const QString& row)
    {
        const QStringList f = row.split(u'|');
        return entry(f[0], f[1], f[2]);
    }

    std::unique_ptr<qem::TForm3> popup;
    QStringList sounds;
    QStringList programs;
    QStringList shows; // the caption at each modal show
    std::function<void(qem::TForm3&)> whileShown;
};
