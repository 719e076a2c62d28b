// The main window's gradient title bar as the program sets it. The window manager draws the
// title bar here, so the colours are kept as the program's own state and nothing is painted.
#pragma once

#include "platform/ColorRef.h"

#include <QObject>

namespace qem {

class MarsCaption : public QObject {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(MarsCaption)
public:
    explicit MarsCaption(QObject* parent = nullptr);

    // The end colour of the gradient while the window is active.
    ColorRef activeEndColor() const { return activeEndColor_; }
    void setActiveEndColor(ColorRef c) { activeEndColor_ = c; }

private:
    ColorRef activeEndColor_ = ColorRef::system(SystemColor::ButtonFace);
};

} // namespace qem
