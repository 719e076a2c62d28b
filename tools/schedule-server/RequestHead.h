// The head of an HTTP request as the stand-in server reads it: request line and Host header,
// with the target either a path or, from a client that takes us for its proxy, an absolute URI.
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QList>

#include <optional>

namespace qem {

struct RequestHead {
    QByteArray method;
    QByteArray target; // as the request line has it
    QByteArray version;
    QByteArray host;               // the Host header; empty without one
    QList<QByteArray> headerNames; // every header's name, in small letters
};

// The length of the head in buffer up to and including its blank line; -1 while incomplete.
qsizetype requestHeadLength(QByteArrayView buffer);

// Nothing when the request line is not three words or the version is no HTTP version.
std::optional<RequestHead> parseRequestHead(QByteArrayView head);

// The path of a target: "/a/b" of "/a/b?x" and of "http://host:80/a/b"; "/" when it has none.
QByteArray targetPath(QByteArrayView target);

} // namespace qem
