// The selection of a list as the alarm handlers count it: one selected line or none, and a
// deleted selected line leaves none selected.
#pragma once

namespace qem {

class ListBox;

// The selected line, -1 for none: the current line counts only while it is selected.
int selectedIndex(const ListBox& list);

// Deletes line index; the selected line stays selected, and when it was the deleted one no line
// is selected afterwards.
void deleteLine(ListBox& list, int index);

} // namespace qem
