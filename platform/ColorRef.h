// A colour as the window layouts hold it: a fixed red-green-blue value or a reference to one of
// the desktop's colours, looked up only when it is drawn so it follows the desktop's settings.
#pragma once

#include <cstdint>

namespace qem {

enum class SystemColor : std::uint8_t {
    ButtonHighlight, // the light edge of raised elements
    ButtonFace,      // the surface of buttons and panels
    ButtonShadow,    // the dark edge of raised elements
    WindowBackground // the background of lists and edit fields
};

class ColorRef {
public:
    constexpr ColorRef() = default; // black

    static constexpr ColorRef rgb(int red, int green, int blue)
    {
        ColorRef c;
        c.red_ = static_cast<std::uint8_t>(red);
        c.green_ = static_cast<std::uint8_t>(green);
        c.blue_ = static_cast<std::uint8_t>(blue);
        return c;
    }
    static constexpr ColorRef system(SystemColor role)
    {
        ColorRef c;
        c.isSystem_ = true;
        c.role_ = role;
        return c;
    }

    constexpr bool isSystem() const { return isSystem_; }
    constexpr SystemColor systemColor() const { return role_; } // only when isSystem()
    constexpr int red() const { return red_; }                  // only when !isSystem()
    constexpr int green() const { return green_; }
    constexpr int blue() const { return blue_; }

    friend constexpr bool operator==(const ColorRef&, const ColorRef&) = default;

private:
    bool isSystem_ = false;
    SystemColor role_ = SystemColor::ButtonFace;
    std::uint8_t red_ = 0;
    std::uint8_t green_ = 0;
    std::uint8_t blue_ = 0;
};

} // namespace qem
