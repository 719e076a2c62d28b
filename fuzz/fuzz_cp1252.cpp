// The code page both ways: every byte survives a read and a write, and a character the code page
// holds is written as its byte, any other one as "?".
#include "fuzz/FuzzCheck.h"
#include "platform/Cp1252.h"

#include <set>

using namespace qem;

namespace {

const std::set<char16_t>& charactersOfTheCodePage()
{
    static const std::set<char16_t> held = [] {
        std::set<char16_t> s;
        for (int b = 0; b < 256; ++b)
            s.insert(decodeCp1252(QByteArray(1, char(b))).front().unicode());
        return s;
    }();
    return held;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));

    const QString text = decodeCp1252(bytes);
    FUZZ_CHECK(text.size() == bytes.size());
    FUZZ_CHECK(encodeCp1252(text) == bytes);

    // The same bytes as UTF-16 characters, most of which the code page cannot hold.
    QString wide;
    for (size_t i = 0; i + 1 < size; i += 2)
        wide += QChar(char16_t(data[i] | data[i + 1] << 8));
    const QByteArray written = encodeCp1252(wide);
    FUZZ_CHECK(written.size() == wide.size());
    const QString readBack = decodeCp1252(written);
    for (qsizetype i = 0; i < wide.size(); ++i) {
        if (charactersOfTheCodePage().count(wide[i].unicode()))
            FUZZ_CHECK(readBack[i] == wide[i]);
        else
            FUZZ_CHECK(written[i] == '?');
    }
    return 0;
}
