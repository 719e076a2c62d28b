// What the fuzz targets share: a property that fails aborts with its text, so libFuzzer keeps
// the input that broke it; and the ways an input is read.
#pragma once

#include "platform/Cp1252.h"
#include "platform/PageBuffer.h"

#include <QBuffer>
#include <QByteArray>
#include <QString>
#include <QStringList>

#include <fuzzer/FuzzedDataProvider.h>

#include <cstdio>
#include <cstdlib>

#define FUZZ_CHECK(condition)                                                                      \
    ((condition) ? void(0) : ::qem::fuzz::fail(#condition, __FILE__, __LINE__))

namespace qem::fuzz {

[[noreturn]] inline void fail(const char* what, const char* file, int line)
{
    std::fprintf(stderr, "%s:%d: property does not hold: %s\n", file, line, what);
    std::abort();
}

// Small choices come from the end of the input and the text from its front, so a stored file
// given as a seed is read from its first byte on.
inline QByteArray frontBytes(FuzzedDataProvider& data)
{
    const std::vector<uint8_t> bytes = data.ConsumeRemainingBytes<uint8_t>();
    return QByteArray(reinterpret_cast<const char*>(bytes.data()), qsizetype(bytes.size()));
}

// A short text of CP1252 characters taken from the end of the input.
inline QString shortText(FuzzedDataProvider& data, int maxChars)
{
    QByteArray bytes;
    for (int n = data.ConsumeIntegralInRange(0, maxChars); n > 0; --n)
        bytes += char(data.ConsumeIntegral<uint8_t>());
    return decodeCp1252(bytes);
}

// One of the choices, or now and then a short text of the input's own.
inline QString oneOf(FuzzedDataProvider& data, const QStringList& choices, int maxChars = 12)
{
    const auto pick = data.ConsumeIntegralInRange<qsizetype>(0, choices.size());
    return pick < choices.size() ? choices[pick] : shortText(data, maxChars);
}

// The page read through the page buffer as a download is.
inline void loadPage(PageBuffer& page, const QByteArray& bytes)
{
    QBuffer device;
    device.setData(bytes);
    device.open(QIODevice::ReadOnly);
    page.loadFromDevice(device);
}

// The page buffer's lines, for comparing a buffer before and after.
inline QStringList pageLines(const PageBuffer& page)
{
    QStringList lines;
    for (qsizetype i = 0; i < page.count(); ++i)
        lines.append(page.line(i));
    return lines;
}

} // namespace qem::fuzz
