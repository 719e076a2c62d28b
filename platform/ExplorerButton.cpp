// The flat picture button.
#include "platform/ExplorerButton.h"

namespace qem {

// Sets up a fixed-size tool button that leaves the keyboard focus where it is; a null picture
// gives no icon.
ExplorerButton::ExplorerButton(QWidget* parent, const QPixmap& picture, const QString& hint)
    : QToolButton(parent)
{
    setAutoRaise(true);
    setFocusPolicy(Qt::NoFocus);
    setFixedSize(buttonSize);
    setIconSize(pictureSize);
    if (!picture.isNull())
        setIcon(QIcon(picture));
    setToolTip(hint);
}

} // namespace qem
