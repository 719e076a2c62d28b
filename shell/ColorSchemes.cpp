// The scheme table.
#include "shell/ColorSchemes.h"

#include <array>

namespace qem {
namespace {
// A plain literal pointer for the name, unlike a QString, lets the whole table be constexpr.
struct NamedScheme {
    const char16_t* name;
    ColorScheme scheme;
};

// Row order is the chooser's order, since colorSchemeNames copies it.
constexpr std::array<NamedScheme, 3> schemes{{
    {u"Normaali",
     {ColorRef::system(SystemColor::ButtonHighlight), ColorRef::system(SystemColor::ButtonFace),
      ColorRef::system(SystemColor::ButtonShadow),
      ColorRef::system(SystemColor::WindowBackground)}},
    {u"Vihreä",
     {ColorRef::rgb(94, 174, 174), ColorRef::rgb(64, 128, 128), ColorRef::rgb(46, 92, 92),
      ColorRef::rgb(207, 231, 231)}},
    {u"Lila",
     {ColorRef::rgb(171, 171, 214), ColorRef::rgb(128, 128, 192), ColorRef::rgb(84, 84, 171),
      ColorRef::rgb(208, 208, 232)}},
}};
} // namespace

QStringList colorSchemeNames()
{
    QStringList names;
    for (const NamedScheme& s : schemes)
        names << QString::fromUtf16(s.name);
    return names;
}

std::optional<ColorScheme> colorSchemeNamed(QStringView name)
{
    for (const NamedScheme& s : schemes) {
        // "Vihreä" matches, while "vihreä" falls through to nullopt. ColorCombChange dereferences
        // the result untested, so its three names must stay equal to the table's.
        if (name == QStringView(s.name))
            return s.scheme;
    }
    return std::nullopt;
}

} // namespace qem
