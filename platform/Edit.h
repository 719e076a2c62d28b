// A one-line edit with the platform's key-press event: each typed character is offered to a
// handler first, which can swallow it by setting it to character code 0.
#pragma once

#include <QLineEdit>

namespace qem {

class Edit : public QLineEdit {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(Edit)
public:
    explicit Edit(QWidget* parent = nullptr);

    // Enter, whichever of the two Enter keys, without Ctrl.
    static constexpr char16_t enterKey = 13;

signals:
    // key is the typed character; a handler that sets it to 0 keeps it from the edit. Connect
    // directly: the handler writes into the sender's character.
    void keyPress(QChar& key);

protected:
    void keyPressEvent(QKeyEvent* event) override;
};

} // namespace qem
