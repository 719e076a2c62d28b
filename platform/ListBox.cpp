// The list of lines.
#include "platform/ListBox.h"

#include "platform/Errors.h"

#include <QFontMetricsF>
#include <QHash>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QStyledItemDelegate>

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <memory>
#include <optional>
#include <vector>

namespace qem {
namespace {

// Widths of lines as drawn in one font. Measuring a line shapes it, which costs more than the
// search that found it; so each line is first estimated from its characters' advances and the
// kerning of each pair of neighbours, each measured once, and only the lines whose estimate
// comes near the widest are measured whole.
class LineWidths {
public:
    explicit LineWidths(const QFont& font)
        : font_(font)
        , metrics_(font)
        , nearWidest_(metrics_.height())
    {
        latin_.fill(-1);
    }

    const QFont& font() const { return font_; }

    // The row of the widest line; -1 for no lines.
    int widestRow(const QAbstractItemModel& model, int column, const QModelIndex& parent)
    {
        const int rows = model.rowCount(parent);
        std::vector<qreal> estimates(size_t(std::max(rows, 0)));
        qreal most = -1;
        for (int row = 0; row < rows; ++row) {
            const QString line = model.index(row, column, parent).data().toString();
            const std::optional<qreal> estimated = estimate(line);
            estimates[size_t(row)] = estimated ? *estimated : measure(line);
            most = std::max(most, estimates[size_t(row)]);
        }
        int widest = -1;
        qreal widestWidth = -1;
        for (int row = 0; row < rows; ++row) {
            if (estimates[size_t(row)] < most - nearWidest_)
                continue;
            const qreal width = measure(model.index(row, column, parent).data().toString());
            if (width > widestWidth) {
                widestWidth = width;
                widest = row;
            }
        }
        return widest;
    }

private:
    static constexpr int maxSlots = 256;

    qreal measure(const QString& text) const { return metrics_.horizontalAdvance(text); }

    // None when the line holds a character that is not simple, or one more than the tables
    // take.
    std::optional<qreal> estimate(QStringView line)
    {
        qreal width = 0;
        int previous = -1;
        for (const QChar c : line) {
            const int s = slot(c.unicode());
            if (s < 0)
                return std::nullopt;
            width += advances_[size_t(s)];
            if (previous >= 0)
                width += kerning(previous, s);
            previous = s;
        }
        return width;
    }

    // Characters whose drawn width is their advance and their neighbours' kerning: not a tab or
    // another control character, a soft hyphen, a combining mark, a joining script, or a mark
    // of direction.
    static bool isSimple(char16_t c)
    {
        return (c >= 0x20 && c < 0x7f) || (c >= 0xa0 && c < 0x300 && c != 0xad) ||
               (c >= 0x2000 && c < 0x200b) || (c >= 0x2010 && c < 0x2028) ||
               (c >= 0x2030 && c < 0x205f) || (c >= 0x20a0 && c < 0x20d0) ||
               (c >= 0x2100 && c < 0x2150);
    }

    // The character's place in the tables, taken when it is first met; -1 when it has none.
    int slot(char16_t c)
    {
        if (c < latin_.size() && latin_[c] >= 0)
            return latin_[c];
        if (c >= latin_.size())
            if (const auto found = others_.constFind(c); found != others_.cend())
                return found.value();
        if (!isSimple(c) || characters_.size() == maxSlots)
            return -1;
        const auto s = qint16(characters_.size());
        characters_.append(QChar(c));
        advances_.push_back(measure(QString(QChar(c))));
        if (c < latin_.size())
            latin_[c] = s;
        else
            others_.insert(c, s);
        return s;
    }

    qreal kerning(int first, int second)
    {
        if (pairs_.empty())
            pairs_.assign(size_t(maxSlots * maxSlots), std::numeric_limits<float>::quiet_NaN());
        float& pair = pairs_[size_t(first * maxSlots + second)];
        if (std::isnan(pair)) {
            const QString both = QString(characters_[first]) + characters_[second];
            pair = float(measure(both) - advances_[size_t(first)] - advances_[size_t(second)]);
        }
        return pair;
    }

    QFont font_;
    QFontMetricsF metrics_;
    // Lines estimated this close to the widest are measured: the estimate misses what spans
    // more than two characters (a ligature of three), by far less than this.
    qreal nearWidest_;
    std::array<qint16, 0x100> latin_;
    QHash<char16_t, qint16> others_;
    QString characters_;
    std::vector<qreal> advances_;
    std::vector<float> pairs_;
};

// With uniform item sizes the view asks one line for the size of all; this answers with the
// size of the line that is widest as drawn, found once per filling of the list. In a
// proportional font the line with the most characters need not be it.
class WidestLineDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void forget() { widestRow_ = -1; }

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        const QAbstractItemModel* model = index.model();
        if (!model)
            return QStyledItemDelegate::sizeHint(option, index);
        if (!widths_ || widths_->font() != option.font) {
            widths_ = std::make_unique<LineWidths>(option.font);
            widestRow_ = -1;
        }
        if (widestRow_ < 0 || widestRow_ >= model->rowCount(index.parent()))
            widestRow_ = widths_->widestRow(*model, index.column(), index.parent());
        return QStyledItemDelegate::sizeHint(
            option,
            widestRow_ < 0 ? index : model->index(widestRow_, index.column(), index.parent()));
    }

private:
    mutable std::unique_ptr<LineWidths> widths_;
    mutable int widestRow_ = -1;
};

} // namespace

ListBox::ListBox(QWidget* parent)
    : QListWidget(parent)
{
}

void ListBox::setUniformLineSizes()
{
    auto* delegate = new WidestLineDelegate(this);
    setItemDelegate(delegate);
    setUniformItemSizes(true);
    // Any change to the lines may change which one is widest.
    const auto forget = [delegate] { delegate->forget(); };
    QAbstractItemModel* lines = model();
    connect(lines, &QAbstractItemModel::rowsInserted, delegate, forget);
    connect(lines, &QAbstractItemModel::rowsRemoved, delegate, forget);
    connect(lines, &QAbstractItemModel::rowsMoved, delegate, forget);
    connect(lines, &QAbstractItemModel::dataChanged, delegate, forget);
    connect(lines, &QAbstractItemModel::modelReset, delegate, forget);
    connect(lines, &QAbstractItemModel::layoutChanged, delegate, forget);
}

QString ListBox::line(int index) const
{
    // Checked first because item() returns null outside the rows.
    if (index < 0 || index >= count())
        throw EListError::indexOutOfBounds(index);
    return item(index)->text();
}

QStringList ListBox::lines() const
{
    QStringList all;
    for (int i = 0; i < count(); ++i)
        all.append(item(i)->text());
    return all;
}

void ListBox::mousePressEvent(QMouseEvent* event)
{
    // The base class goes first, so the selection has already changed when clicked is emitted.
    // Pressing the current line again reports again; pressing the empty area below the lines does
    // not.
    QListWidget::mousePressEvent(event);
    if (event->button() == Qt::LeftButton && itemAt(event->position().toPoint()))
        emit clicked();
}

void ListBox::mouseMoveEvent(QMouseEvent* event)
{
    // Dragging with the button down moves the selection as a click on another line would.
    const int before = currentRow();
    QListWidget::mouseMoveEvent(event);
    // Comparing rows limits this to one signal for each change of line, not one for each mouse
    // movement.
    if ((event->buttons() & Qt::LeftButton) && currentRow() != before && currentRow() >= 0)
        emit clicked();
}

QItemSelectionModel::SelectionFlags ListBox::selectionCommand(const QModelIndex& index,
                                                              const QEvent* event) const
{
    QItemSelectionModel::SelectionFlags command = QListWidget::selectionCommand(index, event);
    // The base class answers a Ctrl+click on the selected line with Deselect; this turns it back
    // into selecting that line. Commands without a valid index pass unchanged.
    if (index.isValid() && (command & QItemSelectionModel::Deselect))
        return QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows;
    return command;
}

void ListBox::keyPressEvent(QKeyEvent* event)
{
    const int before = currentRow();
    QListWidget::keyPressEvent(event);
    // A key that leaves the current row where it was, such as Down on the last line, reports
    // nothing.
    if (currentRow() != before && currentRow() >= 0)
        emit clicked();
}

} // namespace qem
