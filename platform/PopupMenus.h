// Showing a popup menu at a screen point and running the chosen item, routed through one
// function that tests can replace so that no menu loop blocks them.
#pragma once

#include <QPoint>

#include <functional>

class QAction;
class QMenu;

namespace qem {

// Shows menu with its top-left corner at screenPos and returns when it has closed; the chosen
// item's handler has run by then.
void trackPopupMenu(QMenu& menu, QPoint screenPos);

// Test code only: the hook is asked instead of the screen and its answer, if an enabled item, is
// run as the chosen one; an empty hook restores the screen.
using PopupMenuHook = std::function<QAction*(QMenu& menu, QPoint screenPos)>;
void setPopupMenuHookForTesting(PopupMenuHook hook);

} // namespace qem
