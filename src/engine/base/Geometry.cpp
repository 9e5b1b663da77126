/*
 * Holds the parts of the plane geometry that are not inline: turning, mapping and inverting, and
 * reading vectors and insets from text.
 */
#include "engine/base/Geometry.h"

#include "platform/Strings.h"

namespace
{
std::vector<float> ParseNumbers(std::string_view text)
{
    std::vector<float> numbers;
    for (std::string_view word : Words(text))
        if (!ParseValue(word, numbers.emplace_back()))
            return {};
    // One bad word empties the whole list, and both callers refuse an empty list.
    return numbers;
}
} // namespace

Vec2 Heading(float degrees)
{
    return {std::cos(degrees * radiansPerDegree), std::sin(degrees * radiansPerDegree)};
}

Transform Transform::Turned(Vec2 position, float degrees, Vec2 scale)
{
    return Turned(position, Heading(degrees), scale);
}

Rect Transform::operator*(const Rect& rect) const
{
    return Cover(rect.Centre(), rect.Size());
}

Transform Transform::Inverse() const
{
    const float determinant = xAxis.x * yAxis.y - xAxis.y * yAxis.x;
    if (determinant == 0)
        return {{}, {}, {}};
    Transform inverse{Vec2{yAxis.y, -xAxis.y} / determinant, Vec2{-yAxis.x, xAxis.x} / determinant, {}};
    // Needs the inverted axes set above. With a scale of 2 and an origin of (6, 0), the new origin
    // is (-3, 0), so (10, 0) goes back to (2, 0).
    inverse.origin = -inverse.Direction(origin);
    return inverse;
}

bool ParseValue(std::string_view text, Vec2& value)
{
    const std::vector<float> n = ParseNumbers(text);
    if (n.size() != 1 && n.size() != 2)
        return false;
    value = {n.front(), n.back()};
    return true;
}

bool ParseValue(std::string_view text, Insets& value)
{
    const std::vector<float> n = ParseNumbers(text);
    if (n.size() != 1 && n.size() != 2 && n.size() != 4)
        return false;
    // The modulo repeats what is missing: "4,8" gives left 4, top 8, right 4, bottom 8.
    value = {n[0], n[1 % n.size()], n[2 % n.size()], n[3 % n.size()]};
    return true;
}
