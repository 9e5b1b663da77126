#include "engine/draw/Camera.h"
#include "engine/markup/Binder.h"
#include "engine/scene/Node.h"
#include "engine/skeleton/NodeAnimator.h"
#include "engine/skeleton/Rig.h"
#include "engine/skeleton/Skeleton.h"
#include "engine/ui/PopIn.h"
#include "restaurant/actors/AnimationHuman.h"
#include "restaurant/actors/ChatHuman.h"
#include "restaurant/actors/Human.h"
#include "restaurant/registries/DictionaryHuman.h"
#include "restaurant/widgets/FloorBubbles.h"
#include "restaurant/widgets/LiveBubbles.h"

#include <algorithm>
#include <optional>

namespace
{
constexpr Rect Moved(const Rect& rect, Vec2 by)
{
    return {rect.min + by, rect.max + by};
}

constexpr Rect Grown(const Rect& rect, float by)
{
    return {rect.min - Vec2{by, by}, rect.max + Vec2{by, by}};
}

/// All that the rectangle covers on its way by that much.
constexpr Rect Swept(const Rect& rect, Vec2 by)
{
    return {{std::min(rect.min.x, rect.min.x + by.x), std::min(rect.min.y, rect.min.y + by.y)},
            {std::max(rect.max.x, rect.max.x + by.x), std::max(rect.max.y, rect.max.y + by.y)}};
}

/// Where the body stands from the bubble when nothing between them is scaled by a clip: a label that pops up inside
/// its bubble, as a paid amount does, shows at that size a moment later, and higher up, for it grows from below.
std::optional<Rect> Unscaled(const FloorBubble* bubble, std::optional<bool>& clipped)
{
    const Node* node = bubble->GetNode();
    const Node* body = bubble->Body();
    if (!clipped)
    {
        clipped = false;
        for (const Node* step = body; step && step != node; step = step->Parent())
            clipped = *clipped || step->Get<NodeAnimator>();
    }
    if (!*clipped)
        return {};
    bool scaled = false;
    for (const Node* step = body; step && step != node; step = step->Parent())
        scaled = scaled || (step->Scale() != Vec2{1, 1} && step->Get<NodeAnimator>());
    if (!scaled)
        return {};
    Transform inside;
    for (const Node* step = body; step && step != node; step = step->Parent())
        inside = Transform::From(step->LocalPosition(), step->Rotation(),
                                 step->Get<NodeAnimator>() ? Vec2{1, 1} : step->Scale()) *
                 inside;
    return node->WorldTransform() * inside * body->LocalRect();
}

/// Where a bubble's body stands at its full size, while it still springs open: it is laid out once at that size
/// rather than chased as it grows.
Rect FullSize(const FloorBubble* bubble, std::optional<bool>& clipped)
{
    const std::optional<Rect> unscaled = Unscaled(bubble, clipped);
    const Rect rect = unscaled ? *unscaled : bubble->Body()->WorldRect();
    const PopIn* pop = bubble->GetNode()->Get<PopIn>();
    if (!pop || pop->Growth() <= 0 || pop->Growth() == 1)
        return rect;
    const Vec2 centre = bubble->GetNode()->Position();
    const float grow = 1 / pop->Growth();
    return {centre + (rect.min - centre) * grow, centre + (rect.max - centre) * grow};
}

/// What a place costs a bubble, now and as both go on until the next layout. Covering another bubble or what is kept
/// clear on the way rules it out; a face counts against it for each of three moments at which it covers it, now,
/// halfway and at the next layout, so that it rather passes a face than stays on it; and coming within the gap that
/// bubbles keep counts a little, so that a bubble rather stands close by another than on somebody's face.
constexpr int blocked = 1000000;
constexpr int perFace = 1000;
constexpr int closeBy = 1;
} // namespace

void BubbleLayout::Nearby::Clear(bool withFacesFirst)
{
    blocks.clear();
    people.clear();
    facesFirst = withFacesFirst;
}

void BubbleLayout::Aim(Nearby& near, const Rect& rect, Vec2 goes, Vec2 ahead) const
{
    // Seen from the bubble, as if it stood still; mostly neither goes anywhere. Worked out once for all its places.
    const Vec2 seen = goes - ahead;
    const Rect hit = seen == Vec2{} ? rect : Swept(rect, seen);
    near.blocks.push_back({LiveBubbles::Lifted(hit), LiveBubbles::Lifted(Grown(hit, margin))});
}

BubbleLayout::Nearby::Block BubbleLayout::Steady(const Rect& rect, Vec2 goes) const
{
    const Rect hit = goes == Vec2{} ? rect : Swept(rect, goes);
    return {LiveBubbles::Lifted(hit), LiveBubbles::Lifted(Grown(hit, margin))};
}

// Inline, as these two are asked for everything near every bubble, and mostly readied already.
inline void BubbleLayout::Aim(Nearby& near, const Nearby::Block& steady, const Rect& rect, Vec2 goes, Vec2 ahead) const
{
    // As the other `Aim` has it, for a bubble that stands still sees it go on as it goes.
    if (ahead == Vec2{})
        near.blocks.push_back(steady);
    else
        Aim(near, rect, goes, ahead);
}

inline void BubbleLayout::Aim(Nearby& near, Face& face, Vec2 ahead) const
{
    // Worked out once for all that stand still.
    if (ahead == Vec2{})
        return near.people.push_back({face.still, face.ahead, &face});
    const Vec2 seen = face.ahead - ahead;
    const Rect hit = seen == Vec2{} ? face.rough : Swept(face.rough, seen);
    near.people.push_back({LiveBubbles::Lifted(Grown(hit, margin)), face.ahead, &face});
}

const std::vector<Vec2>& BubbleLayout::Places()
{
    static const std::vector<Vec2> steps = [] {
        std::vector<Vec2> all;
        for (const Grid::Cell cell : Grid::Cells())
            all.push_back(Grid::Step(cell));
        return all;
    }();
    return steps;
}

const std::vector<BubbleLayout::Grid::Cell>& BubbleLayout::Grid::Cells()
{
    static const std::vector<Cell> cells = [] {
        std::vector<Cell> all;
        for (int row = 0; row <= ups; ++row)
            for (int column = 0; column <= 2 * asides; ++column)
                all.push_back({column, row});
        std::ranges::stable_sort(all, {}, [](Cell cell) {
            const Vec2 step = Step(cell);
            return std::abs(step.x) * 1.2f + step.y;
        });
        return all;
    }();
    return cells;
}

Vec2 BubbleLayout::Grid::Step(Cell cell)
{
    return {0.35f * static_cast<float>(cell.column - asides), 0.3f * static_cast<float>(cell.row)};
}

void BubbleLayout::Grid::Lay(const Rect& home, const Rect& view)
{
    // On the same numbers as a place that is worked out by itself.
    const Vec2 size = home.Size();
    for (int column = 0; column < width; ++column)
    {
        const float offset = Step({column, 0}).x * size.x;
        const float left = home.min.x + offset;
        const float right = home.max.x + offset;
        columns[column] = {offset,
                           left >= view.min.x && left <= view.max.x && right >= view.min.x && right <= view.max.x};
        lefts[column] = LiveBubbles::Lifted({{left, 0}, {right, 0}}).min.x;
        rights[column] = right;
    }
    for (int row = 0; row < height; ++row)
    {
        const float offset = Step({0, row}).y * size.y;
        const float bottom = home.min.y + offset;
        const float top = home.max.y + offset;
        rows[row] = {offset, bottom >= view.min.y && bottom <= view.max.y && top >= view.min.y && top <= view.max.y};
        bottoms[row] = LiveBubbles::Lifted({{0, bottom}, {0, top}}).min.y;
        tops[row] = top;
    }
    // The steps grow from column to column and from row to row, and so do the sides, rounded or not.
    ordered = size.x >= 0 && size.y >= 0;
    this->home = home;
    const Vec2 step = Step({asides + 1, 1}) * size;
    perStep = {step.x > 0 ? 1 / step.x : 0, step.y > 0 ? 1 / step.y : 0};
}

namespace
{
/// How many of the sides, in order, pass the test: those that do come first. Walked to from a guess, which is
/// mostly right.
template <size_t count, class Test>
int Leading(const std::array<float, count>& sides, Test passes, float guess)
{
    constexpr int all = static_cast<int>(count);
    int passed = guess >= 0 ? guess < all ? static_cast<int>(guess) : all : 0;
    while (passed < all && passes(sides[passed]))
        ++passed;
    while (passed > 0 && !passes(sides[passed - 1]))
        --passed;
    return passed;
}
} // namespace

bool BubbleLayout::Grid::Rule(const std::vector<Nearby::Block>& blocks)
{
    if (!ordered)
        return false;
    ruled.fill(0);
    for (const Nearby::Block& block : blocks)
    {
        // The places whose lifted outline overlaps it: those whose left side is short of its right side, but for
        // those whose right side is not past its left side; the same for rows.
        const Rect& hit = block.hit;
        const int left = Leading(
            rights, [&](float right) { return !(hit.min.x < right); }, (hit.min.x - home.max.x) * perStep.x + asides);
        const int right = Leading(
            lefts, [&](float left) { return left < hit.max.x; }, (hit.max.x - home.min.x) * perStep.x + asides);
        const int bottom = Leading(
            tops, [&](float top) { return !(hit.min.y < top); }, (hit.min.y - home.max.y) * perStep.y);
        const int top = Leading(
            bottoms, [&](float bottom) { return bottom < hit.max.y; }, (hit.max.y - home.min.y) * perStep.y);
        if (left >= right)
            continue;
        const unsigned columns = (1u << right) - (1u << left);
        for (int row = bottom; row < top; ++row)
            ruled[row] |= columns;
    }
    return true;
}

void BubbleLayout::OnStart()
{
    LiveBubbles::S()->layout = this;
    tick.RegisterTick({this, &BubbleLayout::Arrange});
}

void BubbleLayout::ArrangeSoon(const FloorBubble* resized)
{
    // Those on a face that were to look again half a turn later do so now, with it.
    if (!soon.IsRunning())
    {
        looking.clear();
        lookingFrom = blocked;
    }
    if (std::ranges::count(looking, resized) == 0)
        looking.push_back(resized);
    if (soon.IsRunning() && soonNow)
        return;
    soon.Stop();
    soon = StartRoutine(this, ArrangeLate(0), Segment::EndOfFrame);
    soonNow = true;
}

Routine BubbleLayout::ArrangeLate(double seconds)
{
    // After everybody has moved this frame, and before it is drawn; in real time, as the layout runs.
    if (seconds > 0)
        co_await Seconds(seconds);
    else
        co_await Frames(1);
    lookingNow.swap(looking);
    looking.clear();
    Place(&lookingNow, lookingFrom);
}

void BubbleLayout::ArrangeYieldingSoon()
{
    if (!yieldingSoon.IsRunning())
        yieldingSoon = StartRoutine(this, ArrangeYielding(), Segment::EndOfFrame);
}

Routine BubbleLayout::ArrangeYielding()
{
    // As `ArrangeLate`, once it has come where it shows and has its amount.
    co_await Frames(1);
    Place(nullptr, 0, true);
}

void BubbleLayout::Arrange()
{
    Place(nullptr, 0);
}

void BubbleLayout::Place(const std::vector<const FloorBubble*>* only, int from, bool yieldingOnly)
{
    const LiveBubbles& live = *LiveBubbles::S();
    if (live.bubbles.empty())
        return last.clear();
    // Only what is in view is laid out, and only against what is in view.
    const Rect view = Camera::MainView();

    gathered.clear();
    gathered.reserve(live.bubbles.size());
    for (FloorBubble* bubble : live.bubbles)
        if (bubble && bubble->Body() && bubble->Body()->IsActiveInScene() && bubble->GetNode()->Parent())
            if (const auto [spot, at] = bubble->GetNode()->Parent()->PositionWith(*bubble->GetNode());
                view.Contains(spot))
            {
                const Rect home = Moved(FullSize(bubble, bubble->clipped), spot - at);
                // It goes on as it went since the last layout, as far again before the next.
                const auto before = bubble->laidOut < last.size() && last[bubble->laidOut].bubble == bubble
                                        ? last.begin() + static_cast<std::ptrdiff_t>(bubble->laidOut)
                                        : std::ranges::find(last, bubble, &Placed::bubble);
                // One that yields may have gone on for some turns since it was laid out: how far it goes in one.
                const int turns = before == last.end() ? 1 : std::max(1, turn + 1 - before->turn);
                const Vec2 ahead =
                    before == last.end() ? Vec2{} : (spot - before->spot) * (1 / static_cast<float>(turns));
                // All the places that it may try, on its way, and the gap around them.
                const Vec2 size = home.Size();
                const Rect reach =
                    Grown({home.min - Vec2{size.x * 2.2f, 0}, home.max + Vec2{size.x * 2.2f, size.y * 3.1f}}, margin);
                gathered.push_back({bubble, spot, at, home, Swept(reach, ahead), ahead, false, turn + 1});
            }
    // Those higher up the floor first, so that a bubble moves rather than the one behind it that it rises into; those
    // level in the order gathered. By their keys, for an entry is large to move.
    order.clear();
    for (size_t i = 0; i < gathered.size(); ++i)
        order.push_back({!gathered[i].bubble->yields, gathered[i].spot.y, i});
    std::ranges::sort(order, [](const Order& a, const Order& b) {
        return a.first != b.first ? a.first > b.first : a.y != b.y ? a.y > b.y : a.index < b.index;
    });
    entries.clear();
    for (const Order& next : order)
        entries.push_back(gathered[next.index]);

    clear.clear();
    for (const KeepClear* keep : live.clear)
        if (keep)
            keep->Collect(clear);
    FacesNear(entries, view);
    clearSteady.clear();
    for (const Rect& keep : clear)
        clearSteady.push_back(Steady(keep, {}));
    const auto looks = [&](const FloorBubble* bubble) { return std::ranges::count(*only, bubble) > 0; };
    const Due due = only ? std::ranges::any_of(entries, [&](const Placed& entry) { return looks(entry.bubble); })
                               ? Due::all
                               : Due::none
                    : yieldingOnly ? Due::yielding
                                   : IsDue(view);
    lastClear.swap(clear);
    if (due == Due::none)
        return lastFaces.swap(faces);
    // A turn of those that yield alone leaves the others to look again when they are due.
    if (due == Due::all)
        arranged = turn;

    // A bubble may cover a face where nothing else is free, but never another bubble or what is kept clear.
    placed.clear();
    placedSteady.clear();
    onFaces.clear();
    for (Placed& entry : entries)
    {
        FloorBubble* bubble = entry.bubble;
        const Rect& home = entry.home;

        near.Clear(false);
        for (size_t i = 0; i < placed.size(); ++i)
            if (placed[i].way.Overlaps(entry.reach))
                Aim(near, placedSteady[i], placed[i].rect, placed[i].ahead, entry.ahead);
        for (size_t i = 0; i < lastClear.size(); ++i)
            if (lastClear[i].Overlaps(entry.reach))
                Aim(near, clearSteady[i], lastClear[i], {}, entry.ahead);
        bool restless = entry.ahead != Vec2{};
        const Human* owner = bubble->Owner();
        // Where somebody stands lies on his way: one whose way misses its reach neither counts nor stirs it.
        for (size_t i = 0; i < faces.size(); ++i)
            if (ways[i].Overlaps(entry.reach) && faces[i].owner != owner)
            {
                Face& face = faces[i];
                Aim(near, face, entry.ahead);
                restless = restless || (face.ahead != Vec2{} && face.rough.Overlaps(entry.reach));
            }
        // A bubble that would leave the view says nothing.
        const auto cost = [&](Vec2 offset, int enough) {
            const Rect rect = Moved(home, offset);
            return view.Contains(rect.min) && view.Contains(rect.max) ? Cost(rect, entry.ahead, near, enough) : blocked;
        };

        Vec2 best = bubble->offset;
        int bestCost = cost(best, std::numeric_limits<int>::max());
        // Where only some look again, one that stands where nothing came over it stays, rather than step homeward.
        const bool looksAgain = only              ? bestCost >= from || looks(bubble)
                                : due == Due::all ? bestCost > 0 || best != Vec2{}
                                                  : bubble->yields && (bestCost > 0 || best != Vec2{});
        if (looksAgain)
        {
            grid.Lay(home, view);
            // A place that overlaps a block has lost, unless the best so far overlaps one too: that is found for all
            // the places at once. A block's gap takes in the block, so where it overlaps a place its gap touches it.
            const bool ruling = margin >= 0 && grid.Rule(near.blocks);
            for (const Grid::Cell cell : Grid::Cells())
            {
                // Only a place that costs less than the best so far, or nothing, can take its place. One that is
                // ruled out cannot, and neither can the best so far, were it to stand there.
                const int enough = std::max(bestCost, 1);
                if (ruling && enough <= blocked && grid.Ruled(cell))
                    continue;
                const Vec2 offset = grid.Offset(cell);
                const int covered = offset == best      ? bestCost
                                    : grid.InView(cell) ? PlaceCost(Moved(home, offset), entry.ahead, near, enough)
                                                        : blocked;
                if (covered < bestCost || covered == 0)
                {
                    best = offset;
                    bestCost = covered;
                }
                if (covered == 0)
                    break;
            }
        }
        if (Distance(entry.at, entry.spot + best) > 1e-4f)
            bubble->GetNode()->SetPosition(entry.spot + best);
        bubble->offset = best;
        entry.at = entry.spot + best;
        entry.faces = bestCost % blocked >= perFace;
        // One that stays on a face while it or the faces around it move may find a free place before the next turn.
        if (entry.faces && restless && !only)
            onFaces.push_back(bubble);
        bubble->waiting = bubble->waits && bestCost >= blocked;
        if (!bubble->waiting)
        {
            const Rect rect = Moved(home, best);
            placed.push_back({rect, entry.ahead, entry.ahead == Vec2{} ? rect : Swept(rect, entry.ahead)});
            placedSteady.push_back(Steady(rect, entry.ahead));
        }
    }
    last.swap(entries);
    for (size_t i = 0; i < last.size(); ++i)
        last[i].bubble->laidOut = i;
    lastFaces.swap(faces);
    // Those left on a face, and any that somebody comes under meanwhile, look again half a turn later.
    if (!onFaces.empty() && !soon.IsRunning())
    {
        looking.assign(onFaces.begin(), onFaces.end());
        lookingFrom = perFace;
        soon = StartRoutine(this, ArrangeLate(turnSeconds / 2), Segment::EndOfFrame);
        soonNow = false;
    }
}

int BubbleLayout::Cost(const Rect& rect, Vec2 ahead, Nearby& near, int enough) const
{
    // What the others cost adds to the same sum in any order; but the order of the faces decides which of them are
    // looked up before a place has lost.
    if (!near.facesFirst)
        return PlaceCost(rect, ahead, near, enough);
    const int cost = FacesCost(rect, ahead, near, enough);
    return cost >= enough ? cost : cost + BlocksCost(LiveBubbles::Lifted(rect), near.blocks, enough - cost);
}

// Inline, for it is tried on up to all the places of every bubble, and mostly ruled out by the first block.
inline int BubbleLayout::PlaceCost(const Rect& rect, Vec2 ahead, Nearby& near, int enough) const
{
    const int cost = BlocksCost(LiveBubbles::Lifted(rect), near.blocks, enough);
    return cost >= enough || near.people.empty() ? cost : cost + FacesCost(rect, ahead, near, enough - cost);
}

inline int BubbleLayout::BlocksCost(const Rect& lifted, std::vector<Nearby::Block>& blocks, int enough)
{
    int cost = 0;
    for (Nearby::Block& other : blocks)
        if (lifted.Overlaps(other.touch))
        {
            cost += lifted.Overlaps(other.hit) ? blocked : closeBy;
            if (cost >= enough)
            {
                // What rules out one place most likely rules out the next, which stands beside it.
                if (&other != &blocks.front())
                    std::swap(other, blocks.front());
                return cost;
            }
        }
    return cost;
}

int BubbleLayout::FaceCost(const Rect& rect, Vec2 by, const Face& face) const
{
    if (!LiveBubbles::Lifted(Grown(Swept(rect, by), margin)).Overlaps(face.lifted))
        return 0;
    const auto covers = [&](const Rect& at) { return LiveBubbles::Lifted(at).Overlaps(face.lifted); };
    const int moments = covers(rect) + covers(Moved(rect, by * 0.5f)) + covers(Moved(rect, by));
    return moments > 0 ? moments * perFace : closeBy;
}

inline int BubbleLayout::FaceCost(const Rect& rect, const Rect& lifted, const Rect& close, Vec2 ahead, Face& face,
                                  Vec2 goes) const
{
    if (!face.rect)
        FaceOf(face);
    const Vec2 by = ahead - goes;
    // Mostly neither goes anywhere, and the three moments are one.
    return by != Vec2{}                   ? FaceCost(rect, by, face)
           : !close.Overlaps(face.lifted) ? 0
           : lifted.Overlaps(face.lifted) ? 3 * perFace
                                          : closeBy;
}

int BubbleLayout::FacesCost(const Rect& rect, Vec2 ahead, const Nearby& near, int enough) const
{
    // Each outline lifted once, for it is measured against every face near the place.
    const Rect lifted = LiveBubbles::Lifted(rect);
    const Rect close = LiveBubbles::Lifted(Grown(rect, margin));
    int cost = 0;
    for (const Nearby::Person& other : near.people)
        if (lifted.Overlaps(other.touch))
        {
            cost += FaceCost(rect, lifted, close, ahead, *other.face, other.ahead);
            if (cost >= enough)
                break;
        }
    return cost;
}

int BubbleLayout::StillCost(const Rect& rect, Vec2 ahead, const Human* owner, int enough, size_t except)
{
    const Rect lifted = LiveBubbles::Lifted(rect);
    const Rect close = LiveBubbles::Lifted(Grown(rect, margin));
    int cost = 0;
    for (Face& face : faces)
        if (face.owner != owner && lifted.Overlaps(face.still))
        {
            cost += FaceCost(rect, lifted, close, ahead, face, face.ahead);
            if (cost >= enough)
                return cost;
        }
    const auto block = [&](const Nearby::Block& other) {
        cost += !lifted.Overlaps(other.touch) ? 0 : lifted.Overlaps(other.hit) ? blocked : closeBy;
        return cost >= enough;
    };
    if (std::ranges::any_of(clearSteady, block))
        return cost;
    // The other bubbles where they stand, for one that would go home; none for one where it stands.
    if (except == standingSteady.size())
        return cost;
    for (size_t j = 0; j < standingSteady.size(); ++j)
        if (j != except && block(standingSteady[j]))
            break;
    return cost;
}

void BubbleLayout::FacesNear(const std::vector<Placed>& entries, const Rect& view)
{
    // Only those who stand where a bubble may reach: their bubble's spot is cheap to find, but a pose costs more
    // than all the rest of the layout.
    ++turn;
    faces.clear();
    faces.reserve(lastFaces.size() + 4);
    ways.clear();
    size_t hint = 0;
    // What any bubble may reach, and which one reached each person last time, tried first.
    Rect reaches = entries.empty() ? Rect{} : entries.front().reach;
    for (const Placed& entry : entries)
        reaches = {{std::min(reaches.min.x, entry.reach.min.x), std::min(reaches.min.y, entry.reach.min.y)},
                   {std::max(reaches.max.x, entry.reach.max.x), std::max(reaches.max.y, entry.reach.max.y)}};
    size_t person = 0;
    for (const auto& [identity, registered] : *DictionaryHuman::S())
    {
        const Human* human = registered.Get();
        if (!human)
            continue;
        if (person == reached.size())
            reached.push_back(0);
        size_t& reachedBy = reached[person++];
        const ChatHuman* chat = human->Chat();
        const Skeleton* figure = human->Anim() ? human->Anim()->Figure() : nullptr;
        if (!chat || !chat->BubblePlace() || !figure || !figure->GetRig() || !human->GetNode()->IsActiveInScene())
            continue;
        const Vec2 spot = chat->BubblePlace()->Position();
        const Rect rough{spot + faceNearMin, spot + faceNearMax};
        if (!rough.Overlaps(view) || !rough.Overlaps(reaches))
            continue;
        if (reachedBy >= entries.size() || !entries[reachedBy].reach.Overlaps(rough))
        {
            const auto by =
                std::ranges::find_if(entries, [&](const Placed& entry) { return entry.reach.Overlaps(rough); });
            if (by == entries.end())
                continue;
            reachedBy = static_cast<size_t>(by - entries.begin());
        }
        // The floor keeps its people in the same order from one turn to the next.
        const auto from = lastFaces.begin() + static_cast<std::ptrdiff_t>(std::min(hint, lastFaces.size()));
        auto seen = std::find_if(from, lastFaces.end(), [&](const Face& face) { return face.owner == human; });
        if (seen == lastFaces.end())
            seen = std::ranges::find(lastFaces, human, &Face::owner);
        faces.push_back({rough, {}, human, figure, spot});
        Face& face = faces.back();
        if (seen != lastFaces.end())
        {
            hint = static_cast<size_t>(seen - lastFaces.begin()) + 1;
            face.ahead = spot - seen->spot;
            face.hasFace = seen->hasFace;
            if (seen->figure == figure)
            {
                face.rig = seen->rig;
                face.bone = seen->bone;
            }
            // Somebody who stands and plays on as before keeps the face looked up, for a second.
            constexpr float still = 1e-3f;
            if (seen->rect && seen->figure == figure && Distance(seen->spot, spot) < still &&
                seen->clip == &figure->ClipName() && turn - seen->turn < turnsToLookAgain)
            {
                face.rect = seen->rect;
                face.lifted = seen->lifted;
                face.clip = seen->clip;
                face.turn = seen->turn;
            }
        }
        else
        {
            face.rig = figure->GetRig();
            face.bone = face.rig->BoneIndex(faceBone);
            face.hasFace = face.bone != Rig::none;
        }
        face.way = face.ahead == Vec2{} ? rough : Swept(rough, face.ahead);
        face.still = LiveBubbles::Lifted(Grown(face.way, margin));
        if (face.hasFace)
            ways.push_back(face.way);
        else
            faces.pop_back();
    }
}

const Rect& BubbleLayout::FaceOf(Face& face) const
{
    // Where it is drawn, for a figure leans, nods, naps and wears hats of its own height.
    static_assert(noBone == Rig::none);
    if (!face.rect)
    {
        if (const Rig* rig = face.figure->GetRig(); rig != face.rig)
        {
            face.rig = rig;
            face.bone = rig ? rig->BoneIndex(faceBone) : Rig::none;
        }
        const Transform head =
            face.bone == Rig::none ? face.figure->BoneTransform(faceBone) : face.figure->BoneTransform(face.bone);
        face.rect = head * Rect{faceMin, faceMax};
        face.lifted = LiveBubbles::Lifted(*face.rect);
        face.clip = &face.figure->ClipName();
        face.turn = turn;
    }
    return *face.rect;
}

BubbleLayout::Due BubbleLayout::IsDue(const Rect& view)
{
    const std::vector<Placed>& now = entries;
    constexpr float still = 1e-3f;
    const auto same = [&](const Rect& a, const Rect& b) {
        return Distance(a.min, b.min) < still && Distance(a.max, b.max) < still;
    };
    if (now.size() != last.size())
        return Due::all;
    // Those that yield come last and move none of the others: one that goes on with its owner, or grows, is due only
    // where it would now cover something, as below.
    for (size_t i = 0; i < now.size(); ++i)
        if (now[i].bubble != last[i].bubble ||
            (!now[i].bubble->yields && (Distance(now[i].spot, last[i].spot) > still ||
                                        Distance(now[i].at, last[i].at) > still || !same(now[i].home, last[i].home))))
            return Due::all;
    // Where no bubble moved, only somebody who walks under one, or away from a bubble's own spot, moves it; and so
    // does what is kept clear, which may sway or pulse. What is free is reckoned as the layout does, gap and all.
    standing.clear();
    standingSteady.clear();
    for (const Placed& entry : now)
    {
        standing.push_back(Moved(entry.home, entry.bubble->offset));
        standingSteady.push_back(Steady(standing.back(), entry.ahead));
    }
    const bool clearStill = std::ranges::equal(clear, lastClear, same);
    for (size_t i = 0; i < now.size(); ++i)
    {
        const FloorBubble* bubble = now[i].bubble;
        const Due whose = bubble->yields ? Due::yielding : Due::all;
        // One that waits for a free place, or covers a face for want of one, looks for it again as soon as anything
        // within its reach moves, and now and then for those who stir where they stand. Otherwise it would find the
        // same place again.
        if (bubble->waiting || last[i].faces)
        {
            const bool stirred = std::ranges::any_of(
                faces, [&](const Face& face) { return face.ahead != Vec2{} && face.rough.Overlaps(now[i].reach); });
            if (stirred || !clearStill || turn - arranged >= turnsToLookAgain)
                return whose;
            continue;
        }
        const Human* owner = bubble->Owner();
        const Rect& home = now[i].home;
        const bool homeward = bubble->offset != Vec2{} && view.Contains(home.min) && view.Contains(home.max);
        if (bubble->yields)
        {
            // Where it stands now, and at home, against all that it keeps off: the other bubbles too, for it may have
            // gone on since it was laid out.
            // Only what lies within its reach, for there are many of these on a busy floor.
            const Vec2 ahead = now[i].ahead;
            const Rect& reach = now[i].reach;
            near.Clear(true);
            for (size_t j = 0; j < faces.size(); ++j)
                if (faces[j].owner != owner && ways[j].Overlaps(reach))
                    Aim(near, faces[j], ahead);
            for (size_t j = 0; j < clear.size(); ++j)
                if (clear[j].Overlaps(reach))
                    Aim(near, clearSteady[j], clear[j], {}, ahead);
            for (size_t j = 0; j < now.size(); ++j)
                if (j != i && !now[j].bubble->waiting &&
                    Swept(Grown(standing[j], margin), now[j].ahead).Overlaps(reach))
                    Aim(near, standingSteady[j], standing[j], now[j].ahead, ahead);
            if (!view.Contains(standing[i].min) || !view.Contains(standing[i].max) ||
                Cost(standing[i], ahead, near, perFace) >= perFace || (homeward && Cost(home, ahead, near, 1) == 0))
                return whose;
            continue;
        }
        if (now[i].ahead == Vec2{})
        {
            // As below, but for one that stands still, which sees everybody and everything alike: what was readied
            // for all of those is measured as it stands, in the same order.
            if (StillCost(standing[i], now[i].ahead, owner, perFace, standingSteady.size()) >= perFace)
                return whose;
            if (homeward && StillCost(home, now[i].ahead, owner, 1, i) == 0)
                return whose;
            continue;
        }
        near.Clear(true);
        for (Face& face : faces)
            if (face.owner != owner)
                Aim(near, face, now[i].ahead);
        for (size_t j = 0; j < clear.size(); ++j)
            Aim(near, clearSteady[j], clear[j], {}, now[i].ahead);
        if (Cost(standing[i], now[i].ahead, near, perFace) >= perFace)
            return whose;
        if (!homeward)
            continue;
        for (size_t j = 0; j < now.size(); ++j)
            if (j != i)
                Aim(near, standingSteady[j], standing[j], now[j].ahead, now[i].ahead);
        if (Cost(home, now[i].ahead, near, 1) == 0)
            return whose;
    }
    return Due::none;
}

void BubbleLayout::Bind(Binder& binder)
{
    BIND(faceBone);
    BIND(faceMin);
    BIND(faceMax);
    BIND(faceNearMin);
    BIND(faceNearMax);
    BIND(margin);
}

REGISTER_COMPONENT(BubbleLayout);
