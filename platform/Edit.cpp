// The one-line edit's key-press event.
#include "platform/Edit.h"

#include <QKeyEvent>

#include <optional>

namespace qem {
namespace {

// The character a key press types, if it types one.
std::optional<QChar> typedCharacter(const QKeyEvent& event)
{
    const bool enter = event.key() == Qt::Key_Return || event.key() == Qt::Key_Enter;
    if (enter && !event.modifiers().testFlag(Qt::ControlModifier))
        return QChar(Edit::enterKey);
    if (event.text().size() == 1)
        return event.text().front();
    return std::nullopt;
}

} // namespace

Edit::Edit(QWidget* parent)
    : QLineEdit(parent)
{
}

void Edit::keyPressEvent(QKeyEvent* event)
{
    if (const std::optional<QChar> typed = typedCharacter(*event)) {
        QChar key = *typed;
        emit keyPress(key);
        if (key.isNull()) {
            event->accept();
            return;
        }
    }
    QLineEdit::keyPressEvent(event);
}

} // namespace qem
