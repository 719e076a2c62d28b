// The channel tabs: the selection rule, the layout of the rows and their painting.
#include "platform/TabStrip.h"

#include "platform/Errors.h"

#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>

namespace qem {
namespace {
// Lays out the visible tabs as equal rows from the top. tabRect places a tab, tabAt finds the tab
// under a point by asking tabRect, and painting uses the same rectangles. When the rows do not
// fit, the bottom arrowAreaHeight pixels hold two scroll arrows and firstRow_ counts the rows
// scrolled out. Changes of the strip's height, the tab height or a tab's visibility pass through
// clampScroll, which keeps firstRow_ in range. Only a mouse press emits clicked; setTabIndex by
// itself is silent.
constexpr int arrowAreaHeight = 16;
// Unselected tabs start this many pixels further right, so the selected one sticks out to the
// left.
constexpr int unselectedInset = 2;
} // namespace

// The palette is read once, here. color_ and background_ copy defaultTabColor_, so that member has
// to stay declared before them.
TabStrip::TabStrip(QWidget* parent)
    : QWidget(parent)
    , defaultTabColor_(palette().color(QPalette::Button))
    , color_(defaultTabColor_)
    , frameHighlight_(palette().color(QPalette::Light))
    , frameShadow_(palette().color(QPalette::Dark))
    , background_(defaultTabColor_)
{
    setFocusPolicy(Qt::NoFocus);
}

int TabStrip::addTab(const QString& caption, const QPixmap& bitmap, const QColor& color)
{
    tabs_.append(Tab{caption, bitmap, color.isValid() ? color : defaultTabColor_});
    update();
    return count() - 1;
}

const TabStrip::Tab& TabStrip::tab(int index) const
{
    if (index < 0 || index >= count())
        throw EListError::indexOutOfBounds(index);
    return tabs_[index];
}

TabStrip::Tab& TabStrip::tab(int index)
{
    if (index < 0 || index >= count())
        throw EListError::indexOutOfBounds(index);
    return tabs_[index];
}

QString TabStrip::tabCaption(int index) const
{
    return tab(index).caption;
}
QColor TabStrip::tabColor(int index) const
{
    return tab(index).color;
}
QPixmap TabStrip::tabBitmap(int index) const
{
    return tab(index).bitmap;
}
bool TabStrip::isTabVisible(int index) const
{
    return tab(index).visible;
}
bool TabStrip::isTabEnabled(int index) const
{
    return tab(index).enabled;
}

void TabStrip::setTabColor(int index, const QColor& color)
{
    tab(index).color = color;
    update();
}

void TabStrip::setTabVisible(int index, bool visible)
{
    tab(index).visible = visible;
    // Hiding a tab can end the overflow or shorten the scroll range; selected_ stays, even if it
    // names this tab.
    clampScroll();
    update();
}

void TabStrip::setTabEnabled(int index, bool enabled)
{
    tab(index).enabled = enabled;
    update();
}

void TabStrip::setTabIndex(int index)
{
    if (index < 0 || index >= count()) {
        selected_ = -1;
    } else if (index != selected_) {
        const Tab& t = tabs_[index];
        // A refused tab leaves the earlier selection standing.
        if (!t.visible || !t.enabled)
            return;
        selected_ = index;
    }
    update();
}

void TabStrip::setTabHeight(int pixels)
{
    // rowsInView divides by this height, so it must not be 0.
    tabHeight_ = qMax(1, pixels);
    clampScroll();
    update();
}

void TabStrip::setTabWidth(int pixels)
{
    tabWidth_ = pixels;
    update();
}

void TabStrip::setGlyphMargin(int pixels)
{
    glyphMargin_ = pixels;
    update();
}

void TabStrip::setColor(const QColor& color)
{
    color_ = color;
    update();
}

void TabStrip::setFrameHighlightColor(const QColor& color)
{
    frameHighlight_ = color;
    update();
}

void TabStrip::setFrameShadowColor(const QColor& color)
{
    frameShadow_ = color;
    update();
}

void TabStrip::setBackgroundColor(const QColor& color)
{
    background_ = color;
    update();
}

// Maps rows to tab indexes: with tab 1 of three hidden the list is 0, 2, so tab 2 stands in row 1.
QList<int> TabStrip::visibleTabs() const
{
    QList<int> rows;
    for (int i = 0; i < count(); ++i)
        if (tabs_[i].visible)
            rows.append(i);
    return rows;
}

bool TabStrip::overflows() const
{
    return visibleTabs().size() * tabHeight_ > height();
}

int TabStrip::rowsInView() const
{
    // Ten tabs of 25 pixels in a height of 200 overflow, leaving 184 pixels and 7 whole rows. At
    // least one row counts as in view, however low the strip is.
    const int room = overflows() ? height() - arrowAreaHeight : height();
    return qMax(1, room / tabHeight_);
}

QRect TabStrip::arrowArea() const
{
    return overflows() ? QRect(0, height() - arrowAreaHeight, width(), arrowAreaHeight) : QRect();
}

void TabStrip::clampScroll()
{
    const int rows = int(visibleTabs().size());
    // The last row may not rise above the bottom of the view: with 10 rows and 7 in view,
    // firstRow_ ends at 3.
    firstRow_ = overflows() ? qBound(0, firstRow_, rows - rowsInView()) : 0;
}

void TabStrip::scrollBy(int rows)
{
    firstRow_ += rows;
    clampScroll();
    update();
}

QRect TabStrip::tabRect(int index) const
{
    // A hidden tab is not in the list, so indexOf gives -1 and the row is negative, as for a tab
    // scrolled out at the top.
    const int row = int(visibleTabs().indexOf(index)) - firstRow_;
    if (row < 0 || row >= rowsInView())
        return {};
    const int left = index == selected_ ? 0 : unselectedInset;
    return QRect(left, row * tabHeight_, tabWidth_ - left, tabHeight_);
}

int TabStrip::tabAt(QPoint point) const
{
    // In a very low strip the one row in view can reach under the arrows; the arrows win.
    if (arrowArea().contains(point))
        return -1;
    for (int index : visibleTabs())
        if (tabRect(index).adjusted(-unselectedInset, 0, 0, 0).contains(point))
            return index;
    return -1;
}

void TabStrip::mousePressEvent(QMouseEvent* event)
{
    const QPoint at = event->position().toPoint();
    if (arrowArea().contains(at)) {
        // The left half scrolls up and the right half down, with any mouse button, as the button
        // is tested only further on.
        scrollBy(at.x() < width() / 2 ? -1 : 1);
        return;
    }
    const int index = tabAt(at);
    if (event->button() != Qt::LeftButton || index < 0 || !tabs_[index].enabled)
        return;
    // Pressing the tab already selected changes nothing but still emits clicked.
    setTabIndex(index);
    emit clicked();
}

void TabStrip::wheelEvent(QWheelEvent* event)
{
    const int delta = event->angleDelta().y();
    // One row per wheel event, whatever the size of the turn.
    if (delta != 0)
        scrollBy(delta > 0 ? -1 : 1);
}

void TabStrip::resizeEvent(QResizeEvent*)
{
    // A taller strip shows more rows, so fewer may stay scrolled out.
    clampScroll();
}

void TabStrip::paintTab(QPainter& p, int index) const
{
    const Tab& t = tabs_[index];
    const bool selected = index == selected_;
    // The selected tab stands out over its neighbours and joins the page at its right.
    const QRect r = selected ? tabRect(index).adjusted(0, -2, 0, 2) : tabRect(index);
    p.fillRect(r, t.color);
    p.setPen(frameHighlight_);
    p.drawLine(r.topLeft(), r.topRight());
    p.drawLine(r.topLeft(), r.bottomLeft());
    p.setPen(frameShadow_);
    p.drawLine(r.bottomLeft(), r.bottomRight());
    if (selected) {
        p.setPen(palette().color(QPalette::Shadow));
        p.drawLine(r.bottomLeft() + QPoint(1, 1), r.bottomRight() + QPoint(0, 1));
    }

    const int glyphLeft = r.left() + glyphMargin_;
    if (!t.bitmap.isNull())
        p.drawPixmap(glyphLeft, r.top() + (r.height() - t.bitmap.height()) / 2, t.bitmap);
    // 16 pixels are kept for the bitmap even when there is none, so captions line up: with a
    // margin of 5, an unselected tab has its glyph at 7 and its text at 28.
    const QRect text(glyphLeft + 16 + glyphMargin_, r.top(), r.width(), r.height());
    const bool active = t.enabled && isEnabled();
    p.setPen(active ? palette().color(QPalette::WindowText) : frameShadow_);
    p.drawText(text, Qt::AlignLeft | Qt::AlignVCenter, t.caption);
}

void TabStrip::paintArrows(QPainter& p) const
{
    const QRect area = arrowArea();
    p.fillRect(area, color_);
    p.setPen(frameShadow_);
    p.setBrush(palette().color(QPalette::WindowText));
    const int mid = area.center().y();
    // The arrows stand in the middle of the two halves that mousePressEvent tells apart.
    const int upX = width() / 4;
    const int downX = 3 * width() / 4;
    p.drawPolygon(QPolygon({{upX - 4, mid + 2}, {upX + 4, mid + 2}, {upX, mid - 3}}));
    p.drawPolygon(QPolygon({{downX - 4, mid - 2}, {downX + 4, mid - 2}, {downX, mid + 3}}));
}

void TabStrip::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), background_);
    p.setFont(font());
    const QRect selectedRect = selected_ >= 0 ? tabRect(selected_) : QRect();
    // The selected tab is painted after the others because it overlaps the rows above and below by
    // two pixels.
    for (int index : visibleTabs())
        if (index != selected_ && !tabRect(index).isEmpty())
            paintTab(p, index);
    if (!selectedRect.isEmpty())
        paintTab(p, selected_);
    // The strip's edge toward the page, open beside the selected tab.
    p.fillRect(QRect(width() - 2, 0, 2, height()), color_);
    p.setPen(frameHighlight_);
    if (selectedRect.isEmpty()) {
        p.drawLine(width() - 1, 0, width() - 1, height());
    } else {
        // Covers the edge with the tab's own colour, so tab and page look joined; the highlight
        // line is then drawn only above and below this gap.
        p.fillRect(QRect(width() - 2, selectedRect.top() + 1, 2, selectedRect.height() - 2),
                   tabs_[selected_].color);
        p.drawLine(width() - 1, 0, width() - 1, selectedRect.top());
        p.drawLine(width() - 1, selectedRect.bottom(), width() - 1, height());
    }
    // Last, so the arrows cover any tab that reaches into their area.
    if (overflows())
        paintArrows(p);
}

} // namespace qem
