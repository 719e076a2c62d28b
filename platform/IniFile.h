// The settings file's reader and writer, with the private-profile rules stored files rely on:
// names matched without regard to case, values trimmed of blanks and one pair of quotes, at
// most 1023 characters read, each write its own update of the file, every other line kept.
#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

namespace qem {

// The rules over the file's bytes, so tests can feed them directly.
namespace ini {
QString readValue(QByteArrayView file, QStringView section, QStringView key);
// The value as readValue gives it, or none when the file holds no such key.
std::optional<QString> findValue(QByteArrayView file, QStringView section, QStringView key);
QByteArray withValue(QByteArrayView file, QStringView section, QStringView key, QStringView value);
} // namespace ini

class IniFile {
public:
    explicit IniFile(QString path);

    const QString& path() const { return path_; }
    // A missing file, section or key reads as defaultValue.
    QString readString(QStringView section, QStringView key,
                       const QString& defaultValue = {}) const;
    // Whether the file holds the key in the section, whatever its value, the empty one included.
    bool valueExists(QStringView section, QStringView key) const;
    // Raises EIniFileException "Unable to write to <path>" when the file cannot be replaced.
    void writeString(QStringView section, QStringView key, QStringView value) const;

private:
    QString path_;
};

} // namespace qem
