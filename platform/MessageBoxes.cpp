// Error boxes of the default handler and of the start-up.
#include "platform/MessageBoxes.h"

#include "platform/Guard.h"

#include <QApplication>
#include <QMessageBox>

namespace qem {
namespace {
// Shows error boxes, or passes them to a replaceable hook. The hook is one function-local static
// shared by the setter and showErrorBox; it starts empty, which means the screen.
MessageBoxHook& hook()
{
    static MessageBoxHook h;
    return h;
}
} // namespace

void showErrorBox(const QString& caption, const QString& text)
{
    if (hook()) {
        hook()(caption, text);
        return;
    }
    QMessageBox box(QMessageBox::Critical, caption, text, QMessageBox::Ok,
                    QApplication::activeWindow());
    // Blocks the caller until the user closes the box.
    box.exec();
}

void setMessageBoxHookForTesting(MessageBoxHook h)
{
    hook() = std::move(h);
}

void installDefaultHandlerBox()
{
    setErrorPresenter([](const QString& text) { showErrorBox(u"QEM"_qs, text); });
}

} // namespace qem
