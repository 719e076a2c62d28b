// Tab stops for a list's lines, so TAB-separated fields stand as columns: a fixed distance in
// dialog units, a quarter of the list font's average character width each.
#pragma once

#include <QStyledItemDelegate>

class QListWidget;

namespace qem {

// Pixels of a distance in dialog units for a font: average width of the 52 letters, rounded,
// times the units, divided by 4.
int dialogUnitsToPixels(const QFont& font, int units);

class TabStopDelegate : public QStyledItemDelegate {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TabStopDelegate)
public:
    TabStopDelegate(QObject* parent, int dialogUnits);

    int tabWidth() const { return dialogUnits_; }
    // Where the stops fall, in pixels, for the font.
    int tabStopPixels(const QFont& font) const;

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;

private:
    int dialogUnits_;
};

// Gives the list tab stops every dialogUnits (the list's TabWidth).
void setListTabWidth(QListWidget& list, int dialogUnits);

} // namespace qem
