// A combo box with an editable text field, as the window layouts' drop-down boxes behave: a
// typed text selects no item, and changed() reports what the user does, not what the program
// sets.
#pragma once

#include <QComboBox>

namespace qem {

class DropDownCombo : public QComboBox {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(DropDownCombo)
public:
    explicit DropDownCombo(QWidget* parent = nullptr);

signals:
    // Each item the user chooses and each edit the user types.
    void changed();

private:
    void typed(const QString& text);
};

} // namespace qem
