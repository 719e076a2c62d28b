// The settings file's write and read: a write changes the one key's line (or adds it, or its
// section) and leaves every other line byte for byte; the value reads back; other keys read as
// before; writing the same value again changes nothing.
#include "fuzz/FuzzCheck.h"
#include "platform/IniFile.h"

#include <vector>

using namespace qem;

namespace {

struct Line {
    QByteArray body;
    QByteArray end;
    bool operator==(const Line&) const = default;
};

// Lines with their own ends: CR LF, CR or LF.
std::vector<Line> linesOf(const QByteArray& file)
{
    std::vector<Line> lines;
    qsizetype start = 0;
    for (qsizetype i = 0; i < file.size(); ++i) {
        if (file[i] != '\r' && file[i] != '\n')
            continue;
        const qsizetype endSize = file.mid(i, 2) == "\r\n" ? 2 : 1;
        lines.push_back({file.mid(start, i - start), file.mid(i, endSize)});
        i += endSize - 1;
        start = i + 1;
    }
    if (start < file.size())
        lines.push_back({file.mid(start), {}});
    return lines;
}

// in[i] as the writer leaves a line it only ends: the file's last line gets a CR LF.
bool sameOrEnded(const Line& in, const Line& out)
{
    return out == in || (in.end.isEmpty() && out.body == in.body && out.end == "\r\n");
}

// The key's line replaced in place (ending with CR LF whatever end it had), the key's line added
// after a line of its section, or the section and the key added at the end of the file; nothing
// else changed.
bool isOneWrite(const std::vector<Line>& in, const std::vector<Line>& out,
                const QByteArray& keyLine, const QByteArray& sectionLine)
{
    const Line added{keyLine, "\r\n"};
    const size_t n = in.size();
    const size_t m = out.size();
    if (m == n) {
        size_t changed = 0;
        for (size_t i = 0; i < n; ++i) {
            if (out[i] == in[i])
                continue;
            ++changed;
            if (out[i] != added)
                return false;
        }
        return changed <= 1;
    }
    if (m == n + 2) {
        for (size_t i = 0; i < n; ++i) {
            if (!(i + 1 == n ? sameOrEnded(in[i], out[i]) : out[i] == in[i]))
                return false;
        }
        return out[n] == Line{sectionLine, "\r\n"} && out[n + 1] == added;
    }
    if (m != n + 1)
        return false;
    size_t p = 0;
    while (p < n && out[p] == in[p])
        ++p;
    size_t s = 0;
    while (s < n - p && out[m - 1 - s] == in[n - 1 - s])
        ++s;
    const size_t middle = n - p - s;
    if (middle == 0)
        return out[p] == added;
    return middle == 1 && p + 1 == n && sameOrEnded(in[p], out[p]) && out[p].body == in[p].body &&
           out[p + 1] == added;
}

bool isBlank(QChar c)
{
    return c == u' ' || c == u'\t';
}

QString withoutLineEnds(QString text)
{
    text.remove(u'\r');
    text.remove(u'\n');
    return text;
}

// A name the program could write: no blanks around it; a key without "=" that does not open a
// section, a section without "]".
bool isPlainName(const QString& name, bool isKey)
{
    if (name.isEmpty() || isBlank(name.front()) || isBlank(name.back()))
        return false;
    return isKey ? !name.contains(u'=') && !name.startsWith(u'[') : !name.contains(u']');
}

// A value that reads back as written: no blanks around it, not quoted, within 1023 characters.
bool isPlainValue(const QString& value)
{
    if (value.isEmpty())
        return true;
    if (isBlank(value.front()) || isBlank(value.back()) || value.size() > 1023)
        return false;
    const bool quoted = value.size() >= 2 && (value.front() == u'"' || value.front() == u'\'') &&
                        value.back() == value.front();
    return !quoted;
}

const QStringList sections = {u"Kanavat"_qs, u"Weppi"_qs,   u"Ulkoasu"_qs, u"HÄLYTYS"_qs,
                              u"muut"_qs,    u"Hälytys"_qs, u"Muut"_qs};
const QStringList keys = {u"Kaytössä"_qs, u"ProxyIP"_qs,  u"proxyport"_qs, u"Timeout"_qs,
                          u"Varitys"_qs,  u"FormX"_qs,    u"ÄäniFile"_qs,  u"äänifile"_qs,
                          u"EMin"_qs,     u"StartTray"_qs};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    FuzzedDataProvider in(data, size);
    const QString section = withoutLineEnds(fuzz::oneOf(in, sections));
    const QString key = withoutLineEnds(fuzz::oneOf(in, keys));
    const QString value =
        withoutLineEnds(fuzz::oneOf(in, {u"1"_qs, u"0"_qs, u"C:\\a b.wav"_qs}, 40));
    const QString otherSection = fuzz::oneOf(in, sections);
    const QString otherKey = fuzz::oneOf(in, keys);
    const QByteArray file = fuzz::frontBytes(in);

    const QByteArray written = ini::withValue(file, section, key, value);
    const QByteArray keyLine = encodeCp1252(key) + '=' + encodeCp1252(value);
    FUZZ_CHECK(
        isOneWrite(linesOf(file), linesOf(written), keyLine, '[' + encodeCp1252(section) + ']'));

    // The program writes only plain names; a "]" in a section or a "=" in a key would name
    // another section or key when read.
    if (!isPlainName(section, false) || !isPlainName(key, true))
        return 0;
    const bool sameKey = otherSection.compare(section, Qt::CaseInsensitive) == 0 &&
                         otherKey.compare(key, Qt::CaseInsensitive) == 0;
    if (!sameKey) {
        FUZZ_CHECK(ini::readValue(written, otherSection, otherKey) ==
                   ini::readValue(file, otherSection, otherKey));
    }
    if (isPlainValue(value)) {
        FUZZ_CHECK(ini::readValue(written, section, key) == value);
        FUZZ_CHECK(ini::withValue(written, section, key, value) == written);
    }
    return 0;
}
