// Private-profile reading and writing over CP1252 bytes.
#include "platform/IniFile.h"

#include "platform/Cp1252.h"
#include "platform/Errors.h"
#include "platform/TextFile.h"

#include <QFile>

#include <optional>
#include <vector>

namespace qem::ini {
namespace {

// Reads and changes one value of a settings file held as CP1252 bytes. Reading and writing both
// cut the bytes into lines, decode each line only to compare names, and stop at the first matching
// key. A write builds the complete new content from the old, copying the other lines as raw bytes,
// and IniFile hands that content over to replace the file. Nothing is cached between calls, so
// each one starts from the file as it is on disk.
constexpr qsizetype maxValueChars = 1023;

// One line of the file with its own line end, so untouched lines go back byte for byte.
struct Line {
    // Both members are views into the caller's bytes, so a Line must not outlive them.
    QByteArrayView body;
    QByteArrayView end;
};

std::vector<Line> splitKeepingEnds(QByteArrayView file)
{
    std::vector<Line> lines;
    qsizetype start = 0;
    for (qsizetype i = 0; i < file.size(); ++i) {
        const char c = file[i];
        if (c != '\r' && c != '\n')
            continue;
        // CR LF counts as one end, while a lone CR or LF also ends a line. For "a\r\nb" the CR at
        // 1 gives size 2, and the next line starts at 3.
        qsizetype endSize = (c == '\r' && i + 1 < file.size() && file[i + 1] == '\n') ? 2 : 1;
        lines.push_back({file.sliced(start, i - start), file.sliced(i, endSize)});
        i += endSize - 1;
        start = i + 1;
    }
    // Text after the last line end becomes a line with an empty end; a file that finishes with a
    // line end gets no extra empty line.
    if (start < file.size())
        lines.push_back({file.sliced(start), {}});
    return lines;
}

bool isBlank(QChar c)
{
    return c == u' ' || c == u'\t';
}

QStringView trimBlanks(QStringView s)
{
    while (!s.isEmpty() && isBlank(s.front()))
        s = s.sliced(1);
    while (!s.isEmpty() && isBlank(s.back()))
        s.chop(1);
    return s;
}

// The section name of a "[name]" line, if it is one.
std::optional<QString> sectionName(const QString& line)
{
    const QStringView s = trimBlanks(line);
    if (!s.startsWith(u'['))
        return std::nullopt;
    // Text after the bracket is ignored: "[ab] x" has close 3 and gives "ab". Without a closing
    // bracket the line counts as an ordinary one.
    const qsizetype close = s.indexOf(u']');
    if (close < 0)
        return std::nullopt;
    return trimBlanks(s.sliced(1, close - 1)).toString();
}

// The key name of a "name=value" line, and where its value starts.
std::optional<std::pair<QString, qsizetype>> keyOf(const QString& line)
{
    // The first equals sign splits the line, so a value may contain more of them: "a = b=c" gives
    // the name "a" and value start 3.
    const qsizetype eq = line.indexOf(u'=');
    if (eq < 0)
        return std::nullopt;
    return std::pair{trimBlanks(QStringView(line).first(eq)).toString(), eq + 1};
}

bool sameName(QStringView a, QStringView b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

QString unquoted(QStringView value)
{
    value = trimBlanks(value);
    // The size check keeps a lone quote from counting as a pair. Blanks inside the quotes survive,
    // since trimming came before.
    if (value.size() >= 2 && (value.front() == u'"' || value.front() == u'\'') &&
        value.back() == value.front())
        value = value.sliced(1, value.size() - 2);
    return value.first(qMin(value.size(), maxValueChars)).toString();
}

} // namespace

QString readValue(QByteArrayView file, QStringView section, QStringView key)
{
    return findValue(file, section, key).value_or(QString());
}

std::optional<QString> findValue(QByteArrayView file, QStringView section, QStringView key)
{
    bool inSection = false;
    for (const Line& l : splitKeepingEnds(file)) {
        const QString text = decodeCp1252(l.body);
        if (const auto name = sectionName(text)) {
            inSection = sameName(*name, section);
            continue;
        }
        if (!inSection)
            continue;
        if (const auto k = keyOf(text); k && sameName(k->first, key))
            return unquoted(QStringView(text).sliced(k->second));
    }
    return std::nullopt;
}

QByteArray withValue(QByteArrayView file, QStringView section, QStringView key, QStringView value)
{
    const std::vector<Line> lines = splitKeepingEnds(file);
    const QByteArray keyLine = encodeCp1252(key) + '=' + encodeCp1252(value);

    // Find the section, the key in it, and the last non-blank line of the section.
    std::optional<size_t> keyAt, sectionAt, lastFilled;
    bool inSection = false;
    for (size_t i = 0; i < lines.size(); ++i) {
        const QString text = decodeCp1252(lines[i].body);
        if (const auto name = sectionName(text)) {
            if (inSection)
                break;
            // Only the first section of this name is written to. readValue meets it first too, so
            // it finds the line written here.
            inSection = !sectionAt && sameName(*name, section);
            // Starting at the header puts the key right below it when the section is empty, and
            // gives lastFilled a value whenever sectionAt has one, which the copy loop relies on.
            if (inSection)
                sectionAt = lastFilled = i;
            continue;
        }
        if (!inSection)
            continue;
        if (!trimBlanks(text).isEmpty())
            lastFilled = i;
        if (const auto k = keyOf(text); k && sameName(k->first, key)) {
            keyAt = i;
            break;
        }
    }

    QByteArray out;
    out.reserve(file.size() + keyLine.size() + section.size() + 8);
    auto put = [&out](const Line& l) {
        out += l.body;
        out += l.end;
    };
    if (!sectionAt) {
        out = file.toByteArray();
        if (!out.isEmpty() && !out.endsWith('\n') && !out.endsWith('\r'))
            out += "\r\n";
        out += '[' + encodeCp1252(section) + "]\r\n" + keyLine + "\r\n";
        return out;
    }
    for (size_t i = 0; i < lines.size(); ++i) {
        if (keyAt && i == *keyAt) {
            // A written line ends with CR LF, whatever end the line it replaces had.
            out += keyLine + "\r\n";
            continue;
        }
        put(lines[i]);
        if (!keyAt && i == *lastFilled) {
            // The file's last line may have no end; without one added, the new key would run on
            // from its text.
            if (lines[i].end.isEmpty())
                out += "\r\n";
            out += keyLine + "\r\n";
        }
    }
    return out;
}

} // namespace qem::ini

namespace qem {

IniFile::IniFile(QString path)
    : path_(std::move(path))
{
}

QString IniFile::readString(QStringView section, QStringView key, const QString& defaultValue) const
{
    QFile file(path_);
    if (!file.open(QIODevice::ReadOnly))
        return defaultValue;
    const QByteArray bytes = file.readAll();
    QString value = ini::readValue(bytes, section, key);
    // A key stored with an empty value therefore reads like a missing one.
    return value.isEmpty() ? defaultValue : value;
}

bool IniFile::valueExists(QStringView section, QStringView key) const
{
    QFile file(path_);
    return file.open(QIODevice::ReadOnly) && ini::findValue(file.readAll(), section, key);
}

void IniFile::writeString(QStringView section, QStringView key, QStringView value) const
{
    QByteArray current;
    // A missing file leaves current empty, so the write creates one holding just the section and
    // key. A file that exists but cannot be read stops here, before its content could be replaced.
    if (QFile file(path_); file.exists()) {
        if (!file.open(QIODevice::ReadOnly))
            throw EIniFileException::unableToWrite(path_);
        current = file.readAll();
    }
    try {
        writeFileAtomically(path_, ini::withValue(current, section, key, value));
    } catch (const EFCreateError&) {
        throw EIniFileException::unableToWrite(path_);
    }
}

} // namespace qem
