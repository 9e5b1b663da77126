#pragma once

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string_view>

/// A point or a direction. Everywhere, on the floor and on screens, x runs right and y runs up.
struct Vec2
{
    float x = 0;
    float y = 0;

    constexpr Vec2 operator+(Vec2 other) const { return {x + other.x, y + other.y}; }
    constexpr Vec2 operator-(Vec2 other) const { return {x - other.x, y - other.y}; }
    constexpr Vec2 operator*(Vec2 other) const { return {x * other.x, y * other.y}; }
    constexpr Vec2 operator*(float factor) const { return {x * factor, y * factor}; }
    constexpr Vec2 operator/(float divisor) const { return {x / divisor, y / divisor}; }
    constexpr Vec2 operator-() const { return {-x, -y}; }
    constexpr Vec2& operator+=(Vec2 other) { return *this = *this + other; }
    constexpr Vec2& operator-=(Vec2 other) { return *this = *this - other; }
    constexpr bool operator==(const Vec2&) const = default;
    constexpr Vec2 WithX(float value) const { return {value, y}; }
    constexpr Vec2 WithY(float value) const { return {x, value}; }

    constexpr float SqrLength() const { return x * x + y * y; }
    float Length() const { return std::sqrt(SqrLength()); }
    /// Zero stays zero.
    Vec2 Normalized() const { return SqrLength() > 1e-10f ? *this / Length() : Vec2{}; }
};

inline constexpr float radiansPerDegree = std::numbers::pi_v<float> / 180;

template <class T>
constexpr T Lerp(T from, T to, float t)
{
    return from + (to - from) * t;
}

constexpr float Clamp01(float value)
{
    return value > 0 ? std::min(value, 1.0f) : 0;
}

inline float Distance(Vec2 a, Vec2 b)
{
    return (b - a).Length();
}

/// At most `step` along the way, never past `to`.
inline Vec2 MoveTowards(Vec2 from, Vec2 to, float step)
{
    const float distance = Distance(from, to);
    return distance <= step ? to : Lerp(from, to, step / distance);
}

/// The unit direction `degrees` counter-clockwise from the x axis: the turn's cosine and sine.
Vec2 Heading(float degrees);

/// An upright rectangle, from its bottom-left to its top-right corner.
struct Rect
{
    Vec2 min;
    Vec2 max;

    static constexpr Rect Around(Vec2 centre, Vec2 size) { return {centre - size / 2, centre + size / 2}; }

    constexpr Vec2 Size() const { return max - min; }
    constexpr Vec2 Centre() const { return (min + max) / 2; }
    constexpr bool Contains(Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
    constexpr bool Overlaps(const Rect& other) const
    {
        return min.x < other.max.x && other.min.x < max.x && min.y < other.max.y && other.min.y < max.y;
    }
    constexpr bool operator==(const Rect&) const = default;
};

/// What two rectangles share; its size is negative when they are apart.
constexpr Rect Intersection(const Rect& a, const Rect& b)
{
    return {{std::max(a.min.x, b.min.x), std::max(a.min.y, b.min.y)},
            {std::min(a.max.x, b.max.x), std::min(a.max.y, b.max.y)}};
}

/// Distances inwards from the four sides of a rectangle.
struct Insets
{
    float left = 0;
    float top = 0;
    float right = 0;
    float bottom = 0;
};

/// An affine map of the plane: where the two axes and the origin go.
struct Transform
{
    Vec2 xAxis{1, 0};
    Vec2 yAxis{0, 1};
    Vec2 origin;

    /// Scales, turns counter-clockwise by `degrees`, then moves. Most nodes are not turned, and the tree is walked in
    /// every frame, so that case costs no call.
    static Transform From(Vec2 position, float degrees, Vec2 scale)
    {
        if (degrees == 0)
            return {{scale.x, 0}, {0, scale.y}, position};
        return Turned(position, degrees, scale);
    }
    /// `From` with a turn.
    static Transform Turned(Vec2 position, float degrees, Vec2 scale);
    /// The same with the turn's `Heading` worked out already, for one who keeps it while the angle stays.
    static constexpr Transform Turned(Vec2 position, Vec2 heading, Vec2 scale)
    {
        return {heading * scale.x, Vec2{-heading.y, heading.x} * scale.y, position};
    }

    constexpr Vec2 Direction(Vec2 v) const { return xAxis * v.x + yAxis * v.y; }
    constexpr Vec2 operator*(Vec2 point) const { return origin + Direction(point); }
    constexpr Transform operator*(const Transform& inner) const
    {
        return {Direction(inner.xAxis), Direction(inner.yAxis), *this * inner.origin};
    }
    /// The upright rectangle round the mapped one.
    Rect operator*(const Rect& rect) const;
    /// The same for a rectangle given by its centre and size, for one who keeps those and maps it often.
    Rect Cover(Vec2 centre, Vec2 size) const
    {
        return Rect::Around(*this * centre, {std::abs(xAxis.x * size.x) + std::abs(yAxis.x * size.y),
                                             std::abs(xAxis.y * size.x) + std::abs(yAxis.y * size.y)});
    }
    /// A map that squashes everything flat has no inverse; it gives one that sends everything to zero.
    Transform Inverse() const;

    constexpr bool operator==(const Transform&) const = default;
};

/// "x,y", or one number for both.
bool ParseValue(std::string_view text, Vec2& value);
/// "all", "horizontal,vertical" or "left,top,right,bottom".
bool ParseValue(std::string_view text, Insets& value);
