// A plain panel with a bevelled edge: a surface colour and a bevel drawn in a light, a shadow
// and a border colour, each a fixed colour or a desktop colour reference.
#pragma once

#include "platform/ColorRef.h"

#include <QWidget>

namespace qem {

class SimplePanel : public QWidget {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(SimplePanel)

public:
    enum class BevelStyle {
        None,
        RaisedInner,  // one raised edge
        LoweredFrame, // an etched frame: a lowered edge around a raised one
        DoubleRaised  // a raised outer and a raised inner edge
    };

    explicit SimplePanel(QWidget* parent = nullptr, BevelStyle style = BevelStyle::None);

    ColorRef color() const { return color_; }
    void setColor(ColorRef c);
    ColorRef borderColor() const { return borderColor_; }
    void setBorderColor(ColorRef c);
    ColorRef lightColor() const { return lightColor_; }
    void setLightColor(ColorRef c);
    ColorRef shadowColor() const { return shadowColor_; }
    void setShadowColor(ColorRef c);

    BevelStyle bevelStyle() const { return bevelStyle_; }
    void setBevelStyle(BevelStyle style);
    // The band between the outer and the inner edge, drawn in the border colour; 0 by default.
    int borderWidth() const { return borderWidth_; }
    void setBorderWidth(int pixels);
    // Pixels the whole bevel takes from each side; children laid out by a layout keep clear of it.
    int bevelWidth() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void bevelChanged();

    ColorRef color_ = ColorRef::system(SystemColor::ButtonFace);
    ColorRef borderColor_ = ColorRef::system(SystemColor::ButtonFace);
    ColorRef lightColor_ = ColorRef::system(SystemColor::ButtonHighlight);
    ColorRef shadowColor_ = ColorRef::system(SystemColor::ButtonShadow);
    BevelStyle bevelStyle_ = BevelStyle::None;
    int borderWidth_ = 0;
};

} // namespace qem
