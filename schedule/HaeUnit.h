// The routines of HaeUnit on the main window: the three families' fetchers, and the glue that runs
// a family's converter over a work slot and ends the fetch.
#pragma once

#include <QString>

namespace qem {

class TForm1;

// Each fetcher takes the row of SelectedChannel, downloads its page into the row's work slot and
// runs the row's converter. A channel without a row in the fetcher does nothing. Download and
// conversion failures pass on; the window then stays busy until the abort or the countdown.
void FetchFinnish(TForm1& form);
void FetchSwedish(TForm1& form);
void FetchInternational(TForm1& form);

// The converters on the slot named by the three slot arguments ("1", "2", "1": ListBox1,
// ListBox2, Strings1 and TextEdit1): convert the page buffer, show the listing, end the busy
// state, store the day file (Finnish, international) and start the flashing when it is on.
void ConvertFinnishPage(TForm1& form, const QString& a1, const QString& a2, const QString& a3);
void ConvertInternationalPage(TForm1& form, const QString& a1, const QString& a2, const QString& a3,
                              int HourOffset);
void ConvertSwedishPage(TForm1& form, const QString& a1, const QString& a2, const QString& a3);

} // namespace qem
