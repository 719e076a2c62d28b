// A main window set up for fetching: a fixed clock, its own temporary folder, timers that tick
// only when a test calls their handlers, and the busy or idle state read back as one text.
#pragma once

#include "tests/gui/FormFixture.h"

#include "platform/ScreenCursor.h"
#include "platform/SpinEdit.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QTimer>

class FetchFormTest : public FormTest {
protected:
    // A Tuesday of week 25.
    static QDateTime fetchMoment() { return QDateTime(QDate(2026, 6, 16), QTime(18, 0)); }

    static constexpr const char16_t* idleState =
        u"enabled: Button1 Button2 Button4 Button5 Button6 notebok; still at frame 0; cursor arrow";
    static constexpr const char16_t* busyState = u"enabled: Button3; animating; cursor hourglass";

    void SetUp() override
    {
        FormTest::SetUp();
        qem::setClockForTesting([] { return fetchMoment(); });
        ASSERT_TRUE(temp.isValid());
        qem::setTempFolderForTesting(temp.path());

        ASSERT_EQ(form->timer2->interval(), 1000);
        ASSERT_EQ(form->FlashTimer->interval(), 400);
        form->timer2->setInterval(aDay);
        form->FlashTimer->setInterval(aDay);
        form->TimeoutCheck->setChecked(false);
        form->ProgCheck->setChecked(false);
        form->FlashCheck->setChecked(false);
    }

    void TearDown() override
    {
        FormTest::TearDown();
        qem::setTempFolderForTesting({});
        qem::setScreenCursor(Qt::ArrowCursor);
    }

    // The tab selected and the day view run for it, on today's date.
    void selectTab(int tab)
    {
        form->notebok->setTabIndex(tab);
        ASSERT_EQ(form->notebok->tabIndex(), tab);
        form->SelectedDate = qem::dateText(qem::today());
        form->SelectedWeekday = qem::weekdayNumber(qem::today());
        form->notebokClick();
    }

    // What the busy state changes, read back; compare with idleState and busyState.
    QString windowState() const
    {
        QStringList enabled;
        for (QWidget* w : std::initializer_list<QWidget*>{
                 form->Button1, form->Button2, form->Button3, form->Button4, form->Button5,
                 form->Button6, form->notebok})
            if (w->isEnabled())
                enabled.append(w->objectName());
        const QString anim = form->Anim->animate() ? u"animating"_qs
                                                   : u"still at frame "_qs +
                                                         QString::number(form->Anim->frameIndex());
        const Qt::CursorShape cursor = qem::screenCursor();
        const QString shape = cursor == Qt::WaitCursor    ? u"hourglass"_qs
                              : cursor == Qt::ArrowCursor ? u"arrow"_qs
                                                          : QString::number(cursor);
        return u"enabled: "_qs + enabled.join(u' ') + u"; "_qs + anim + u"; cursor "_qs + shape;
    }

    QString status() const { return form->HeadLabel2->caption(); }
    QString countdown() const { return form->HeadLabel2->subCaption(); }

    static constexpr int aDay = 24 * 60 * 60 * 1000;
    QTemporaryDir temp;
};
