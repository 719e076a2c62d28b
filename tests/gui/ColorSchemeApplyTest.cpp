// The colour schemes on the windows: every target of a scheme, what keeps its layout colours,
// the chooser's exact names as the user picks, steps and types them, the alarm pop-up and the
// credits window, and Normaali following the desktop's colours.
#include "tests/TableRows.h"
#include "tests/gui/FormFixture.h"

#include "platform/DesktopColors.h"
#include "platform/MarsCaption.h"
#include "platform/PagePrinter.h"
#include "platform/SecretPanel.h"
#include "platform/SimplePanel.h"
#include "platform/SpinEdit.h"
#include "shell/ColorSchemeApply.h"
#include "shell/ColorSchemes.h"
#include "shell/Unit5.h"

#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>

using namespace qem;

namespace {

using qem::test::PrintTo;

// The four colours of a scheme as plain values. A scheme may refer to a desktop colour instead of
// a fixed one, so these hold for the palette in force when they were resolved.
struct Resolved {
    QColor light, face, shadow, window;
};

Resolved resolved(const ColorScheme& s)
{
    return {resolveColor(s.light), resolveColor(s.face), resolveColor(s.shadow),
            resolveColor(s.window)};
}

// The name has to be an exact scheme name, since the result is used without a check.
ColorScheme scheme(const char16_t* name)
{
    return *colorSchemeNamed(QStringView(name));
}

// Lists and text fields paint their background with the Base colour of the palette.
QColor background(const QWidget& w)
{
    return w.palette().color(QPalette::Base);
}

// Works the colour chooser the way a user does, by picking an item or typing a name, and leaves it
// to the tests to look at the windows.
class ColorSchemeTest : public FormTest {
protected:
    // As the user picks an item from the chooser's list.
    void pick(const char16_t* name)
    {
        const int index = form->ColorComb->findText(QString::fromUtf16(name));
        // A failed assertion leaves this helper but not the test that called it.
        ASSERT_GE(index, 0);
        form->ColorComb->setCurrentIndex(index);
        // Setting the index alone does not emit activated(), the signal Qt sends when the user
        // picks an item.
        emit form->ColorComb->activated(index);
    }

    // Adds to the text already in the field, so callers clear it first. After each letter the
    // colour of HeadLabel2 is noted, which shows at which letter a scheme took effect.
    void type(const QString& text)
    {
        QLineEdit* edit = form->ColorComb->lineEdit();
        // Typing goes to the field with the keyboard focus, where completion would act.
        form->activateWindow();
        edit->setFocus();
        for (QChar c : text) {
            // Qt's key codes for letters are those of the capitals, while the text carries the
            // letter as typed.
            QKeyEvent press(QEvent::KeyPress, c.toUpper().unicode(), Qt::NoModifier, QString(c));
            QApplication::sendEvent(edit, &press);
            afterEachLetter.append(form->HeadLabel2->startColor());
        }
    }

    // One colour for each letter typed, collected over the whole test.
    QList<QColor> afterEachLetter;
};

// One change of scheme. The two names must differ, or a target that is never coloured could pass.
struct SchemeRow {
    const char* name;
    const char16_t* before; // applied first, so every target has to change
    const char16_t* scheme;
};
class SchemeTargets : public ColorSchemeTest, public ::testing::WithParamInterface<SchemeRow> {};

TEST_P(SchemeTargets, EveryTargetTakesItsColour)
{
    pick(GetParam().before);
    pick(GetParam().scheme);
    const ColorScheme s = scheme(GetParam().scheme);
    const Resolved c = resolved(s);

    // The panels are compared with the scheme's own colour references and not with resolved
    // values. A panel has to keep the reference, or it could not follow the desktop under
    // Normaali.
    for (int n = 1; n <= 13; ++n) {
        auto* panel = qobject_cast<SimplePanel*>(
            form->findComponent(QString(u"LMDSimplePanel"_qs + QString::number(n))));
        ASSERT_NE(panel, nullptr) << n;
        EXPECT_EQ(panel->color(), s.face) << "panel " << n;
        EXPECT_EQ(panel->borderColor(), s.face) << "panel " << n;
        EXPECT_EQ(panel->lightColor(), s.light) << "panel " << n;
        EXPECT_EQ(panel->shadowColor(), s.shadow) << "panel " << n;
    }
    EXPECT_EQ(form->notebok->color(), c.face);
    EXPECT_EQ(form->notebok->frameHighlightColor(), c.light);
    EXPECT_EQ(form->notebok->frameShadowColor(), c.shadow);
    EXPECT_EQ(form->notebok->backgroundColor(), c.face);
    EXPECT_EQ(form->CoolMenu1->menuBarColor(), c.face);
    // One end of the menu's side bar is black whatever the scheme; the other end takes the face
    // colour.
    EXPECT_EQ(form->CoolMenu1->sideBarFrom(), QColor(Qt::black));
    EXPECT_EQ(form->CoolMenu1->sideBarTo(), c.face);
    EXPECT_EQ(form->CoolMenu1->itemColor(), c.face);
    EXPECT_EQ(form->Cap->activeEndColor(), s.face);
    EXPECT_EQ(form->Printer->color(), c.face) << "the area around the preview page";
    EXPECT_EQ(form->HeadLabel1->startColor(), c.shadow);
    EXPECT_EQ(form->HeadLabel2->startColor(), c.shadow);
    int present = 0;
    // Names without a control on the form are passed over. The lower limit of 13 after the loop
    // keeps the test from passing when few or none are found.
    for (const QString& name : windowColorControls()) {
        if (auto* control = qobject_cast<QWidget*>(form->findComponent(name))) {
            ++present;
            EXPECT_EQ(background(*control), c.window) << name.toStdString();
        }
    }
    EXPECT_GE(present, 13) << "the lists and fields of the pages built so far";
    // The control holds a field of its own, so colouring the outside alone would leave the visible
    // text area unchanged.
    EXPECT_EQ(background(*form->WavFile->lineEdit()), c.window) << "the field inside";
}

// The last row goes back to Normaali and shows that fixed colours give way again to references to
// the desktop's.
INSTANTIATE_TEST_SUITE_P(ColorScheme, SchemeTargets,
                         ::testing::Values(SchemeRow{"vihrea", u"Normaali", u"Vihreä"},
                                           SchemeRow{"lila", u"Vihreä", u"Lila"},
                                           SchemeRow{"lilaBackToNormaali", u"Lila", u"Normaali"}),
                         qem::test::rowName);

// Looks at the drawn pixels instead of the properties, so it also catches a colour that is stored
// but not painted.
TEST_F(ColorSchemeTest, VihreaAsTheUserSeesIt)
{
    form->HeadLabel1->setCaption(u"TV1"_qs);
    form->Ohjelmat->addItem(u"12:00 Uutiset"_qs);
    pick(u"Vihreä");

    const QImage strip = form->HeadLabel1->grab().toImage();
    // The point lies at the far right near the top edge, away from the caption at the left.
    EXPECT_EQ(strip.pixelColor(strip.width() - 2, 1), QColor(46, 92, 92));
    // Looks for a pure white pixel in the first 40 columns, where the caption starts. The loops
    // end at the first one found.
    bool whiteText = false;
    for (int x = 0; x < 40 && !whiteText; ++x)
        for (int y = 0; y < strip.height() && !whiteText; ++y)
            whiteText = strip.pixelColor(x, y) == QColor(Qt::white);
    EXPECT_TRUE(whiteText);
    const QImage status = form->HeadLabel2->grab().toImage();
    EXPECT_EQ(status.pixelColor(status.width() - 2, 1), QColor(46, 92, 92));

    // The list has to be on the visible page and laid out before it is drawn into an image.
    form->Button9Click();
    QApplication::processEvents();
    const QImage list = form->Valitutlist->viewport()->grab().toImage();
    // Near the lower right corner, where the background shows and no item is drawn.
    EXPECT_EQ(list.pixelColor(list.width() - 3, list.height() - 3), QColor(207, 231, 231));
}

TEST_F(ColorSchemeTest, LayoutColoursStayUnderEveryScheme)
{
    // Read before a scheme is picked, so these are the layout's own colours.
    const QColor seconds = background(*form->KSekunnit);
    const QColor infos = background(*form->OhjelmaInfot);
    const QPalette window = form->palette();

    for (const char16_t* name : {u"Vihreä", u"Lila", u"Normaali"}) {
        pick(name);
        EXPECT_EQ(background(*form->KSekunnit), seconds);
        EXPECT_EQ(background(*form->OhjelmaInfot), infos);
        EXPECT_EQ(form->HeadLabel3->startColor(), QColor(Qt::black));
        EXPECT_EQ(form->palette(), window);
    }
}

TEST_F(ColorSchemeTest, TypedNameActsOnlyAtItsLastLetter)
{
    // Starting from a scheme other than the typed one makes the moment of change visible in the
    // recorded colours.
    pick(u"Vihreä");
    form->ColorComb->lineEdit()->clear();

    type(u"Lila"_qs);

    const QColor vihrea = resolveColor(scheme(u"Vihreä").shadow);
    const QColor lila = resolveColor(scheme(u"Lila").shadow);
    // "L", "Li" and "Lil" name no scheme and leave Vihreä's colour; the fourth letter completes
    // Lila.
    EXPECT_EQ(afterEachLetter, (QList<QColor>{vihrea, vihrea, vihrea, lila}));
    // An editable Qt box may complete the text while it is typed, which would give a full name too
    // early.
    EXPECT_EQ(form->ColorComb->currentText(), u"Lila"_qs) << "no completion added to it";
}

TEST_F(ColorSchemeTest, SteppingToTheNextItemAppliesIt)
{
    ASSERT_EQ(form->ColorComb->currentText(), u"Normaali"_qs);
    QKeyEvent down(QEvent::KeyPress, Qt::Key_Down, Qt::NoModifier);
    // The Down key goes to the closed box, where Qt moves to the next item without opening the
    // list.
    QApplication::sendEvent(form->ColorComb, &down);

    EXPECT_EQ(form->ColorComb->currentText(), u"Vihreä"_qs);
    EXPECT_EQ(form->HeadLabel1->startColor(), QColor(46, 92, 92));
}

// A text close to a scheme's name but not equal to it, in its capitals or its accent.
struct InexactRow {
    const char* name;
    const char16_t* text;
};
class InexactName : public ColorSchemeTest, public ::testing::WithParamInterface<InexactRow> {};

TEST_P(InexactName, LeavesTheColoursAsTheyAreAlsoWhenTheFieldIsLeft)
{
    pick(u"Lila");
    form->ColorComb->lineEdit()->clear();
    type(QString::fromUtf16(GetParam().text));
    // Leaving the field is the second moment at which an editable Qt box looks for a matching
    // item, and it may disregard capitals when it does.
    form->ColorComb->lineEdit()->clearFocus();

    EXPECT_EQ(form->ColorComb->currentText(), QString::fromUtf16(GetParam().text));
    // These are Lila's shadow and face, picked at the start.
    EXPECT_EQ(form->HeadLabel1->startColor(), QColor(84, 84, 171));
    EXPECT_EQ(resolveColor(form->LMDSimplePanel4->color()), QColor(128, 128, 192));
}

INSTANTIATE_TEST_SUITE_P(ColorScheme, InexactName,
                         ::testing::Values(InexactRow{"smallFirstLetter", u"vihreä"},
                                           InexactRow{"plainA", u"Vihrea"},
                                           InexactRow{"normaaliSmall", u"normaali"}),
                         qem::test::rowName);

TEST_F(ColorSchemeTest, TextSetByTheProgramWaitsForTheShowing)
{
    // A second main window that has not been shown yet; the one from the fixture is already past
    // that point.
    TForm1 loaded;
    const QColor layout = loaded.HeadLabel1->startColor();
    // Stands for a name restored by the program: the text changes, but the colours wait until
    // show().
    loaded.ColorComb->setEditText(u"Lila"_qs);
    EXPECT_EQ(loaded.HeadLabel1->startColor(), layout);

    loaded.show();
    EXPECT_EQ(loaded.HeadLabel1->startColor(), QColor(84, 84, 171));
}

TEST_F(ColorSchemeTest, PopupAndCreditsPanelsAreColouredWhileHidden)
{
    // A plain widget can stand for the pop-up because the scheme finds it by object name, as Form3
    // with a panel LMDSimplePanel1 inside. Renaming either would leave the pop-up uncoloured.
    QWidget popup;
    popup.setObjectName(u"Form3"_qs);
    auto* popupPanel = new SimplePanel(&popup);
    popupPanel->setObjectName(u"LMDSimplePanel1"_qs);
    TForm5 credits;

    pick(u"Vihreä");

    const ColorScheme s = scheme(u"Vihreä");
    for (SimplePanel* panel : {popupPanel, credits.LMDSimplePanel1}) {
        EXPECT_EQ(panel->color(), s.face);
        EXPECT_EQ(panel->borderColor(), s.face);
        EXPECT_EQ(panel->lightColor(), s.light);
        EXPECT_EQ(panel->shadowColor(), s.shadow);
    }
    EXPECT_EQ(credits.SecretPanel1->color(), s.face);
    // Colouring the windows must not bring them up.
    EXPECT_FALSE(popup.isVisible());
    EXPECT_FALSE(credits.isVisible());

    pick(u"Normaali");
    // Normaali has to put back the reference to the system colour, not the value it has at the
    // moment.
    EXPECT_EQ(credits.LMDSimplePanel1->color(), ColorRef::system(SystemColor::ButtonFace));
    EXPECT_EQ(popupPanel->lightColor(), ColorRef::system(SystemColor::ButtonHighlight));
}

TEST_F(ColorSchemeTest, PopupWithoutItsPanelIsPassedOver)
{
    QWidget popup;
    popup.setObjectName(u"Form3"_qs);
    pick(u"Lila");
    // The main window still takes the scheme, so the incomplete pop-up did not stop the change.
    EXPECT_EQ(form->HeadLabel2->startColor(), QColor(84, 84, 171));
}

// Puts the application's palette back however the test ends.
class DesktopPalette {
public:
    // Has to be created before change() is called, since it keeps the palette found at this point
    // for the destructor to put back.
    DesktopPalette()
        : saved_(QApplication::palette())
    {
    }
    ~DesktopPalette() { QApplication::setPalette(saved_); }
    // A copy would put the palette back a second time, at the end of its own life.
    DesktopPalette(const DesktopPalette&) = delete;
    DesktopPalette& operator=(const DesktopPalette&) = delete;

    static void change()
    {
        QPalette p = QApplication::palette();
        // The four roles are the desktop's face, light, shadow and window colours, as the tests
        // below expect them. The values all differ, so a swapped role would show.
        p.setColor(QPalette::Button, QColor(10, 200, 30));
        p.setColor(QPalette::Light, QColor(250, 240, 230));
        p.setColor(QPalette::Dark, QColor(40, 30, 20));
        p.setColor(QPalette::Base, QColor(255, 255, 200));
        QApplication::setPalette(p);
        // Lets the windows handle the news of the changed palette before the test looks at them.
        QApplication::processEvents();
    }

private:
    QPalette saved_;
};

TEST_F(ColorSchemeTest, NormaaliFollowsTheDesktopsColours)
{
    DesktopPalette desktop;
    // The scheme is picked before the change and not again after it, so the window has to react to
    // the new palette by itself.
    pick(u"Normaali");
    DesktopPalette::change();

    EXPECT_EQ(resolveColor(form->LMDSimplePanel6->color()), QColor(10, 200, 30));
    EXPECT_EQ(resolveColor(form->LMDSimplePanel6->lightColor()), QColor(250, 240, 230));
    // As drawn: the day view's raised edge, and the bare work area's face.
    const QImage day = form->LMDSimplePanel6->grab().toImage();
    // A raised edge is light at the top left and dark at the bottom right, so the two corners show
    // both colours.
    EXPECT_EQ(day.pixelColor(0, 0), QColor(250, 240, 230));
    EXPECT_EQ(day.pixelColor(day.width() - 1, day.height() - 1), QColor(40, 30, 20));
    const QImage work = form->LMDSimplePanel8->grab().toImage();
    EXPECT_EQ(work.pixelColor(work.width() / 2, work.height() / 2), QColor(10, 200, 30));
    // The title strip stores a resolved colour and no reference, so it is right only if the scheme
    // is applied anew when the desktop changes.
    EXPECT_EQ(form->HeadLabel1->startColor(), QColor(40, 30, 20));
    EXPECT_EQ(background(*form->Ohjelmat), QColor(255, 255, 200));
    EXPECT_EQ(form->CoolMenu1->sideBarTo(), QColor(10, 200, 30));
}

TEST_F(ColorSchemeTest, FixedSchemeIgnoresTheDesktopsColours)
{
    DesktopPalette desktop;
    pick(u"Lila");
    DesktopPalette::change();

    // Lila's own face and window colours, although the desktop now has others for both.
    EXPECT_EQ(resolveColor(form->LMDSimplePanel6->color()), QColor(128, 128, 192));
    EXPECT_EQ(background(*form->Ohjelmat), QColor(208, 208, 232));
}

} // namespace
