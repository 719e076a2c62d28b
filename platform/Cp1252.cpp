// Windows-1252 as a 256-entry table; the five undefined bytes map to the C1 controls of the
// same value, so every byte survives a read and a write.
#include "platform/Cp1252.h"

#include <array>
#include <unordered_map>

namespace qem {
namespace {

constexpr std::array<char16_t, 32> high80 = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

char16_t toUnicode(unsigned char byte)
{
    if (byte >= 0x80 && byte < 0xA0)
        return high80[byte - 0x80];
    return byte;
}

const std::unordered_map<char16_t, char>& reverseOf80()
{
    static const std::unordered_map<char16_t, char> map = [] {
        std::unordered_map<char16_t, char> m;
        for (int i = 0; i < 32; ++i)
            m.emplace(high80[i], char(0x80 + i));
        return m;
    }();
    return map;
}

// The byte that holds c, or -1 when the code page has none.
int cp1252Byte(char16_t c)
{
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF))
        return c;
    const auto& reverse = reverseOf80();
    const auto it = reverse.find(c);
    return it != reverse.end() ? static_cast<unsigned char>(it->second) : -1;
}

} // namespace

QString decodeCp1252(QByteArrayView bytes)
{
    QString text(bytes.size(), Qt::Uninitialized);
    QChar* out = text.data();
    for (qsizetype i = 0; i < bytes.size(); ++i)
        out[i] = QChar(toUnicode(static_cast<unsigned char>(bytes[i])));
    return text;
}

QByteArray encodeCp1252(QStringView text)
{
    QByteArray bytes(text.size(), Qt::Uninitialized);
    char* out = bytes.data();
    for (qsizetype i = 0; i < text.size(); ++i) {
        const int byte = cp1252Byte(text[i].unicode());
        out[i] = byte < 0 ? '?' : char(byte);
    }
    return bytes;
}

std::optional<QByteArray> encodeCp1252Exactly(QStringView text)
{
    QByteArray bytes(text.size(), Qt::Uninitialized);
    char* out = bytes.data();
    for (qsizetype i = 0; i < text.size(); ++i) {
        const int byte = cp1252Byte(text[i].unicode());
        if (byte < 0)
            return std::nullopt;
        out[i] = char(byte);
    }
    return bytes;
}

} // namespace qem
