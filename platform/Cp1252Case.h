// Small letters of the Windows-1252 code page, on bytes: the case rule of the search.
#pragma once

#include <QByteArray>

#include <array>

namespace qem {

// Each byte's small letter: A–Z, À–Þ (not ×), Š, Œ, Ž and Ÿ go to their small letters; every
// other byte stays, small letters and letters without a capital (ß, ƒ, µ) included.
const std::array<unsigned char, 256>& cp1252SmallLetters();

QByteArray foldCp1252Case(QByteArrayView bytes);

} // namespace qem
