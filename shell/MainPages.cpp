// The main window's pages: the about page's frame, the page buttons that switch between the
// six pages, and the resize rule.
#include "shell/Main.h"

#include "platform/GifAnimator.h"
#include "platform/HeadLabel.h"
#include "platform/LayoutFont.h"
#include "platform/ListBox.h"
#include "platform/OuterFrame.h"
#include "platform/Resources.h"
#include "platform/SimplePanel.h"

#include <QPlainTextEdit>
#include <QVBoxLayout>

namespace qem {

// The memo gets only a position here; FormResize gives it its size from the page's.
void TForm1::createAboutPage()
{
    LMDSimplePanel5 = addPage(u"LMDSimplePanel5"_qs);
    Memo1 = add(new QPlainTextEdit(LMDSimplePanel5), u"Memo1"_qs);
    Memo1->move(8, 8);
    Memo1->setReadOnly(true);
    Memo1->setLineWrapMode(QPlainTextEdit::NoWrap);
    Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    QPalette face = Memo1->palette();
    // The read-only text takes the button colour as its background; palette() hands out a copy, so
    // it has to be set back.
    face.setColor(QPalette::Base, face.color(QPalette::Button));
    Memo1->setPalette(face);
    Memo1->setPlainText(resourceText(u":/text/kayttoohje.txt"_qs));
}

// Shows the one page that matches and hides the rest of pages(); a page not in that list keeps its
// visibility.
void TForm1::showPage(SimplePanel* page, const QString& title)
{
    HeadLabel1->setCaption(title);
    for (SimplePanel* p : pages())
        p->setVisible(p == page);
}

// Leaves HeadLabel1's caption as it is, unlike showPage, and names each panel, so a new page needs
// a line here too.
void TForm1::showDayViewPage()
{
    LMDSimplePanel4->hide();
    LMDSimplePanel5->hide();
    LMDSimplePanel6->show();
    LMDSimplePanel7->hide();
    LMDSimplePanel11->hide();
    LMDSimplePanel12->hide();
}

void TForm1::Button4Click()
{
    showPage(LMDSimplePanel11, u"Etsintä tallennetuista tiedoista"_qs);
}

void TForm1::Button7Click()
{
    showPage(LMDSimplePanel12, u"Tulostaminen"_qs);
}

void TForm1::Button8Click()
{
    showPage(LMDSimplePanel7, u"Hälytykset"_qs);
}

void TForm1::Button9Click()
{
    showPage(LMDSimplePanel4, u"Asetukset"_qs);
}

void TForm1::Button10Click()
{
    showPage(LMDSimplePanel5, u"Tietoja ohjelmasta"_qs);
}

void TForm1::FormResize()
{
    // The window as drawn, maximised too.
    const int w = outerFrame_->outerSize().width();
    HeadLabel1->resize(w, HeadLabel1->height());
    HeadLabel2->resize(w - 140, HeadLabel2->height());
    // Keeps a fixed distance from the right edge: a width of 800 puts it at 766.
    Anim->move(w - 34, Anim->y());

    const QSize about = LMDSimplePanel5->size();
    // With the memo at 8, 8, taking off 15 leaves 7 pixels free at the right and bottom.
    Memo1->resize(about.width() - 15, about.height() - 15);

    const QSize search = LMDSimplePanel11->size();
    ListBox10->resize(search.width() - 15, search.height() - 144);
    Memo3->resize(search.width() - 15, Memo3->height());
    // Must follow the list's resize, whose new height it reads: a page 500 high gives a list of
    // 356 and a top of 426.
    Memo3->move(Memo3->x(), ListBox10->height() + 70);
}

} // namespace qem
