// The scheme table: the exact names and the colours each stands for.
#include "shell/ColorSchemes.h"
#include "tests/Printers.h"
#include "tests/TableRows.h"

#include <gtest/gtest.h>

using namespace qem;

// Checks the chooser's scheme names in order, then the four colours behind each name. Normaali has
// to hold references to system colours, while the other two schemes hold fixed RGB values. The
// last suite feeds near misses to the same lookup and expects an empty result.
TEST(ColorSchemes, NamesInChooserOrder)
{
    EXPECT_EQ(colorSchemeNames(), (QStringList{u"Normaali"_qs, u"Vihreä"_qs, u"Lila"_qs}));
}

TEST(ColorSchemes, NormaaliRefersToDesktopColours)
{
    const auto s = colorSchemeNamed(u"Normaali");
    ASSERT_TRUE(s);
    // Compares references, not resolved colours, so the result does not depend on the desktop the
    // test runs on.
    EXPECT_EQ(s->light, ColorRef::system(SystemColor::ButtonHighlight));
    EXPECT_EQ(s->face, ColorRef::system(SystemColor::ButtonFace));
    EXPECT_EQ(s->shadow, ColorRef::system(SystemColor::ButtonShadow));
    EXPECT_EQ(s->window, ColorRef::system(SystemColor::WindowBackground));
}

// The name becomes part of the test's name, where GoogleTest takes only ASCII letters, digits and
// underscores; hence vihrea beside the real scheme text.
struct FixedCase {
    const char* name;
    const char16_t* scheme;
    ColorScheme colours;
};
class FixedScheme : public ::testing::TestWithParam<FixedCase> {};

TEST_P(FixedScheme, HasTheTableColours)
{
    const auto& c = GetParam();
    const auto s = colorSchemeNamed(QStringView(c.scheme));
    // An unknown name gives an empty result, which must not be dereferenced below.
    ASSERT_TRUE(s);
    EXPECT_EQ(s->light, c.colours.light);
    EXPECT_EQ(s->face, c.colours.face);
    EXPECT_EQ(s->shadow, c.colours.shadow);
    EXPECT_EQ(s->window, c.colours.window);
}

INSTANTIATE_TEST_SUITE_P(
    ColorSchemes, FixedScheme,
    ::testing::Values(FixedCase{"vihrea",
                                u"Vihreä",
                                {ColorRef::rgb(94, 174, 174), ColorRef::rgb(64, 128, 128),
                                 ColorRef::rgb(46, 92, 92), ColorRef::rgb(207, 231, 231)}},
                      FixedCase{"lila",
                                u"Lila",
                                {ColorRef::rgb(171, 171, 214), ColorRef::rgb(128, 128, 192),
                                 ColorRef::rgb(84, 84, 171), ColorRef::rgb(208, 208, 232)}}),
    qem::test::rowName);

struct UnknownCase {
    const char* name;
    const char16_t* text;
};
class UnknownScheme : public ::testing::TestWithParam<UnknownCase> {};

TEST_P(UnknownScheme, MatchesNoScheme)
{
    EXPECT_FALSE(colorSchemeNamed(QStringView(GetParam().text)));
}

// Most rows differ from a real name in one respect, such as case, a for ä or a trailing blank, so
// any folding or trimming added to the lookup fails here.
INSTANTIATE_TEST_SUITE_P(
    ColorSchemes, UnknownScheme,
    ::testing::Values(UnknownCase{"smallFirstLetter", u"vihreä"}, UnknownCase{"plainA", u"Vihrea"},
                      UnknownCase{"normaaliSmall", u"normaali"}, UnknownCase{"allCaps", u"LILA"},
                      UnknownCase{"trailingBlank", u"Lila "}, UnknownCase{"empty", u""}),
    qem::test::rowName);
