// The fetch of all channels and the week fetch: the single fetch run over the basic channels in
// use, for the selected day or for each day of the Monday-to-Sunday week.
#include "shell/Main.h"

#include "platform/CheckListBox.h"
#include "platform/ExplorerButton.h"
#include "platform/HeadLabel.h"
#include "platform/TabStrip.h"
#include "schedule/ChannelTable.h"

#include <QCheckBox>
#include <QCoreApplication>

namespace qem {
namespace {

using DayHandler = void (TForm1::*)();

// The week fetch runs the handlers themselves, so a day whose item is disabled is fetched too.
constexpr DayHandler weekDayHandlers[] = {
    &TForm1::Maanantai1Click, &TForm1::Tiistai1Click,   &TForm1::Keskiviikko1Click,
    &TForm1::torstai1Click,   &TForm1::Perjantai1Click, &TForm1::Lauantai1Click,
    &TForm1::Sunnuntai1Click,
};

// Whether the channel is in use is read each time, so a check changed during a download counts
// from the next channel on. A failed download passes out and ends the whole command.
void fetchBasicChannel(TForm1& form, int channel)
{
    if (!form.Valitutlist->isChecked(channel))
        return;
    form.notebok->setTabIndex(channel);
    form.notebokClick();
    form.Button1Click();
}

void fetchBasicChannels(TForm1& form)
{
    for (int channel = 0; channel < basicChannelCount; ++channel)
        fetchBasicChannel(form, channel);
}

// The week fetch's one rollback: the flash option goes back to its state at the start, also when
// a download fails or is aborted.
class FlashOptionKept {
public:
    explicit FlashOptionKept(QCheckBox& option)
        : option_(option)
        , wasOn_(option.isChecked())
    {
    }
    ~FlashOptionKept() { option_.setChecked(wasOn_); }
    FlashOptionKept(const FlashOptionKept&) = delete;
    FlashOptionKept& operator=(const FlashOptionKept&) = delete;

private:
    QCheckBox& option_;
    bool wasOn_;
};

} // namespace

void TForm1::connectFetchAllHandlers()
{
    bind(Button2, &QToolButton::clicked, &TForm1::Kaikkienkanavientiedot1Click);
    bind(Button6, &QToolButton::clicked, &TForm1::Button6Click);
}

void TForm1::Kaikkienkanavientiedot1Click()
{
    showDayViewPage();
    fetchBasicChannels(*this);
}

void TForm1::Button6Click()
{
    const FlashOptionKept flashOption(*FlashCheck);
    FlashCheck->setChecked(false);
    showDayViewPage();
    HeadLabel2->setCaption(u"Haetaan viikon tietoja (voi kestää useita minuutteja)"_qs);
    // Once, so the page and the status are drawn before the first download.
    QCoreApplication::processEvents();
    for (const DayHandler chooseDay : weekDayHandlers) {
        (this->*chooseDay)();
        fetchBasicChannels(*this);
    }
    HeadLabel2->setCaption(u"Viikon tietojen haku valmis."_qs);
}

} // namespace qem
