// The settings page: its design values, the check boxes that enable the file fields, the channel
// checks that show and hide tabs, and the WAV file field's hand-over to the player.
#include "tests/TableRows.h"
#include "tests/gui/FormFixture.h"

#include "platform/CheckListBox.h"
#include "platform/Errors.h"
#include "platform/FilenameEdit.h"
#include "platform/SpinEdit.h"
#include "platform/TabStrip.h"
#include "platform/WavPlayer.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFocusEvent>
#include <QGroupBox>
#include <QLineEdit>

using namespace qem;

TEST_F(FormTest, SettingsPageStartsWithItsDesignValues)
{
    for (QCheckBox* box : {form->ACheck1, form->ACheck2, form->ACheck3, form->ACheck4,
                           form->SmallCheck, form->TrayCheck, form->FormPosCheck, form->ProgCheck,
                           form->TimeoutCheck, form->FlashCheck})
        EXPECT_FALSE(box->isChecked()) << box->objectName().toStdString();
    // Both fields follow a check box, ACheck1 and ACheck2, so their disabled state has to agree
    // with the unticked boxes tested above.
    EXPECT_FALSE(form->WavFile->isEnabled());
    EXPECT_FALSE(form->ExeFile->isEnabled());
    EXPECT_EQ(form->WavFile->fileName(), QString());

    EXPECT_EQ(form->EMinuutit->minimum(), 0);
    EXPECT_EQ(form->EMinuutit->maximum(), 59);
    EXPECT_EQ(form->EMinuutit->value(), 0);
    EXPECT_EQ(form->KSekunnit->minimum(), 15);
    EXPECT_EQ(form->KSekunnit->maximum(), 300);
    EXPECT_EQ(form->KSekunnit->value(), 120);
    // A value outside the range moves to the nearer limit instead of being refused: 900 becomes
    // 300 in the field for 15 to 300, and -3 becomes 0 in the one for 0 to 59.
    form->KSekunnit->setValue(900);
    EXPECT_EQ(form->KSekunnit->value(), 300);
    form->EMinuutit->setValue(-3);
    EXPECT_EQ(form->EMinuutit->value(), 0);

    EXPECT_TRUE(form->ColorComb->isEditable());
    EXPECT_EQ(form->ColorComb->currentText(), u"Normaali"_qs);
    ASSERT_EQ(form->ColorComb->count(), 3);
    EXPECT_EQ(form->ColorComb->itemText(1), u"Vihreä"_qs);
    EXPECT_EQ(form->ColorComb->itemText(2), u"Lila"_qs);
    EXPECT_EQ(form->ProxyIP->text(), QString());
    EXPECT_EQ(form->ProxyPort->text(), QString());

    // The count is asserted, not just expected, because the next line dereferences item(13), the
    // last of the 14 rows.
    ASSERT_EQ(form->Valitutlist->count(), 14);
    EXPECT_EQ(form->Valitutlist->item(13)->text(), u"CNN"_qs);
    // Row 0 alone starts checked. The channel tests below build on this: their first toggles of
    // rows 0, 7 and 13 must each change a state to prove anything.
    for (int i = 0; i < 14; ++i)
        EXPECT_EQ(form->Valitutlist->isChecked(i), i == 0);
}

TEST_F(FormTest, SettingsGroupsStandWhereTheLayoutPutsThem)
{
    QStringList headings;
    QList<QRect> places;
    // Headings and places are filled in the same pass, so equal positions in the two lists belong
    // to the same group, and both comparisons depend on the order in which the groups are found.
    for (auto* group : form->LMDSimplePanel4->findChildren<QGroupBox*>()) {
        headings.append(group->title());
        places.append(group->geometry());
        EXPECT_TRUE(group->font().bold());
    }
    EXPECT_EQ(headings, (QStringList{u"Hälytys"_qs, u"Valitut kanavat"_qs, u"Muut asetukset"_qs,
                                     u"Tietojen haku"_qs}));
    EXPECT_EQ(places,
              (QList<QRect>{
                  {5, 5, 252, 148}, {264, 5, 217, 148}, {5, 160, 252, 121}, {264, 160, 217, 121}}));
    // Qt hands a parent's font down to its children, so the bold of a heading would spread to the
    // controls inside the group unless they have a font of their own.
    EXPECT_FALSE(form->ACheck1->font().bold()) << "controls keep the window's font";
}

// The check and field strings are component names for findComponent, which lets one test body
// serve both pairs of controls.
struct CheckFieldRow {
    const char* name;
    const char16_t* check;
    const char16_t* field;
};

class CheckEnablesFieldTest : public FormTest,
                              public ::testing::WithParamInterface<CheckFieldRow> {};

TEST_P(CheckEnablesFieldTest, WhenTheUserOrTheProgramSetsTheBox)
{
    auto* box = qobject_cast<QCheckBox*>(form->findComponent(GetParam().check));
    auto* field = qobject_cast<FilenameEdit*>(form->findComponent(GetParam().field));
    // A click emits both clicked and toggled, while the setChecked calls further down emit toggled
    // alone. Testing both routes shows that the field follows the state of the box and not merely
    // the mouse.
    box->click();
    EXPECT_TRUE(field->isEnabled());
    box->click();
    EXPECT_FALSE(field->isEnabled());
    // The settings load sets the box from code; the field follows all the same.
    box->setChecked(true);
    EXPECT_TRUE(field->isEnabled());
    box->setChecked(false);
    EXPECT_FALSE(field->isEnabled());
}

INSTANTIATE_TEST_SUITE_P(Settings, CheckEnablesFieldTest,
                         ::testing::Values(CheckFieldRow{"Sound", u"ACheck1", u"WavFile"},
                                           CheckFieldRow{"Program", u"ACheck2", u"ExeFile"}),
                         qem::test::rowName);

TEST_F(FormTest, TogglingAChannelCheckHidesAndShowsItsTabAtOnce)
{
    // The user's toggle reaches the list through the item's check state.
    form->Valitutlist->item(13)->setCheckState(Qt::Checked);
    EXPECT_TRUE(form->notebok->isTabVisible(13));
    // Toggling an item also makes its row the current one, even when the toggle does not come from
    // a selection in the list.
    EXPECT_EQ(form->Valitutlist->currentRow(), 13);

    form->Valitutlist->item(13)->setCheckState(Qt::Unchecked);
    EXPECT_FALSE(form->notebok->isTabVisible(13));
    EXPECT_EQ(form->notebok->tabIndex(), 13) << "hiding keeps the selection";

    // Row 0 takes the opposite path to row 13: it starts checked, so its tab is hidden first and
    // then brought back.
    form->Valitutlist->item(0)->setCheckState(Qt::Unchecked);
    EXPECT_FALSE(form->notebok->isTabVisible(0));
    EXPECT_EQ(form->Valitutlist->currentRow(), 0);
    form->Valitutlist->item(0)->setCheckState(Qt::Checked);
    EXPECT_TRUE(form->notebok->isTabVisible(0));
    EXPECT_TRUE(failures.isEmpty());
}

// setChecked changes the box without running the reaction to a user's toggle. Code that loads
// channels this way therefore has to set the visibility of the tabs itself.
TEST_F(FormTest, ChannelChecksSetFromCodeLeaveTheTabsAlone)
{
    form->Valitutlist->setChecked(0, false);
    form->Valitutlist->setChecked(7, true);
    EXPECT_FALSE(form->Valitutlist->isChecked(0));
    EXPECT_TRUE(form->Valitutlist->isChecked(7));
    EXPECT_TRUE(form->notebok->isTabVisible(0));
    // Row -1 means that no row is current, so neither call above has selected the channel it
    // changed.
    EXPECT_EQ(form->Valitutlist->currentRow(), -1);
    // A fifteenth channel does not exist.
    EXPECT_THROW(form->Valitutlist->setChecked(14, true), EListError);
}

// typed is the text put in the field, and handedOver is what both the player and the field must
// hold after the field is left.
struct WavNameRow {
    const char* name;
    const char16_t* typed;
    const char16_t* handedOver;
};

class WavFileExitTest : public FormTest, public ::testing::WithParamInterface<WavNameRow> {};

TEST_P(WavFileExitTest, LeavingTheFieldHandsTheNameToThePlayer)
{
    form->ACheck1->setChecked(true);
    // The player starts with a name that no row expects. Without it, the rows that expect an empty
    // name would pass even if nothing were handed over.
    form->WAVPlayer->setFileName(u"before.wav"_qs);
    form->WavFile->setFileName(QString::fromUtf16(GetParam().typed));

    // The event goes to the inner line edit, which is the widget that holds the keyboard focus.
    // sendEvent returns after the handlers have run, so the results can be checked at once.
    QFocusEvent leave(QEvent::FocusOut, Qt::TabFocusReason);
    QApplication::sendEvent(form->WavFile->lineEdit(), &leave);

    const QString expected = QString::fromUtf16(GetParam().handedOver);
    EXPECT_EQ(form->WAVPlayer->fileName(), expected);
    // The field is rewritten too, so the user sees the name without its quotes.
    EXPECT_EQ(form->WavFile->fileName(), expected);
}

// A quote at either end costs the name one character at both ends: the nine characters of
// "ding.wav with only a leading quote become the seven of ding.wa, and a lone quote becomes an
// empty name. The last row shows that the file need not exist for its name to be handed over.
INSTANTIATE_TEST_SUITE_P(
    Settings, WavFileExitTest,
    ::testing::Values(WavNameRow{"Plain", u"/home/user/herätys.wav", u"/home/user/herätys.wav"},
                      WavNameRow{"Quoted", u"\"/home/user/my sounds/ding.wav\"",
                                 u"/home/user/my sounds/ding.wav"},
                      WavNameRow{"QuoteAtOneEndStillLosesBothEnds", u"\"ding.wav", u"ding.wa"},
                      WavNameRow{"LoneQuote", u"\"", u""}, WavNameRow{"Empty", u"", u""},
                      WavNameRow{"NoSuchFile", u"/no/such/file.wav", u"/no/such/file.wav"}),
    qem::test::rowName);

TEST_F(FormTest, AnotherWindowTakingTheFocusIsNoLeavingOfTheField)
{
    // Setting the name from code hands nothing over either, or the player would no longer be empty
    // at the end.
    form->WavFile->setFileName(u"\"x.wav\""_qs);
    QFocusEvent away(QEvent::FocusOut, Qt::ActiveWindowFocusReason);
    QApplication::sendEvent(form->WavFile->lineEdit(), &away);
    EXPECT_EQ(form->WAVPlayer->fileName(), QString());
}

TEST_F(FormTest, BrowseDialogsHaveTheirTitleAndFilter)
{
    // The hook captures this list by reference and is set through a static function, so it has to
    // be cleared before the test returns and the list is gone.
    QStringList asked;
    FilenameEdit::setBrowseHookForTesting(
        [&](const QString& title, const QString& filter, const QString&) {
            asked << title << filter;
            return u"/sounds/chosen.wav"_qs;
        });
    form->WavFile->browse();
    form->ExeFile->browse();
    FilenameEdit::setBrowseHookForTesting({});

    // Each browse call adds two entries, title then filter, so the list also shows that the
    // dialogs were asked for in the order WavFile, ExeFile.
    EXPECT_EQ(asked, (QStringList{u"Selaa tiedostoja"_qs, u"Wav äänet (*.wav)"_qs,
                                  u"Selaa tiedostoja"_qs, u"Ohjelmat  (*.exe)"_qs}));
    EXPECT_EQ(form->WavFile->fileName(), u"/sounds/chosen.wav"_qs);
}

TEST_F(FormTest, ANameChosenByBrowsingReachesThePlayerWhenTheFieldIsLeft)
{
    // A disabled widget cannot take or lose the focus, so the box has to enable the field first.
    form->ACheck1->setChecked(true);
    // Qt moves the keyboard focus only within the active window. This test relies on a real change
    // of focus where the earlier ones send the event themselves.
    QApplication::setActiveWindow(form.get());
    FilenameEdit::setBrowseHookForTesting(
        [](const QString&, const QString&, const QString&) { return u"\"/sounds/a.wav\""_qs; });
    form->WavFile->browse();
    FilenameEdit::setBrowseHookForTesting({});
    // Moving to another field of the same window is what counts as leaving. The quotes returned by
    // the hook are removed only at this point, on the same path as a typed name.
    form->ProxyIP->setFocus(Qt::MouseFocusReason);
    QApplication::processEvents();
    EXPECT_EQ(form->WAVPlayer->fileName(), u"/sounds/a.wav"_qs);
    EXPECT_EQ(form->WavFile->fileName(), u"/sounds/a.wav"_qs);
}

TEST(FileFilter, PairsBecomeQtFilters)
{
    // The input is a row of text and pattern pairs divided by bars. A text that already shows its
    // pattern is kept, while Kaikki with *.* gets the pattern added in brackets. Several pairs are
    // joined by two semicolons, the separator Qt expects, and empty input gives an empty filter.
    EXPECT_EQ(qtFileFilter(u"Wav äänet (*.wav)|*.wav"), u"Wav äänet (*.wav)"_qs);
    EXPECT_EQ(qtFileFilter(u"Kaikki|*.*"), u"Kaikki (*.*)"_qs);
    EXPECT_EQ(qtFileFilter(u"Ohjelmat  (*.exe)|*.exe|Kaikki|*"),
              u"Ohjelmat  (*.exe);;Kaikki (*)"_qs);
    EXPECT_EQ(qtFileFilter(u""), QString());
}
