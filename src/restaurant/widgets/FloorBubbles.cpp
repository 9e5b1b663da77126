#include "restaurant/widgets/FloorBubbles.h"

#include "engine/draw/Camera.h"
#include "engine/markup/Binder.h"
#include "engine/scene/Node.h"
#include "platform/PerRun.h"
#include "restaurant/actors/ChatHuman.h"
#include "restaurant/actors/Human.h"
#include "restaurant/registries/DictionaryHuman.h"

#include <algorithm>

namespace
{
struct LiveBubbles : PerRun<LiveBubbles>
{
    std::vector<Ref<FloorBubble>> bubbles;
    std::vector<Ref<KeepClear>> clear;
};

/// Two outlines that share no more than a sliver are apart.
bool Covers(const Rect& a, const Rect& b)
{
    constexpr float sliver = 0.02f;
    return a.min.x + sliver < b.max.x && b.min.x + sliver < a.max.x && a.min.y + sliver < b.max.y &&
           b.min.y + sliver < a.max.y;
}

Rect Moved(const Rect& rect, Vec2 by)
{
    return {rect.min + by, rect.max + by};
}

struct Face
{
    Rect rect;
    const Human* owner;
};

/// The places that a bubble tries, nearest first, in fractions of its size: up before aside, never down onto its owner.
const std::vector<Vec2>& Steps()
{
    static const std::vector<Vec2> steps = [] {
        std::vector<Vec2> all;
        for (const float up : {0.0f, 0.3f, 0.6f, 0.9f, 1.2f, 1.5f, 1.8f, 2.1f})
            for (const float aside : {0.0f, -0.35f, 0.35f, -0.7f, 0.7f, -1.05f, 1.05f})
                all.push_back({aside, up});
        std::ranges::stable_sort(all, {}, [](Vec2 step) { return std::abs(step.x) * 1.2f + step.y; });
        return all;
    }();
    return steps;
}
} // namespace

void FloorBubble::OnEnable()
{
    offset = {};
    GetNode()->SetLocalPosition({});
    LiveBubbles::S()->bubbles.emplace_back(this);
}

void FloorBubble::OnDisable()
{
    std::erase(LiveBubbles::S()->bubbles, this);
}

void FloorBubble::Bind(Binder& binder)
{
    BIND_REQUIRED(body);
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
        return into.push_back(GetNode()->WorldRect());
    for (const Node* child : GetNode()->Children())
        if (child->IsActive() && child->Size() != Vec2{})
            into.push_back(child->WorldRect());
}

void KeepClear::Bind(Binder& binder)
{
    BIND(children);
}

void BubbleLayout::OnStart()
{
    tick.RegisterTick({this, &BubbleLayout::Arrange});
}

void BubbleLayout::Arrange()
{
    const LiveBubbles& live = *LiveBubbles::S();
    if (live.bubbles.empty())
        return;
    // Only what is in view is laid out, and only against what is in view.
    const Rect view = Camera::MainView();

    std::vector<Rect> clear;
    for (const KeepClear* keep : live.clear)
        if (keep)
            keep->Collect(clear);
    std::vector<Face> faces;
    for (const Human* human : DictionaryHuman::S()->All())
        if (const ChatHuman* chat = human->Chat(); chat && chat->BubblePlace() && human->GetNode()->IsActiveInScene())
        {
            const Vec2 spot = chat->BubblePlace()->Position();
            const Rect face{spot + faceMin, spot + faceMax};
            if (face.Overlaps(view))
                faces.push_back({face, human});
        }

    // Those higher up the floor first, so that a bubble moves rather than the one behind it that it rises into.
    std::vector<std::pair<float, FloorBubble*>> bubbles;
    for (FloorBubble* bubble : live.bubbles)
        if (bubble && bubble->Body() && bubble->Body()->IsActiveInScene() && bubble->GetNode()->Parent())
            if (const Vec2 spot = bubble->GetNode()->Parent()->Position(); view.Contains(spot))
                bubbles.emplace_back(spot.y, bubble);
    std::ranges::stable_sort(bubbles, std::greater{}, &std::pair<float, FloorBubble*>::first);

    std::vector<Rect> placed;
    std::vector<const Rect*> near;
    for (const auto& [height, bubble] : bubbles)
    {
        Node* node = bubble->GetNode();
        const Vec2 spot = node->Parent()->Position();
        const Rect home = Moved(bubble->Body()->WorldRect(), spot - node->Position());
        const Vec2 size = home.Size();
        const Human* owner = node->GetInParents<Human>();

        // What lies within reach of all the places that it may try, weighed by how much it matters.
        const Rect reach{home.min - Vec2{size.x * 1.1f, 0}, home.max + Vec2{size.x * 1.1f, size.y * 2.2f}};
        near.clear();
        std::vector<int> weights;
        const auto consider = [&](const Rect& rect, int weight) {
            if (rect.Overlaps(reach))
            {
                near.push_back(&rect);
                weights.push_back(weight);
            }
        };
        for (const Rect& other : placed)
            consider(other, 4);
        for (const Face& face : faces)
            if (face.owner != owner)
                consider(face.rect, 3);
        for (const Rect& keep : clear)
            consider(keep, 5);
        const auto cost = [&](Vec2 offset) {
            const Rect rect = Moved(home, offset);
            int covered = 0;
            for (size_t i = 0; i < near.size(); ++i)
                covered += Covers(rect, *near[i]) ? weights[i] : 0;
            return covered;
        };

        Vec2 best = bubble->offset;
        int bestCost = cost(best);
        if (bestCost > 0 || best != Vec2{})
            for (const Vec2 step : Steps())
            {
                const Vec2 offset{step.x * size.x, step.y * size.y};
                const int covered = cost(offset);
                if (covered < bestCost || (covered == 0 && bestCost == 0))
                {
                    best = offset;
                    bestCost = covered;
                }
                if (covered == 0)
                    break;
            }
        bubble->offset = best;
        node->SetPosition(spot + best);
        placed.push_back(Moved(home, best));
    }
}

void BubbleLayout::Bind(Binder& binder)
{
    BIND(faceMin);
    BIND(faceMax);
}

REGISTER_COMPONENT(FloorBubble);
REGISTER_COMPONENT(KeepClear);
REGISTER_COMPONENT(BubbleLayout);
