#pragma once

#include <cmath>
#include <numbers>
#include <optional>

namespace engine {

inline constexpr float kRadiansPerDegree = std::numbers::pi_v<float> / 180;

/// A point or an offset. y points up.
struct Vec2 {
    float x = 0;
    float y = 0;

    float length() const { return std::hypot(x, y); }

    friend constexpr bool operator==(Vec2, Vec2) = default;
    friend constexpr Vec2 operator+(Vec2 a, Vec2 b) { return {a.x + b.x, a.y + b.y}; }
    friend constexpr Vec2 operator-(Vec2 a, Vec2 b) { return {a.x - b.x, a.y - b.y}; }
    friend constexpr Vec2 operator*(Vec2 a, float factor) { return {a.x * factor, a.y * factor}; }
    friend constexpr Vec2 operator/(Vec2 a, float divisor) { return {a.x / divisor, a.y / divisor}; }
    constexpr Vec2& operator+=(Vec2 other) { return *this = *this + other; }
};

inline float distance(Vec2 a, Vec2 b) {
    return (a - b).length();
}

inline Vec2 lerp(Vec2 from, Vec2 to, float share) {
    return {std::lerp(from.x, to.x, share), std::lerp(from.y, to.y, share)};
}

struct Size {
    float width = 0;
    float height = 0;

    /// The point at these shares of the width and the height.
    constexpr Vec2 at(Vec2 shares) const { return {width * shares.x, height * shares.y}; }
    constexpr Vec2 center() const { return at({0.5f, 0.5f}); }
    constexpr bool isEmpty() const { return width <= 0 || height <= 0; }

    friend constexpr bool operator==(Size, Size) = default;
};

/// An upright box, given by its lower left corner. Its edges belong to it.
struct Rect {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;

    static constexpr Rect of(Size size) { return {0, 0, size.width, size.height}; }
    static constexpr Rect around(Vec2 center, Size size) {
        return {center.x - size.width / 2, center.y - size.height / 2, size.width, size.height};
    }

    constexpr float right() const { return x + width; }
    constexpr float top() const { return y + height; }
    constexpr Vec2 origin() const { return {x, y}; }
    constexpr Size size() const { return {width, height}; }
    constexpr Vec2 center() const { return origin() + size().center(); }

    constexpr float area() const { return width * height; }
    /// With each edge moved outwards, or inwards by a negative margin.
    constexpr Rect grownBy(float margin) const { return around(center(), {width + 2 * margin, height + 2 * margin}); }

    constexpr bool contains(Vec2 p) const { return p.x >= x && p.x <= right() && p.y >= y && p.y <= top(); }
    constexpr bool intersects(const Rect& other) const {
        return x <= other.right() && other.x <= right() && y <= other.top() && other.y <= top();
    }
    Rect unitedWith(const Rect& other) const;
    /// What lies in both; without width or height when they are apart.
    Rect clippedTo(const Rect& other) const;

    friend constexpr bool operator==(const Rect&, const Rect&) = default;
};

/// An affine map: (x, y) goes to (a x + c y + tx, b x + d y + ty).
struct Transform {
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    /// Scales and turns (degrees, clockwise) about `pivot`, which comes to lie at `position`.
    static Transform of(Vec2 position, float rotation = 0, Vec2 scale = {1, 1}, Vec2 pivot = {});

    constexpr Vec2 apply(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    /// The upright box around the mapped one.
    Rect apply(const Rect& box) const;
    /// The larger of the factors by which it stretches the two axes.
    float magnification() const;
    /// Nothing when the map flattens the plane.
    std::optional<Transform> inverse() const;

    /// The map that does `inner` first.
    Transform operator*(const Transform& inner) const;
};

} // namespace engine
