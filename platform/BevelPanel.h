// A flat panel with a colour and a one- or two-line bevel, in place of the layout's simple panels.
#pragma once

#include <QColor>
#include <QWidget>

namespace qem {

class BevelPanel : public QWidget {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(BevelPanel)
public:
    enum class Bevel {
        None,
        RaisedInner,  // light top and left, shadow bottom and right
        LoweredFrame, // shadow top and left, light bottom and right
        DoubleRaised, // two raised lines with the border colour between
    };

    explicit BevelPanel(QWidget* parent = nullptr, Bevel bevel = Bevel::RaisedInner);

    Bevel bevel() const { return bevel_; }
    void setBevel(Bevel bevel);
    // The width the bevel takes at each edge; the contents margins follow it.
    int bevelWidth() const;

    QColor color() const { return color_; }
    void setColor(const QColor& color);
    QColor borderColor() const { return border_; }
    void setBorderColor(const QColor& color);
    QColor lightColor() const { return light_; }
    void setLightColor(const QColor& color);
    QColor shadowColor() const { return shadow_; }
    void setShadowColor(const QColor& color);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Bevel bevel_;
    QColor color_;
    QColor border_;
    QColor light_;
    QColor shadow_;
};

} // namespace qem
