#include "restaurant/widgets/FloorBubbles.h"

#include "engine/draw/DrawList.h"
#include "engine/draw/Graphic.h"
#include "engine/markup/Binder.h"
#include "engine/scene/Node.h"
#include "engine/ui/Layout.h"
#include "restaurant/actors/Human.h"
#include "restaurant/widgets/LiveBubbles.h"

#include <algorithm>

namespace
{
/// A picture without a size of its own shows at the size of its art.
Rect Shown(const Node* node)
{
    const Graphic* graphic = node->Get<Graphic>();
    return graphic ? graphic->WorldBounds() : node->WorldRect();
}
} // namespace

void FloorBubble::OnEnable()
{
    offset = {};
    waiting = false;
    GetNode()->SetLocalPosition({});
    owner = GetNode()->GetInParents<Human>();
    LiveBubbles::S()->bubbles.emplace_back(this);
    // One that yields pops up with an amount that nobody resizes it for: it finds its place before it is first drawn,
    // rather than at the layout's next turn, by which it may have grown over another. The others do once their words
    // or lines are set.
    if (BubbleLayout* layout = LiveBubbles::S()->layout.Get(); layout && yields)
        layout->ArrangeYieldingSoon();
}

void FloorBubble::OnDisable()
{
    std::erase(LiveBubbles::S()->bubbles, this);
}

bool FloorBubble::AnyWithin(const Rect& area)
{
    return std::ranges::any_of(LiveBubbles::S()->bubbles, [&](const FloorBubble* bubble) {
        return bubble && bubble->body && bubble->body->IsActiveInScene() &&
               LiveBubbles::Covers(bubble->body->WorldRect(), area);
    });
}

void FloorBubble::Resized(Node* bubble)
{
    Layout::Refresh(bubble);
    if (BubbleLayout* layout = LiveBubbles::S()->layout.Get())
        if (const FloorBubble* resized = bubble->Get<FloorBubble>())
            layout->ArrangeSoon(resized);
}

void FloorBubble::Bind(Binder& binder)
{
    BIND_REQUIRED(body);
    BIND(yields);
    BIND(waits);
}

void FloorBubble::Describe(NodeLook& look)
{
    if (waiting)
        look.opacity = 0;
}

void KeepClear::OnEnable()
{
    LiveBubbles::S()->clear.emplace_back(this);
}

void KeepClear::OnDisable()
{
    std::erase(LiveBubbles::S()->clear, this);
}

void KeepClear::Collect(std::vector<Rect>& into) const
{
    if (!children)
        return into.push_back(Shown(GetNode()));
    for (const Node* child : GetNode()->Children())
        if (!child->IsActive())
            continue;
        else if (child->Size() != Vec2{})
            into.push_back(child->WorldRect());
        else if (const Graphic* graphic = child->GetInChildren<Graphic>())
            into.push_back(graphic->WorldBounds());
}

void KeepClear::Bind(Binder& binder)
{
    BIND(children);
}

REGISTER_COMPONENT(FloorBubble);
REGISTER_COMPONENT(KeepClear);
