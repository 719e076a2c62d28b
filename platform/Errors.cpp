// The failure types and their fixed wordings.
#include "platform/Errors.h"

namespace qem {

// The conversion reads message_, since the parameter is already moved from; message_ must
// therefore stay declared before utf8_. Keeping the bytes lets what() return a pointer without
// converting or throwing.
Exception::Exception(QString message)
    : message_(std::move(message))
    , utf8_(message_.toUtf8())
{
}

EConvertError EConvertError::notAnInteger(const QString& text)
{
    return EConvertError(u"'"_qs + text + u"' is not a valid integer value"_qs);
}

EListError EListError::indexOutOfBounds(qsizetype index)
{
    // The sign is kept: -1 gives "List index out of bounds (-1)".
    return EListError(u"List index out of bounds ("_qs + QString::number(index) + u")"_qs);
}

EFOpenError EFOpenError::cannotOpen(const QString& path)
{
    return EFOpenError(u"Cannot open file "_qs + path);
}

EFCreateError EFCreateError::cannotCreate(const QString& path)
{
    return EFCreateError(u"Cannot create file "_qs + path);
}

EIniFileException EIniFileException::unableToWrite(const QString& path)
{
    return EIniFileException(u"Unable to write to "_qs + path);
}

// Takes no path, so the text cannot tell which stream failed.
EWriteError EWriteError::streamWriteError()
{
    return EWriteError(u"Stream write error"_qs);
}

} // namespace qem
