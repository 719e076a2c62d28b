// Lines drawn with tab stops at a fixed distance.
#include "platform/ListTabStops.h"

#include <QApplication>
#include <QFontMetricsF>
#include <QListWidget>
#include <QPainter>
#include <QTextOption>

#include <cmath>

namespace qem {

// Draws list lines with their tabs at fixed distances. setListTabWidth gives the list a delegate
// that keeps the distance in dialog units. Each paint converts it to pixels with the font of the
// item being drawn, so the stops follow a font change.
int dialogUnitsToPixels(const QFont& font, int units)
{
    const QString letters = u"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"_qs;
    const int average =
        int(std::lround(QFontMetricsF(font).horizontalAdvance(letters) / letters.size()));
    // Multiplying before the integer division loses less: average 7 and 50 units give 350 / 4 =
    // 87, while 7 / 4 first would give 50.
    return average * units / 4;
}

TabStopDelegate::TabStopDelegate(QObject* parent, int dialogUnits)
    : QStyledItemDelegate(parent)
    , dialogUnits_(dialogUnits)
{
}

int TabStopDelegate::tabStopPixels(const QFont& font) const
{
    return dialogUnitsToPixels(font, dialogUnits_);
}

void TabStopDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                            const QModelIndex& index) const
{
    // The style draws the item's background and selection; the text follows with our stops.
    QStyleOptionViewItem item = option;
    initStyleOption(&item, index);
    const QWidget* widget = item.widget;
    QStyle* style = widget ? widget->style() : QApplication::style();
    // The rectangle is asked for while the item still has its text. Clearing the text afterwards
    // keeps the style from drawing it a second time, without the tab stops.
    const QRect textRect = style->subElementRect(QStyle::SE_ItemViewItemText, &item, widget);
    const QString text = item.text;
    item.text.clear();
    style->drawControl(QStyle::CE_ItemViewItem, &item, painter, widget);

    QTextOption layout(Qt::AlignLeft | Qt::AlignVCenter);
    layout.setWrapMode(QTextOption::NoWrap);
    layout.setTabStopDistance(tabStopPixels(item.font));
    const bool selected = item.state & QStyle::State_Selected;
    painter->save();
    painter->setFont(item.font);
    painter->setPen(item.palette.color(selected ? QPalette::HighlightedText : QPalette::Text));
    painter->drawText(QRectF(textRect), text, layout);
    painter->restore();
}

void setListTabWidth(QListWidget& list, int dialogUnits)
{
    list.setItemDelegate(new TabStopDelegate(&list, dialogUnits));
}

} // namespace qem
