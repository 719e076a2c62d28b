// The Swedish family's day page turned into title lines and information lines for the day view;
// nothing of it is stored.
#pragma once

#include <QString>

#include <functional>

namespace qem {

class LineList;
class PageBuffer;

// Converts the page in the slot's page buffer, consuming it from the front: empties titles and
// infos (in this order), shows the title strip "<channel>, <dayName> <page day text>" (the third
// and fourth words of the title on line 2, joined by "."), drops the eight head lines and runs as
// many rounds as lines remain, one programme each. It never fails.
//
// The glue, ConvertSwedishPage(TForm1&, a1, a2, a3), finds the two lists and the page buffer by
// their composed names and calls this with the selected tab's caption and SelectedDayName,
// passing a function that sets HeadLabel1's caption. After it returns, in this order:
//   1. stop timer2;
//   2. copy titles into Ohjelmat and infos into OhjelmaInfot, replacing their contents;
//   3. the rest of the end-of-fetch reset without the abort's steps: stop Anim at frame 0, enable
//      notebok, default cursor, empty the status text and then its SubCaption, enable Button1,
//      Button2, Button4, Button5, Button6 and disable Button3;
//   4. FlashCount := 9;
//   5. start FlashTimer when FlashCheck is checked. No day file is saved.
void convertSwedishPage(PageBuffer& page, LineList& titles, LineList& infos, QStringView channel,
                        QStringView dayName,
                        const std::function<void(const QString&)>& showTitleStrip);

} // namespace qem
