/*
 * Works out boxes and affine maps. Transform::of() builds a map, operator* chains two, and
 * inverse() undoes one if it can.
 */
#include "core/Geometry.h"

#include <algorithm>

namespace engine {

Rect Rect::unitedWith(const Rect& other) const {
    const float left = std::min(x, other.x);
    const float bottom = std::min(y, other.y);
    return {left, bottom, std::max(right(), other.right()) - left, std::max(top(), other.top()) - bottom};
}

Rect Rect::clippedTo(const Rect& other) const {
    const float left = std::max(x, other.x);
    const float bottom = std::max(y, other.y);
    // Boxes that are apart would give a negative extent: spans 0 to 2 and 5 to 6 give 2 - 5, which
    // becomes 0.
    return {left, bottom, std::max(0.0f, std::min(right(), other.right()) - left),
            std::max(0.0f, std::min(top(), other.top()) - bottom)};
}

Transform Transform::of(Vec2 position, float rotation, Vec2 scale, Vec2 pivot) {
    const float cosine = rotation == 0 ? 1 : std::cos(rotation * kRadiansPerDegree);
    const float sine = rotation == 0 ? 0 : std::sin(rotation * kRadiansPerDegree);
    // With y up, this turns clockwise: at 90 degrees and scale 1, (1, 0) goes to (0, -1).
    Transform result{cosine * scale.x, -sine * scale.x, sine * scale.y, cosine * scale.y};
    // tx and ty are still 0 here, so apply() gives the pivot scaled and turned, and the offset
    // carries it to the position.
    const Vec2 offset = position - result.apply(pivot);
    result.tx = offset.x;
    result.ty = offset.y;
    return result;
}

Rect Transform::apply(const Rect& box) const {
    // Absolute values add up the reach of both sides whatever their direction: a 4 by 2 box turned
    // by 90 degrees becomes 2 by 4.
    return Rect::around(apply(box.center()), {std::abs(a * box.width) + std::abs(c * box.height),
                                              std::abs(b * box.width) + std::abs(d * box.height)});
}

float Transform::magnification() const {
    return std::sqrt(std::max(a * a + b * b, c * c + d * d));
}

std::optional<Transform> Transform::inverse() const {
    const float determinant = a * d - b * c;
    // Refuses infinities, NaN and subnormal values as well as 0, so the reciprocal below stays
    // finite.
    if (!std::isnormal(determinant))
        return std::nullopt;
    const float k = 1 / determinant;
    return Transform{d * k, -b * k, -c * k, a * k, (c * ty - d * tx) * k, (b * tx - a * ty) * k};
}

Transform Transform::operator*(const Transform& inner) const {
    const Vec2 origin = apply(Vec2{inner.tx, inner.ty});
    return {a * inner.a + c * inner.b,
            b * inner.a + d * inner.b,
            a * inner.c + c * inner.d,
            b * inner.c + d * inner.d,
            origin.x,
            origin.y};
}

} // namespace engine
