// The selection of a list.
#include "alarms/ListSelection.h"

#include "platform/Errors.h"
#include "platform/ListBox.h"

namespace qem {

int selectedIndex(const ListBox& list)
{
    const QListWidgetItem* current = list.currentItem();
    return current && current->isSelected() ? list.currentRow() : -1;
}

void deleteLine(ListBox& list, int index)
{
    if (index < 0 || index >= list.count())
        throw EListError::indexOutOfBounds(index);
    QListWidgetItem* selected = selectedIndex(list) >= 0 ? list.currentItem() : nullptr;
    QListWidgetItem* removed = list.takeItem(index);
    if (removed == selected)
        selected = nullptr;
    delete removed;
    // Removing the current line makes the list select the next one, which nobody chose: the
    // selection is put back as it was, or cleared with the line it was on.
    if (selected) {
        list.setCurrentItem(selected);
    } else {
        list.setCurrentRow(-1);
        list.clearSelection();
    }
}

} // namespace qem
