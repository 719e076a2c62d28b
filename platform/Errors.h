// Failures with the wording the program's users see in the default handler's message box.
#pragma once

#include <QString>
#include <exception>

namespace qem {

// Base of every failure our code raises; the text is shown as it stands.
class Exception : public std::exception {
public:
    explicit Exception(QString message);
    const QString& message() const noexcept { return message_; }
    const char* what() const noexcept override { return utf8_.constData(); }

private:
    QString message_;
    QByteArray utf8_;
};

// A text that is not a whole number: "'%s' is not a valid integer value".
class EConvertError : public Exception {
public:
    using Exception::Exception;
    static EConvertError notAnInteger(const QString& text);
};

// "List index out of bounds (%d)".
class EListError : public Exception {
public:
    using Exception::Exception;
    static EListError indexOutOfBounds(qsizetype index);
};

// "Cannot open file %s".
class EFOpenError : public Exception {
public:
    using Exception::Exception;
    static EFOpenError cannotOpen(const QString& path);
};

// "Cannot create file %s".
class EFCreateError : public Exception {
public:
    using Exception::Exception;
    static EFCreateError cannotCreate(const QString& path);
};

// "Unable to write to %s".
class EIniFileException : public Exception {
public:
    using Exception::Exception;
    static EIniFileException unableToWrite(const QString& path);
};

// A stream that did not take all it was given: "Stream write error".
class EWriteError : public Exception {
public:
    using Exception::Exception;
    static EWriteError streamWriteError();
};

// A failed download; the text is the reason the client gives.
class EHttpException : public Exception {
public:
    using Exception::Exception;
};

} // namespace qem
