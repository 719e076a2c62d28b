// The Finnish family's day page turned into title lines, information lines and a day file.
#pragma once

#include <QString>

#include <functional>

namespace qem {

class LineList;
class PageBuffer;

// Converts the page in the slot's page buffer, consuming it from the front: empties dayFile,
// titles and infos (in this order), reads the page date from the title on line 1, shows the title
// strip "<channel>, <dayName> <page date>", appends the header line "<dayName>, <page date>",
// drops the head up to the last "<DL>" line and runs half as many rounds as lines remain, one
// programme each. Returns the page date (15.6.1998), which names the day file. A title dated with
// ".1998" or ".98" gives a page date in 1998; one with neither but with today's four-digit year,
// the next one, or the old year in which this week began, after a "." (".2026"), gives a page
// date in that year.
//
// A title without a date raises EConvertError ("'%s' is not a valid integer value") with the
// three lists empty, the page buffer untouched and the title strip not shown.
//
// The glue, ConvertFinnishPage(TForm1&, a1, a2, a3), finds the lists and the page buffer by their
// composed names and calls this with the selected tab's caption and SelectedDayName, passing a
// function that sets HeadLabel1's caption. After it returns, in this order:
//   1. stop timer2;
//   2. copy titles into Ohjelmat and infos into OhjelmaInfot, replacing their contents;
//   3. the rest of the end-of-fetch reset without the abort's steps: stop Anim at frame 0, enable
//      notebok, default cursor, empty the status text and then its SubCaption, enable Button1,
//      Button2, Button4, Button5, Button6 and disable Button3;
//   4. FlashCount := 9;
//   5. saveDayFile(dayFile, channel, page date) (DayFile.h), which may raise EFCreateError;
//   6. start FlashTimer when FlashCheck is checked.
QString convertFinnishPage(PageBuffer& page, LineList& titles, LineList& infos, LineList& dayFile,
                           QStringView channel, QStringView dayName,
                           const std::function<void(const QString&)>& showTitleStrip);

} // namespace qem
