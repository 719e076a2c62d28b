// Reading the request head.
#include "tools/schedule-server/RequestHead.h"

#include <QList>

namespace qem {

// Finds, parses and reduces a request head in three stateless steps. requestHeadLength tells a
// caller that is still collecting bytes when the blank line is in, parseRequestHead then takes
// exactly that stretch, and targetPath cuts the parsed target down to a path.
qsizetype requestHeadLength(QByteArrayView buffer)
{
    const qsizetype crlf = buffer.indexOf("\r\n\r\n");
    const qsizetype lf = buffer.indexOf("\n\n");
    // The earlier blank line wins, so a body holding the other kind cannot stretch the head.
    if (crlf >= 0 && (lf < 0 || crlf < lf))
        return crlf + 4;
    return lf >= 0 ? lf + 2 : -1;
}

std::optional<RequestHead> parseRequestHead(QByteArrayView head)
{
    const QList<QByteArray> lines = head.toByteArray().split('\n');
    const QList<QByteArray> words = lines.value(0).trimmed().split(' ');
    // Splitting at single spaces makes a doubled space an empty fourth word, which is refused.
    if (words.size() != 3 || words[0].isEmpty() || words[1].isEmpty() ||
        !words[2].startsWith("HTTP/"))
        return std::nullopt;
    RequestHead request{words[0], words[1], words[2], {}, {}};
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const QByteArray line = lines[i].trimmed();
        const qsizetype colon = line.indexOf(':');
        // A colon at 0 or none at all, as on the blank line, gives no header.
        if (colon > 0)
            request.headerNames.append(line.first(colon).trimmed().toLower());
        if (colon > 0 && line.first(colon).trimmed().compare("host", Qt::CaseInsensitive) == 0)
            request.host = line.mid(colon + 1).trimmed();
    }
    return request;
}

QByteArray targetPath(QByteArrayView target)
{
    QByteArrayView rest = target;
    if (const qsizetype scheme = rest.indexOf("://"); scheme >= 0 && !rest.startsWith('/')) {
        rest = rest.sliced(scheme + 3);
        const qsizetype slash = rest.indexOf('/');
        rest = slash >= 0 ? rest.sliced(slash) : QByteArrayView();
    }
    if (const qsizetype query = rest.indexOf('?'); query >= 0)
        rest = rest.first(query);
    return rest.isEmpty() ? QByteArray("/") : rest.toByteArray();
}

} // namespace qem
