// A flat tool button of 25 x 24 pixels with a picture and a hint.
#pragma once

#include <QToolButton>

namespace qem {

class ExplorerButton : public QToolButton {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ExplorerButton)
public:
    static constexpr QSize buttonSize{25, 24};
    static constexpr QSize pictureSize{16, 16};

    ExplorerButton(QWidget* parent, const QPixmap& picture, const QString& hint);
};

} // namespace qem
