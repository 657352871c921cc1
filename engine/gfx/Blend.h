#pragma once

namespace engine {

enum class BlendFactor { Zero, One, OneMinusSourceAlpha };

/// How much of what is drawn, and of what was there, makes the new pixel. Colours are premultiplied.
struct Blend {
    BlendFactor source = BlendFactor::One;
    BlendFactor destination = BlendFactor::OneMinusSourceAlpha;

    friend constexpr bool operator==(Blend, Blend) = default;
};

inline constexpr Blend kBlendAdd{BlendFactor::One, BlendFactor::One};
/// Overwrites, alpha too: drawn in a transparent colour it erases.
inline constexpr Blend kBlendReplace{BlendFactor::One, BlendFactor::Zero};

} // namespace engine
