// The spin edit.
#include "platform/SpinEdit.h"

namespace qem {

SpinEdit::SpinEdit(QWidget* parent, int minimum, int maximum, int value)
    : QSpinBox(parent)
{
    setRange(minimum, maximum);
    setValue(value);
}

} // namespace qem
