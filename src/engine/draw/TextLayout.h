#pragma once

#include "engine/base/Color.h"
#include "engine/base/Geometry.h"

#include <optional>
#include <vector>

/// A text broken into lines. Lengths are in art pixels.
struct TextLayout
{
    struct Request
    {
        float fontSize = 0;
        float lineSpacing = 1;
        /// 0 along an axis sets no limit.
        Vec2 room;
        float alignX = 0;
        bool wrap = false;
        bool shrink = false;

        bool operator==(const Request&) const = default;
    };

    struct Placed
    {
        char32_t code;
        /// On the baseline, from the block's top-left corner.
        Vec2 pen;
        /// From a tag.
        std::optional<Color> color;
    };

    static TextLayout Make(std::string_view text, const Request& request);

    std::vector<Placed> letters;
    Vec2 size;
    /// After shrinking.
    float fontSize = 0;
    int lineCount = 0;
    /// False when the text leaves its room.
    bool fits = true;
};
