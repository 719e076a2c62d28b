// A panel whose lines of text scroll upwards while it is active, one pixel per tick, starting
// over when the last line has left the top.
#pragma once

#include "platform/ColorRef.h"

#include <QStringList>
#include <QTimer>
#include <QWidget>

namespace qem {

class SecretPanel : public QWidget {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(SecretPanel)

public:
    explicit SecretPanel(QWidget* parent = nullptr);

    const QStringList& lines() const { return lines_; }
    void setLines(const QStringList& lines);

    // Activating starts from the first line; deactivating stops where the text stands.
    bool isActive() const { return timer_.isActive(); }
    void setActive(bool active);
    int interval() const { return timer_.interval(); } // milliseconds per step
    void setInterval(int milliseconds) { timer_.setInterval(milliseconds); }

    ColorRef color() const { return color_; }
    void setColor(ColorRef c);

    // How far the text has moved up, in pixels; back to 0 after a whole cycle.
    int scrollOffset() const { return offset_; }
    int cycleLength() const; // the text's height
    void scrollStep();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int lineHeight() const;

    QStringList lines_;
    QTimer timer_;
    ColorRef color_ = ColorRef::system(SystemColor::ButtonFace);
    int offset_ = 0;
};

} // namespace qem
