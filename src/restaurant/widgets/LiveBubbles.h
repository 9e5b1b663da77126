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
    static bool Covers(const Rect& a, const Rect& b) { return Lifted(a).Overlaps(Lifted(b)); }
    /// The outline with its lower corner raised by that sliver: two such overlap where the outlines cover each other.
    /// For one outline tested against many, which are lifted once.
    static Rect Lifted(const Rect& rect)
    {
        constexpr float sliver = 0.02f;
        return {rect.min + Vec2{sliver, sliver}, rect.max};
    }
};
