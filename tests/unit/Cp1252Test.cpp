// The Windows-1252 code page and its small letters.
#include "platform/Cp1252.h"
#include "platform/Cp1252Case.h"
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

TEST(Cp1252, ExactEncodingRefusesWhatThePageCannotHold)
{
    EXPECT_EQ(encodeCp1252Exactly(u"Sää €"), QByteArray("S\xE4\xE4 \x80"));
    EXPECT_EQ(encodeCp1252Exactly(u"\u0081?"), QByteArray("\x81?"));
    EXPECT_EQ(encodeCp1252Exactly(u""), QByteArray());
    EXPECT_EQ(encodeCp1252Exactly(u"uutiset Ω"), std::nullopt);
    EXPECT_EQ(encodeCp1252Exactly(u"\U0001F600"), std::nullopt) << "a surrogate pair";
}

// Each byte's small letter is the Unicode small letter of its character wherever the code page
// holds that: so Ÿ goes to ÿ at the far end of the page, and µ, ß, ƒ and × stay.
TEST(Cp1252, SmallLettersAreTheUnicodeOnesWithinThePage)
{
    const auto& small = cp1252SmallLetters();
    for (int b = 0; b < 256; ++b) {
        const QChar c = decodeCp1252(QByteArray(1, char(b))).front();
        const std::optional<QByteArray> lower = encodeCp1252Exactly(QString(c.toLower()));
        const int expected = lower ? static_cast<unsigned char>(lower->front()) : b;
        EXPECT_EQ(int(small[size_t(b)]), expected) << "byte " << b;
    }
    EXPECT_EQ(foldCp1252Case("\xC4\xD6\xC5\xC9\x8A\x9F\xD7\xDF"),
              QByteArray("\xE4\xF6\xE5\xE9\x9A\xFF\xD7\xDF"));
}

} // namespace
