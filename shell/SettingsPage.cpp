// The settings page: its four groups of controls and the handlers of its own controls.
#include "shell/Main.h"

#include "platform/CheckListBox.h"
#include "platform/DropDownCombo.h"
#include "platform/FilenameEdit.h"
#include "platform/LayoutFont.h"
#include "platform/SimplePanel.h"
#include "platform/SpinEdit.h"
#include "platform/TabStrip.h"
#include "platform/Text.h"
#include "platform/WavPlayer.h"
#include "schedule/ChannelTable.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>

namespace qem {
namespace {

// A group's frame and bold heading; its controls keep the window's own font.
QGroupBox* makeGroup(QWidget* page, const QString& heading, const QRect& place)
{
    auto* group = new QGroupBox(heading, page);
    // Child widgets inherit their parent's font, so this bold face would reach the group's
    // controls too; place therefore gives each control its font explicitly.
    group->setFont(layoutFont(u"Arial"_qs, 12, true));
    group->setGeometry(place);
    return group;
}

// Sets font, position and size, and returns the control so that the call can be nested in add. A
// negative width or height stands for the control's own size hint, so captions fit their text
// while fields get fixed sizes.
template <typename W>
W* place(W* control, const QFont& font, int x, int y, int w = -1, int h = -1)
{
    control->setFont(font);
    control->move(x, y);
    // Taken after the font is set, because the hint depends on it.
    const QSize hint = control->sizeHint();
    control->resize(w < 0 ? hint.width() : w, h < 0 ? hint.height() : h);
    return control;
}

constexpr int fieldHeight = 21;

} // namespace

// Creates the controls in the state that holds until LoadSettings fills them. Each control is a
// child of its group box and each group a child of the page, so Qt deletes them along with the
// page and the members only refer to them. Coordinates inside a group count from that group's
// corner.
void TForm1::createSettingsPage()
{
    LMDSimplePanel4 = addPage(u"LMDSimplePanel4"_qs);
    const QFont f = font();

    QGroupBox* alarm = makeGroup(LMDSimplePanel4, u"Hälytys"_qs, QRect(5, 5, 252, 148));
    ACheck1 = add(place(new QCheckBox(u"Soita ääni"_qs, alarm), f, 8, 18), u"ACheck1"_qs);
    WavFile = add(place(new FilenameEdit(alarm), f, 8, 36, 236, fieldHeight), u"WavFile"_qs);
    WavFile->setFilter(u"Wav äänet (*.wav)|*.wav"_qs);
    WavFile->setDialogTitle(u"Selaa tiedostoja"_qs);
    // Matches the unchecked ACheck1. The toggled signal comes only with a change, so loading an
    // "off" setting would not run the handler that disables the field.
    WavFile->setEnabled(false);
    ACheck2 = add(place(new QCheckBox(u"Käynnistä ohjelma"_qs, alarm), f, 8, 60), u"ACheck2"_qs);
    ExeFile = add(place(new FilenameEdit(alarm), f, 8, 78, 236, fieldHeight), u"ExeFile"_qs);
    ExeFile->setFilter(u"Ohjelmat  (*.exe)|*.exe"_qs);
    ExeFile->setDialogTitle(u"Selaa tiedostoja"_qs);
    // Starts disabled for the same reason, with ACheck2 as its box.
    ExeFile->setEnabled(false);
    Label2 = add(place(new QLabel(u"Ilmoita"_qs, alarm), f, 8, 105), u"Label2"_qs);
    EMinuutit =
        add(place(new SpinEdit(alarm, 0, 59, 0), f, 44, 102, 40, fieldHeight), u"EMinuutit"_qs);
    Label3 = add(place(new QLabel(u"minuuttia ennen ohjelman alkua"_qs, alarm), f, 88, 105),
                 u"Label3"_qs);
    ACheck3 = add(place(new QCheckBox(u"Näytä ilmoitus"_qs, alarm), f, 8, 126), u"ACheck3"_qs);
    ACheck4 =
        add(place(new QCheckBox(u"Ilmoitus päällimmäisenä"_qs, alarm), f, 104, 126), u"ACheck4"_qs);

    QGroupBox* channels =
        makeGroup(LMDSimplePanel4, u"Valitut kanavat"_qs, QRect(264, 5, 217, 148));
    Valitutlist = add(place(new CheckListBox(channels), f, 8, 18, 201, 122), u"Valitutlist"_qs);
    // Rows are added in channel order, so a row's index is its channel number; the click handler
    // and the stored channel string both depend on that. Only channel 0 starts checked.
    for (int i = 0; i < channelCount; ++i)
        Valitutlist->addCheckItem(channelName(i), i == 0);

    QGroupBox* other = makeGroup(LMDSimplePanel4, u"Muut asetukset"_qs, QRect(5, 160, 252, 121));
    SmallCheck =
        add(place(new QCheckBox(u"Lisää ohjelma systrayhin pienennettäessä"_qs, other), f, 8, 18),
            u"SmallCheck"_qs);
    TrayCheck =
        add(place(new QCheckBox(u"Käynnistä pienennettynä"_qs, other), f, 8, 38), u"TrayCheck"_qs);
    FormPosCheck = add(place(new QCheckBox(u"Tallenna ohjelman sijainti"_qs, other), f, 8, 58),
                       u"FormPosCheck"_qs);
    LMDSimpleLabel4 =
        add(place(new QLabel(u"Värityksen teema"_qs, other), f, 8, 88), u"LMDSimpleLabel4"_qs);
    // Typed texts compare exactly with the scheme names, so the box completes nothing.
    ColorComb = add(place(new DropDownCombo(other), f, 104, 84, 137, fieldHeight), u"ColorComb"_qs);
    ColorComb->addItems({u"Normaali"_qs, u"Vihreä"_qs, u"Lila"_qs});
    // Shown until LoadSettings replaces it with the stored text.
    ColorComb->setEditText(u"Normaali"_qs);

    QGroupBox* fetch = makeGroup(LMDSimplePanel4, u"Tietojen haku"_qs, QRect(264, 160, 217, 121));
    // This label is kept in no member, as nothing changes it later; the group owns it.
    place(new QLabel(u"Proxy:"_qs, fetch), f, 8, 21);
    ProxyIP = add(place(new QLineEdit(fetch), f, 44, 18, 165, fieldHeight), u"ProxyIP"_qs);
    place(new QLabel(u"Port:"_qs, fetch), f, 8, 43);
    ProxyPort = add(place(new QLineEdit(fetch), f, 44, 40, 57, fieldHeight), u"ProxyPort"_qs);
    ProgCheck = add(place(new QCheckBox(u"Näytä tarkempi haun eteneminen"_qs, fetch), f, 8, 62),
                    u"ProgCheck"_qs);
    TimeoutCheck =
        add(place(new QCheckBox(u"Autom. katkaisu"_qs, fetch), f, 8, 83), u"TimeoutCheck"_qs);
    KSekunnit =
        add(place(new SpinEdit(fetch, 15, 300, 120), f, 110, 80, 44, fieldHeight), u"KSekunnit"_qs);
    LMDSimpleLabel8 =
        add(place(new QLabel(u"sekunnissa"_qs, fetch), f, 158, 83), u"LMDSimpleLabel8"_qs);
    FlashCheck = add(place(new QCheckBox(u"Vilkuta ikkunaa haun päättyessä"_qs, fetch), f, 8, 101),
                     u"FlashCheck"_qs);
}

// The controls must already exist, so createSettingsPage has to run first.
void TForm1::connectSettingsHandlers()
{
    // Toggled, not clicked: the handlers also run when the program sets the boxes.
    bind(ACheck1, &QCheckBox::toggled, &TForm1::ACheck1Click);
    bind(SmallCheck, &QCheckBox::toggled, &TForm1::ACheck1Click);
    bind(ACheck2, &QCheckBox::toggled, &TForm1::ACheck2Click);
    bind(Valitutlist, &CheckListBox::clickCheck, &TForm1::ValitutlistClickCheck);
    bind(WavFile, &FilenameEdit::exited, &TForm1::WavFileExit);
}

// Reads the box itself instead of taking the new state as an argument, so a repeated call gives
// the same result.
void TForm1::ACheck1Click()
{
    WavFile->setEnabled(ACheck1->isChecked());
}

void TForm1::ACheck2Click()
{
    ExeFile->setEnabled(ACheck2->isChecked());
}

// Gives the channel's tab the visibility its check now asks for. It works on the current row, so
// the row just clicked has to be the current one when the signal arrives.
void TForm1::ValitutlistClickCheck()
{
    const int channel = Valitutlist->currentRow();
    notebok->setTabVisible(channel, Valitutlist->isChecked(channel));
}

// Runs when the field is left and also from FormCreate after the load, so a typed name and a
// stored one reach the player by the same path.
void TForm1::WavFileExit()
{
    // A path given between quotes loses its first and its last character.
    const QString name = WavFile->fileName();
    // Positions count from 1: a quoted a.wav is 7 characters long, and 5 characters from position
    // 2 leave a.wav.
    if (name.contains(u'"'))
        WavFile->setFileName(copy(name, 2, name.size() - 2));
    // Reads the field again, so the player gets the name without its quotes.
    WAVPlayer->setFileName(WavFile->fileName());
}

} // namespace qem
