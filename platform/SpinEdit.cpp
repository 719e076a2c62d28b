// The spin edit.
#include "platform/SpinEdit.h"

namespace qem {

// Takes its value from the shown text instead of the number QSpinBox has stored.
SpinEdit::SpinEdit(QWidget* parent, int minimum, int maximum, int value)
    : QSpinBox(parent)
{
    // Range first: setValue bounds the value to the range in force.
    setRange(minimum, maximum);
    setValue(value);
}

int SpinEdit::value() const
{
    bool isNumber = false;
    const int shown = cleanText().toInt(&isNumber);
    if (!isNumber)
        return minimum();
    return qBound(minimum(), shown, maximum());
}

} // namespace qem
