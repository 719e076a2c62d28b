// The Windows-1252 code page.
#include "platform/Cp1252.h"
#include "tests/Printers.h"

#include <gtest/gtest.h>

using namespace qem;

// Every case type here is this file's own.
namespace {

TEST(Cp1252, EveryByteRoundTrips)
{
    QByteArray all;
    for (int b = 0; b < 256; ++b)
        all.append(char(b));
    const QString text = decodeCp1252(all);
    ASSERT_EQ(text.size(), 256);
    EXPECT_EQ(encodeCp1252(text), all);
}

TEST(Cp1252, FinnishLettersAndTheHighRange)
{
    EXPECT_EQ(encodeCp1252(u"Kaytössä Hälytys Ääni"),
              QByteArray("Kayt\xF6ss\xE4 H\xE4lytys \xC4\xE4ni"));
    EXPECT_EQ(decodeCp1252("\x80\x85\x96\x9F"), u"€…–Ÿ"_qs);
    EXPECT_EQ(decodeCp1252("\x81\x8D\x8F\x90\x9D"), u"\u0081\u008D\u008F\u0090\u009D"_qs);
    EXPECT_EQ(encodeCp1252(u"日"), QByteArray("?"));
}

} // namespace
