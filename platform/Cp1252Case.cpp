// The 256-entry small-letter table of Windows-1252.
#include "platform/Cp1252Case.h"

namespace qem {
namespace {

constexpr std::array<unsigned char, 256> smallLetters = [] {
    std::array<unsigned char, 256> table{};
    for (int b = 0; b < 256; ++b)
        table[b] = static_cast<unsigned char>(b);
    for (int b = 'A'; b <= 'Z'; ++b)
        table[b] = static_cast<unsigned char>(b + 0x20);
    // À–Þ lie 0x20 below à–þ; × (0xD7) stands where ÷ faces it and is no letter.
    for (int b = 0xC0; b <= 0xDE; ++b)
        if (b != 0xD7)
            table[b] = static_cast<unsigned char>(b + 0x20);
    table[0x8A] = 0x9A; // Š š
    table[0x8C] = 0x9C; // Œ œ
    table[0x8E] = 0x9E; // Ž ž
    table[0x9F] = 0xFF; // Ÿ ÿ
    return table;
}();

} // namespace

const std::array<unsigned char, 256>& cp1252SmallLetters()
{
    return smallLetters;
}

QByteArray foldCp1252Case(QByteArrayView bytes)
{
    QByteArray folded(bytes.size(), Qt::Uninitialized);
    for (qsizetype i = 0; i < bytes.size(); ++i)
        folded[i] = char(smallLetters[static_cast<unsigned char>(bytes[i])]);
    return folded;
}

} // namespace qem
