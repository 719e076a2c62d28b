// The default handler's text and its presenter.
#include "platform/Guard.h"

#include "platform/Errors.h"

#include <QTextStream>

namespace qem {
namespace {
// Turns the exception being handled into text and passes it to one presenter shared by the whole
// program, which writes to stderr until setErrorPresenter replaces it.
ErrorPresenter& presenter()
{
    static ErrorPresenter p = [](const QString& text) {
        QTextStream(stderr) << u"QEM: "_qs << text << Qt::endl;
    };
    return p;
}
} // namespace

QString defaultHandlerText(const QString& message)
{
    // "Failed" becomes "Failed.", but "Failed!" stays, since "!" sorts before ".".
    if (!message.isEmpty() && message.back() > u'.')
        return message + u'.';
    return message;
}

void setErrorPresenter(ErrorPresenter p)
{
    presenter() = std::move(p);
}

void handleCurrentException()
{
    QString message;
    try {
        // Throws the caller's exception again to sort it by type; with none active, this ends the
        // program.
        throw;
    } catch (const Exception& e) {
        message = e.message();
    } catch (const std::exception& e) {
        message = QString::fromLocal8Bit(e.what());
    } catch (...) {
        message = u"Unknown error"_qs;
    }
    const QString text = defaultHandlerText(message);
    if (presenter())
        presenter()(text);
}

} // namespace qem
