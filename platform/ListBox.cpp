// The list of lines.
#include "platform/ListBox.h"

#include "platform/Errors.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QStyledItemDelegate>

namespace qem {
namespace {

// With uniform item sizes the view asks one line for the size of all; this answers with the
// size of the line that has the most characters.
class LongestLineDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    // Walks the whole column but measures just one line. The comparison is by character count, not
    // pixel width, and the first of equals wins: lengths 3, 7, 7 pick row 1.
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        const QAbstractItemModel* model = index.model();
        if (!model)
            return QStyledItemDelegate::sizeHint(option, index);
        QModelIndex longest = index;
        qsizetype most = -1;
        const int rows = model->rowCount(index.parent());
        for (int row = 0; row < rows; ++row) {
            const QModelIndex line = model->index(row, index.column(), index.parent());
            const qsizetype length = line.data().toString().size();
            if (length > most) {
                most = length;
                longest = line;
            }
        }
        return QStyledItemDelegate::sizeHint(option, longest);
    }
};

} // namespace

ListBox::ListBox(QWidget* parent)
    : QListWidget(parent)
{
}

void ListBox::setUniformLineSizes()
{
    // A view does not take ownership of its delegate; the list as parent deletes it.
    setItemDelegate(new LongestLineDelegate(this));
    setUniformItemSizes(true);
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
