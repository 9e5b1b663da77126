#include "restaurant/widgets/FloorBubbles.h"

#include "engine/draw/Camera.h"
#include "engine/draw/DrawList.h"
#include "engine/draw/Graphic.h"
#include "engine/markup/Binder.h"
#include "engine/scene/Node.h"
#include "engine/ui/Layout.h"
#include "engine/ui/PopIn.h"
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
    Ref<BubbleLayout> layout;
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

/// A picture without a size of its own shows at the size of its art.
Rect Shown(const Node* node)
{
    const Graphic* graphic = node->Get<Graphic>();
    return graphic ? graphic->WorldBounds() : node->WorldRect();
}

/// Where a bubble's body stands at its full size, while it still springs open: it is laid out once at that size
/// rather than chased as it grows.
Rect FullSize(const FloorBubble* bubble)
{
    const Rect rect = bubble->Body()->WorldRect();
    const PopIn* pop = bubble->GetNode()->Get<PopIn>();
    if (!pop || pop->Growth() <= 0 || pop->Growth() == 1)
        return rect;
    const Vec2 centre = bubble->GetNode()->Position();
    const float grow = 1 / pop->Growth();
    return {centre + (rect.min - centre) * grow, centre + (rect.max - centre) * grow};
}

/// The places that a bubble tries, nearest first, in fractions of its size: up before aside, never down onto its owner.
const std::vector<Vec2>& Steps()
{
    static const std::vector<Vec2> steps = [] {
        std::vector<Vec2> all;
        for (int up = 0; up <= 10; ++up)
            for (int aside = -6; aside <= 6; ++aside)
                all.push_back({0.35f * static_cast<float>(aside), 0.3f * static_cast<float>(up)});
        std::ranges::stable_sort(all, {}, [](Vec2 step) { return std::abs(step.x) * 1.2f + step.y; });
        return all;
    }();
    return steps;
}
} // namespace

void FloorBubble::OnEnable()
{
    offset = {};
    waiting = false;
    GetNode()->SetLocalPosition({});
    owner = GetNode()->GetInParents<Human>();
    LiveBubbles::S()->bubbles.emplace_back(this);
}

void FloorBubble::OnDisable()
{
    std::erase(LiveBubbles::S()->bubbles, this);
}

bool FloorBubble::AnyWithin(const Rect& area)
{
    return std::ranges::any_of(LiveBubbles::S()->bubbles, [&](const FloorBubble* bubble) {
        return bubble && bubble->body && bubble->body->IsActiveInScene() && Covers(bubble->body->WorldRect(), area);
    });
}

void FloorBubble::Resized(Node* bubble)
{
    Layout::Refresh(bubble);
    if (BubbleLayout* layout = LiveBubbles::S()->layout.Get())
        layout->ArrangeSoon();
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

void BubbleLayout::OnStart()
{
    LiveBubbles::S()->layout = this;
    tick.RegisterTick({this, &BubbleLayout::Arrange});
}

void BubbleLayout::ArrangeSoon()
{
    if (!soon.IsRunning())
        soon = StartRoutine(this, ArrangeLate(), Segment::EndOfFrame);
}

Routine BubbleLayout::ArrangeLate()
{
    // After everybody has moved this frame, and before it is drawn; in real time, as the layout runs.
    co_await Frames(1);
    Arrange();
}

void BubbleLayout::Arrange()
{
    const LiveBubbles& live = *LiveBubbles::S();
    if (live.bubbles.empty())
        return last.clear();
    // Only what is in view is laid out, and only against what is in view.
    const Rect view = Camera::MainView();

    std::vector<Placed> entries;
    for (FloorBubble* bubble : live.bubbles)
        if (bubble && bubble->Body() && bubble->Body()->IsActiveInScene() && bubble->GetNode()->Parent())
            if (const Vec2 spot = bubble->GetNode()->Parent()->Position(); view.Contains(spot))
            {
                const Vec2 at = bubble->GetNode()->Position();
                entries.push_back({bubble, spot, at, Moved(FullSize(bubble), spot - at)});
            }
    // Those higher up the floor first, so that a bubble moves rather than the one behind it that it rises into.
    std::ranges::stable_sort(entries, std::greater{}, [](const Placed& entry) {
        return std::pair{!entry.bubble->yields, entry.spot.y};
    });

    std::vector<Rect> clear;
    for (const KeepClear* keep : live.clear)
        if (keep)
            keep->Collect(clear);
    // What is kept clear may sway a little, and a bubble keeps a little farther from it than from another bubble.
    for (Rect& keep : clear)
        keep = {keep.min - Vec2{margin, margin}, keep.max + Vec2{margin, margin}};
    std::vector<Face> faces;
    for (const Human* human : DictionaryHuman::S()->All())
        if (const ChatHuman* chat = human->Chat(); chat && chat->BubblePlace() && human->GetNode()->IsActiveInScene())
        {
            const Vec2 spot = chat->BubblePlace()->Position();
            const Rect face{spot + faceMin, spot + faceMax};
            if (face.Overlaps(view))
                faces.push_back({face, human});
        }
    if (!IsDue(entries, clear, faces))
        return;

    // A bubble may cover a face where nothing else is free, but never another bubble or what is kept clear.
    constexpr int blocked = 1000;
    std::vector<Rect> placed;
    std::vector<std::pair<const Rect*, int>> near;
    for (Placed& entry : entries)
    {
        FloorBubble* bubble = entry.bubble;
        const Rect& home = entry.home;
        const Vec2 size = home.Size();
        const Human* owner = bubble->Owner();

        // What lies within reach of all the places that it may try.
        const Rect reach{home.min - Vec2{size.x * 2.2f, 0}, home.max + Vec2{size.x * 2.2f, size.y * 3.1f}};
        near.clear();
        const auto consider = [&](const Rect& rect, int weight) {
            if (rect.Overlaps(reach))
                near.emplace_back(&rect, weight);
        };
        for (const Rect& other : placed)
            consider(other, blocked);
        for (const Rect& keep : clear)
            consider(keep, blocked);
        for (const Face& face : faces)
            if (face.owner != owner)
                consider(face.rect, 1);
        // A bubble that would leave the view says nothing.
        const auto cost = [&](Vec2 offset) {
            const Rect rect = Moved(home, offset);
            int covered = view.Contains(rect.min) && view.Contains(rect.max) ? 0 : blocked;
            for (const auto& [other, weight] : near)
                covered += Covers(rect, *other) ? weight : 0;
            return covered;
        };

        Vec2 best = bubble->offset;
        int bestCost = cost(best);
        if (bestCost > 0 || best != Vec2{})
            for (const Vec2 step : Steps())
            {
                const Vec2 offset{step.x * size.x, step.y * size.y};
                const int covered = offset == best ? bestCost : cost(offset);
                if (covered < bestCost || covered == 0)
                {
                    best = offset;
                    bestCost = covered;
                }
                if (covered == 0)
                    break;
            }
        if (Distance(entry.at, entry.spot + best) > 1e-4f)
            bubble->GetNode()->SetPosition(entry.spot + best);
        bubble->offset = best;
        entry.at = entry.spot + best;
        entry.faces = bestCost % blocked;
        bubble->waiting = bubble->waits && bestCost >= blocked;
        if (bubble->waiting)
            continue;
        // Bubbles keep a gap between them too: their owners walk on between two layouts, and one that comes towards
        // another must not reach its words before the next.
        const Rect at = Moved(home, best);
        placed.push_back({at.min - Vec2{margin, margin}, at.max + Vec2{margin, margin}});
    }
    last = std::move(entries);
}

bool BubbleLayout::IsDue(const std::vector<Placed>& now, const std::vector<Rect>& clear,
                         const std::vector<Face>& faces) const
{
    constexpr float still = 1e-3f;
    const auto same = [&](const Rect& a, const Rect& b) {
        return Distance(a.min, b.min) < still && Distance(a.max, b.max) < still;
    };
    if (now.size() != last.size())
        return true;
    for (size_t i = 0; i < now.size(); ++i)
        if (now[i].bubble != last[i].bubble || Distance(now[i].spot, last[i].spot) > still ||
            Distance(now[i].at, last[i].at) > still || !same(now[i].home, last[i].home))
            return true;
    // Where no bubble moved, only somebody who walks under one, or away from a bubble's own spot, moves it; and so
    // does what is kept clear, which may sway or pulse.
    const auto facesUnder = [&](const Rect& rect, const Human* owner) {
        return std::ranges::count_if(faces,
                                     [&](const Face& face) { return face.owner != owner && Covers(rect, face.rect); });
    };
    for (size_t i = 0; i < now.size(); ++i)
    {
        const FloorBubble* bubble = now[i].bubble;
        // One that waits for a free place looks for it at every turn.
        if (bubble->waiting)
            return true;
        const Rect rect = Moved(now[i].home, bubble->offset);
        if (facesUnder(rect, bubble->Owner()) > last[i].faces ||
            std::ranges::any_of(clear, [&](const Rect& keep) { return Covers(rect, keep); }))
            return true;
        if (bubble->offset != Vec2{} && facesUnder(now[i].home, bubble->Owner()) == 0 &&
            std::ranges::none_of(now,
                                 [&](const Placed& other) {
                                     return other.bubble != bubble &&
                                            Covers(now[i].home, Moved(other.home, other.bubble->offset));
                                 }) &&
            std::ranges::none_of(clear, [&](const Rect& keep) { return Covers(now[i].home, keep); }))
            return true;
    }
    return false;
}

void BubbleLayout::Bind(Binder& binder)
{
    BIND(faceMin);
    BIND(faceMax);
    BIND(margin);
}

REGISTER_COMPONENT(FloorBubble);
REGISTER_COMPONENT(KeepClear);
REGISTER_COMPONENT(BubbleLayout);
