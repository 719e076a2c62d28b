// The drop-down box with an editable text field.
#include "platform/DropDownCombo.h"

#include <QLineEdit>
#include <QSignalBlocker>

namespace qem {

DropDownCombo::DropDownCombo(QWidget* parent)
    : QComboBox(parent)
{
    setEditable(true);
    // Neither completing nor Return may pick an item for a typed text, nor add it to the list.
    setCompleter(nullptr);
    setInsertPolicy(QComboBox::NoInsert);
    // Nor may leaving the field: the box would otherwise select the item its text equals.
    disconnect(lineEdit(), &QLineEdit::editingFinished, this, nullptr);
    connect(this, &QComboBox::activated, this, &DropDownCombo::changed);
    connect(lineEdit(), &QLineEdit::textEdited, this, &DropDownCombo::typed);
}

void DropDownCombo::typed(const QString& text)
{
    if (currentIndex() != -1) {
        // Deselecting empties the text field; put the typed text back where it was.
        const QSignalBlocker blocker(this);
        const int cursor = lineEdit()->cursorPosition();
        setCurrentIndex(-1);
        lineEdit()->setText(text);
        lineEdit()->setCursorPosition(cursor);
    }
    emit changed();
}

} // namespace qem
