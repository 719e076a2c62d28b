// The international family's channel page turned into title lines, information lines and a day
// file, with its 12-hour times shifted by the channel's HourOffset into the 24-hour form.
#pragma once

#include <QString>

#include <functional>

namespace qem {

class LineList;
class PageBuffer;

enum class DayHalf { None, Am, Pm };

struct PageTime {
    QString time; // "07.30"; as the page writes it when there is no day-half marker
    DayHalf half; // decides the row's information line
};

// A page time ("7.30pm") in the 24-hour form with hourOffset added. An hour that is not a whole
// number raises EConvertError ("'%s' is not a valid integer value").
PageTime convertPageTime(QStringView timeText, int hourOffset);

// Converts the page in the slot's page buffer, consuming it from the front: empties dayFile,
// titles and infos (in this order), drops the head up to the last line holding the table marker,
// appends the header line selectedDate, shows the title strip "<channel>, <selectedDate>" and runs
// the rows of eight lines until a row starts with "</TABLE>".
//
// A row whose time is not a time raises EConvertError after the title strip was shown: the head
// and the rows before are consumed, the lists hold those rows' lines.
//
// The glue, ConvertInternationalPage(TForm1&, a1, a2, a3, HourOffset), finds the lists and the
// page buffer by their composed names and calls this with the selected tab's caption and
// SelectedDate, passing a function that sets HeadLabel1's caption. After it returns, in this
// order:
//   1. stop timer2;
//   2. copy titles into Ohjelmat and infos into OhjelmaInfot, replacing their contents;
//   3. the rest of the end-of-fetch reset without the abort's steps: stop Anim at frame 0, enable
//      notebok, default cursor, empty the status text and then its SubCaption, enable Button1,
//      Button2, Button4, Button5, Button6 and disable Button3;
//   4. FlashCount := 9;
//   5. saveDayFile(dayFile, channel, SelectedDate) (DayFile.h), which may raise EFCreateError;
//   6. start FlashTimer when FlashCheck is checked.
void convertInternationalPage(PageBuffer& page, LineList& titles, LineList& infos,
                              LineList& dayFile, QStringView channel, QStringView selectedDate,
                              int hourOffset,
                              const std::function<void(const QString&)>& showTitleStrip);

} // namespace qem
