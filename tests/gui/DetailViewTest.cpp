// The detail view: the chosen programme's title line in bold over its information line.
#include "tests/gui/FormFixture.h"

#include "platform/ListBox.h"

#include <QKeyEvent>
#include <QTextBlock>
#include <QTextEdit>

using namespace qem;

namespace {

// A row number ties the two lists together: title n in Ohjelmat belongs to information n in
// OhjelmaInfot. The tests choose a row, run the click handler and inspect the resulting document
// block by block, the title in block 0 and the information in block 1.
class DetailViewTest : public FormTest {
protected:
    void SetUp() override
    {
        FormTest::SetUp();
        form->Ohjelmat->addItems({u"7.00 Huomenta"_qs, u"21.30 Elokuva: Yö"_qs});
        form->OhjelmaInfot->addItems({u"Aamun ohjelma."_qs, u"Ohjaus: Kaurismäki."_qs});
    }

    // A block's length counts its separator, so an empty block has length 1. Without that check an
    // empty block would pass as bold, there being no fragment to say otherwise.
    bool blockIsBold(int number) const
    {
        const QTextBlock block = form->OhjelmaTiedot->document()->findBlockByNumber(number);
        bool allBold = block.isValid() && block.length() > 1;
        for (auto it = block.begin(); !it.atEnd(); ++it)
            allBold = allBold && it.fragment().charFormat().fontWeight() == QFont::Bold;
        return allBold;
    }

    // Unlike the bold check, this accepts an empty block, so the tests compare the text as well.
    bool blockIsPlain(int number) const
    {
        const QTextBlock block = form->OhjelmaTiedot->document()->findBlockByNumber(number);
        bool plain = block.isValid();
        for (auto it = block.begin(); !it.atEnd(); ++it)
            plain = plain && it.fragment().charFormat().fontWeight() <= QFont::Normal;
        return plain;
    }
};

TEST_F(DetailViewTest, ShowsTheTitleInBoldOverThePlainInformation)
{
    QList<bool> paintingDuringFill;
    // Emptying comes before the suspension; every change that fills it comes inside.
    QObject::connect(form->OhjelmaTiedot->document(), &QTextDocument::contentsChanged, [&] {
        if (!form->OhjelmaTiedot->document()->isEmpty())
            paintingDuringFill.append(form->OhjelmaTiedot->updatesEnabled());
    });
    form->Ohjelmat->setCurrentRow(1);
    form->OhjelmatClick();

    EXPECT_EQ(form->OhjelmaTiedot->toPlainText(), u"21.30 Elokuva: Yö\nOhjaus: Kaurismäki."_qs);
    EXPECT_EQ(form->OhjelmaTiedot->document()->blockCount(), 2);
    EXPECT_TRUE(blockIsBold(0));
    EXPECT_TRUE(blockIsPlain(1));
    const QTextCursor caret = form->OhjelmaTiedot->textCursor();
    EXPECT_EQ(caret.position(), 0);
    EXPECT_FALSE(caret.hasSelection());
    EXPECT_TRUE(form->OhjelmaTiedot->updatesEnabled());
    // An empty record would satisfy the next check without proving anything.
    ASSERT_FALSE(paintingDuringFill.isEmpty());
    EXPECT_FALSE(paintingDuringFill.contains(true)) << "filled with painting suspended";
}

// The second choice must leave two blocks of its own, with nothing of the first programme before
// or after them and no bold carried over into the information.
TEST_F(DetailViewTest, EachChoiceReplacesTheDetail)
{
    form->Ohjelmat->setCurrentRow(1);
    form->OhjelmatClick();
    form->Ohjelmat->setCurrentRow(0);
    form->OhjelmatClick();
    EXPECT_EQ(form->OhjelmaTiedot->toPlainText(), u"7.00 Huomenta\nAamun ohjelma."_qs);
    EXPECT_TRUE(blockIsBold(0));
    EXPECT_TRUE(blockIsPlain(1));
}

// Three titles stand against two information lines, so row 2 has a title and no partner. The title
// is written before the information is looked up, and therefore remains when the lookup fails.
TEST_F(DetailViewTest, AMissingInformationLineFailsAfterTheBoldTitle)
{
    form->Ohjelmat->appendLine(u"23.00 Yöuutiset"_qs);
    form->Ohjelmat->setCurrentRow(2);
    runGuarded([&] { form->OhjelmatClick(); });

    EXPECT_EQ(failures, QStringList{u"List index out of bounds (2)"_qs});
    EXPECT_EQ(form->OhjelmaTiedot->toPlainText(), u"23.00 Yöuutiset"_qs);
    EXPECT_TRUE(blockIsBold(0));
    EXPECT_TRUE(form->OhjelmaTiedot->updatesEnabled()) << "painting comes back after a failure";
}

TEST_F(DetailViewTest, MouseAndKeyboardChoicesShowTheProgramme)
{
    auto* list = form->Ohjelmat;
    click(list->viewport(), list->visualItemRect(list->item(0)).center());
    EXPECT_EQ(form->OhjelmaTiedot->toPlainText(), u"7.00 Huomenta\nAamun ohjelma."_qs);

    // The click above left row 0 current, so one key press leads to row 1. The event is delivered
    // before sendEvent returns, and the result can be checked at once.
    QKeyEvent down(QEvent::KeyPress, Qt::Key_Down, Qt::NoModifier);
    QApplication::sendEvent(list, &down);
    EXPECT_EQ(list->currentRow(), 1);
    EXPECT_EQ(form->OhjelmaTiedot->toPlainText(), u"21.30 Elokuva: Yö\nOhjaus: Kaurismäki."_qs);
    EXPECT_TRUE(failures.isEmpty());
}

// Setting the row from code does not run the click handler, which is why the other tests call it
// themselves. Row 0 still has an information line here, so a handler that ran would show text
// rather than fail.
TEST_F(DetailViewTest, FillingTheListsFromCodeShowsNothing)
{
    form->Ohjelmat->clear();
    form->Ohjelmat->addItems({u"8.00 Uusi"_qs});
    form->Ohjelmat->setCurrentRow(0);
    EXPECT_EQ(form->OhjelmaTiedot->toPlainText(), QString());
    EXPECT_TRUE(failures.isEmpty());
}

} // namespace
