// The main window's pages: the alarm and about pages' frames, the page buttons that switch
// between the six pages, and the resize rule.
#include "shell/Main.h"

#include "platform/BevelPanel.h"
#include "platform/GifAnimator.h"
#include "platform/HeadLabel.h"
#include "platform/LayoutFont.h"
#include "platform/ListBox.h"
#include "platform/Resources.h"

#include <QPlainTextEdit>
#include <QVBoxLayout>

namespace qem {

void TForm1::createAlarmPage() {
    LMDSimplePanel7 = addPage(u"LMDSimplePanel7"_qs);
    auto* column = new QVBoxLayout(LMDSimplePanel7);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);

    LMDSimplePanel3 =
        add(new BevelPanel(LMDSimplePanel7, BevelPanel::Bevel::None), u"LMDSimplePanel3"_qs);
    LMDSimplePanel3->setFixedHeight(24);
    auto* strip = new QVBoxLayout(LMDSimplePanel3);
    strip->setContentsMargins(0, 0, 0, 0);
    HeadLabel3 = add(new HeadLabel(LMDSimplePanel3), u"HeadLabel3"_qs);
    HeadLabel3->setCaption(u"Aika             Kanava        Päivä            Ohjelma"_qs);
    HeadLabel3->setStartColor(Qt::black);
    HeadLabel3->setLeftSpacing(7);
    strip->addWidget(HeadLabel3);
    column->addWidget(LMDSimplePanel3);

    AlarmList = add(new ListBox(LMDSimplePanel7), u"AlarmList"_qs);
    AlarmList->setFrameShape(QFrame::NoFrame);
    QPalette white = AlarmList->palette();
    white.setColor(QPalette::Base, Qt::white);
    AlarmList->setPalette(white);
    column->addWidget(AlarmList, 1);
}

void TForm1::createAboutPage() {
    LMDSimplePanel5 = addPage(u"LMDSimplePanel5"_qs);
    Memo1 = add(new QPlainTextEdit(LMDSimplePanel5), u"Memo1"_qs);
    Memo1->move(8, 8);
    Memo1->setReadOnly(true);
    Memo1->setLineWrapMode(QPlainTextEdit::NoWrap);
    Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    QPalette face = Memo1->palette();
    face.setColor(QPalette::Base, face.color(QPalette::Button));
    Memo1->setPalette(face);
    Memo1->setPlainText(resourceText(u":/text/kayttoohje.txt"_qs));
}

void TForm1::showPage(BevelPanel* page, const QString& title) {
    HeadLabel1->setCaption(title);
    for (BevelPanel* p : pages())
        p->setVisible(p == page);
}

void TForm1::showDayViewPage() {
    LMDSimplePanel4->hide();
    LMDSimplePanel5->hide();
    LMDSimplePanel6->show();
    LMDSimplePanel7->hide();
    LMDSimplePanel11->hide();
    LMDSimplePanel12->hide();
}

void TForm1::Button4Click() {
    showPage(LMDSimplePanel11, u"Etsintä tallennetuista tiedoista"_qs);
}

void TForm1::Button7Click() {
    showPage(LMDSimplePanel12, u"Tulostaminen"_qs);
}

void TForm1::Button8Click() {
    showPage(LMDSimplePanel7, u"Hälytykset"_qs);
}

void TForm1::Button9Click() {
    showPage(LMDSimplePanel4, u"Asetukset"_qs);
}

void TForm1::Button10Click() {
    showPage(LMDSimplePanel5, u"Tietoja ohjelmasta"_qs);
}

void TForm1::FormResize() {
    const int w = width();
    HeadLabel1->resize(w, HeadLabel1->height());
    HeadLabel2->resize(w - 140, HeadLabel2->height());
    Anim->move(w - 34, Anim->y());

    const QSize about = LMDSimplePanel5->size();
    Memo1->resize(about.width() - 15, about.height() - 15);

    const QSize search = LMDSimplePanel11->size();
    ListBox10->resize(search.width() - 15, search.height() - 144);
    Memo3->resize(search.width() - 15, Memo3->height());
    Memo3->move(Memo3->x(), ListBox10->height() + 70);
}

} // namespace qem
