#pragma once

#include "platform/PerRun.h"
#include "restaurant/widgets/FloorBubbles.h"

/// The bubbles on the floor and what they keep clear of, as they come and go, and the layout that places them.
struct LiveBubbles : PerRun<LiveBubbles>
{
    std::vector<Ref<FloorBubble>> bubbles;
    std::vector<Ref<KeepClear>> clear;
    Ref<BubbleLayout> layout;

    /// Two outlines that share no more than a sliver are apart.
    static bool Covers(const Rect& a, const Rect& b)
    {
        constexpr float sliver = 0.02f;
        return a.min.x + sliver < b.max.x && b.min.x + sliver < a.max.x && a.min.y + sliver < b.max.y &&
               b.min.y + sliver < a.max.y;
    }
};
