// A whole-number field with up and down arrows that keeps its value within its range.
#pragma once

#include <QSpinBox>

namespace qem {

class SpinEdit : public QSpinBox {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(SpinEdit)
public:
    SpinEdit(QWidget* parent, int minimum, int maximum, int value);

    // The number the field shows, within the range; a text that is no number (a field the user
    // emptied) reports the lowest value. Hides QSpinBox::value, which would keep the last number.
    int value() const;
};

} // namespace qem
