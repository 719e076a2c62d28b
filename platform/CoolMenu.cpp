// Drawing of the owner-drawn popup menus.
#include "platform/CoolMenu.h"

#include "platform/LayoutFont.h"

#include <QApplication>
#include <QLinearGradient>
#include <QPainter>
#include <QStyle>

namespace qem {

// Keeps the colours and caption of the popup menus in one object and paints them in the menus that
// share it. Each setter stores its value and emits changed(), on which a connected popup rebuilds
// its palette and repaints. The side bar's gradient and caption are read afresh at every paint.
// The popup only watches the drawing object, so both of its users check for null first.
CoolMenu::CoolMenu(QObject* parent)
    : QObject(parent)
    , menuBarColor_(QApplication::palette().color(QPalette::Button))
    , sideBarFrom_(Qt::black)
    , sideBarTo_(menuBarColor_)
    , sideBarCaption_(u"Viikko"_qs)
    , itemColor_(menuBarColor_)
{
}

void CoolMenu::setMenuBarColor(const QColor& color)
{
    menuBarColor_ = color;
    emit changed();
}

void CoolMenu::setSideBarFrom(const QColor& color)
{
    sideBarFrom_ = color;
    emit changed();
}

void CoolMenu::setSideBarTo(const QColor& color)
{
    sideBarTo_ = color;
    emit changed();
}

void CoolMenu::setSideBarCaption(const QString& caption)
{
    sideBarCaption_ = caption;
    emit changed();
}

void CoolMenu::setItemColor(const QColor& color)
{
    itemColor_ = color;
    emit changed();
}

CoolPopupMenu::CoolPopupMenu(QWidget* parent, CoolMenu* drawing)
    : QMenu(parent)
    , drawing_(drawing)
{
    // Reserves the bar's 22 pixels on the left, so that the items are laid out beside it.
    setContentsMargins(CoolMenu::sideBarWidth, 0, 0, 0);
    connect(drawing, &CoolMenu::changed, this, &CoolPopupMenu::applyColors);
    applyColors();
}

void CoolPopupMenu::applyColors()
{
    if (!drawing_)
        return;
    QPalette pal = palette();
    pal.setColor(QPalette::Window, drawing_->menuBarColor());
    pal.setColor(QPalette::Base, drawing_->itemColor());
    pal.setColor(QPalette::Button, drawing_->itemColor());
    setPalette(pal);
    // The gradient and caption are not in the palette, so a change to them needs this repaint.
    update();
}

QRect CoolPopupMenu::sideBarRect() const
{
    const int frame = style()->pixelMetric(QStyle::PM_MenuPanelWidth, nullptr, this);
    // With a frame of 2 and a height of 200, the bar starts at y 2 and is 196 high.
    return QRect(frame, frame, CoolMenu::sideBarWidth, height() - 2 * frame);
}

void CoolPopupMenu::paintSideBar(QPainter& p) const
{
    if (!drawing_)
        return;
    const QRect bar = sideBarRect();
    QLinearGradient gradient(bar.bottomLeft(), bar.topLeft());
    gradient.setColorAt(0, drawing_->sideBarFrom());
    gradient.setColorAt(1, drawing_->sideBarTo());
    p.fillRect(bar, gradient);

    // The caption reads upwards from the bar's bottom.
    p.save();
    p.setPen(Qt::white);
    p.setFont(layoutFont(u"Arial"_qs, 13, true));
    p.translate(bar.left(), bar.bottom());
    p.rotate(-90);
    // After the turn x runs up the bar and y across it, so the bar's height serves as the text's
    // width.
    p.drawText(QRect(4, 0, bar.height() - 4, bar.width()), Qt::AlignLeft | Qt::AlignVCenter,
               drawing_->sideBarCaption());
    p.restore();
}

void CoolPopupMenu::paintEvent(QPaintEvent* event)
{
    // The base class paints first; the bar then goes over its background.
    QMenu::paintEvent(event);
    QPainter p(this);
    paintSideBar(p);
}

QImage CoolPopupMenu::renderSideBar() const
{
    QImage image(size(), QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter p(&image);
    paintSideBar(p);
    return image;
}

} // namespace qem
