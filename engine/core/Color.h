#pragma once

#include <cstdint>

namespace engine {

/// A colour with straight (not premultiplied) alpha.
struct Color {
    std::uint8_t r = 255;
    std::uint8_t g = 255;
    std::uint8_t b = 255;
    std::uint8_t a = 255;

    friend constexpr bool operator==(Color, Color) = default;

    /// Tints one colour with the other.
    friend constexpr Color operator*(Color x, Color y) {
        constexpr auto mix = [](int p, int q) { return static_cast<std::uint8_t>((p * q + 127) / 255); };
        return {mix(x.r, y.r), mix(x.g, y.g), mix(x.b, y.b), mix(x.a, y.a)};
    }

    /// Red, green and blue multiplied by alpha, which is how textures hold them.
    constexpr Color premultiplied() const {
        return a == 255 ? *this : a == 0 ? Color{0, 0, 0, 0} : *this * Color{a, a, a};
    }

    /// The same colour at an opacity, which is kept within 0 to 255.
    constexpr Color withAlpha(float opacity) const {
        return {r, g, b, static_cast<std::uint8_t>(opacity > 0 ? (opacity < 255 ? opacity + 0.5f : 255) : 0)};
    }
};

inline constexpr Color kWhite{255, 255, 255};
inline constexpr Color kBlack{0, 0, 0};
inline constexpr Color kGreen{0, 255, 0};
inline constexpr Color kTransparent{0, 0, 0, 0};

} // namespace engine
