#pragma once

#include "core/base/TickData.h"
#include "engine/scene/Component.h"
#include "engine/time/Routine.h"

#include <array>
#include <limits>
#include <optional>
#include <string>

class Human;
class Skeleton;
struct Rig;

/// A bubble on the floor, an order or a line of chat, that `BubbleLayout` may move off its spot. Its node rests at the
/// spot, its parent's origin; `body` is the outline that must stay clear.
class FloorBubble : public Component
{
public:
    Node* Body() const { return body; }
    /// Whose words or order it shows; its own face it may cover.
    const Human* Owner() const { return owner; }
    /// Where it stands from its spot.
    Vec2 offset;
    /// Laid out after every other bubble, so that it moves none of them: a label that is up for a moment.
    bool yields = false;
    /// Where no place is free, it stays out of sight until one is, rather than cover another bubble: a line of chat,
    /// which tells the player nothing that they need.
    bool waits = false;
    /// Out of sight for want of a free place.
    bool IsWaiting() const { return waiting; }

    /// Whether any bubble on the floor shows within the rectangle, in the world.
    static bool AnyWithin(const Rect& area);
    /// For a bubble just given new words or lines: it takes its new size at once, and the floor is laid out again
    /// before the frame is drawn, so that it never shows at that size over another until the layout's next turn.
    static void Resized(Node* bubble);

    void Bind(Binder& binder) override;
    void Describe(NodeLook& look) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class BubbleLayout;

    Ref<Node> body;
    bool waiting = false;
    Ref<Human> owner;
    /// Where it stood in the order of the last layout, to find it there without a search.
    size_t laidOut = std::numeric_limits<size_t>::max();
    /// Whether a clip scales something between it and its body, once looked up: the nodes stay as they were made.
    std::optional<bool> clipped;
};

/// Something that no bubble on the floor may cover: the node's rectangle, or with `children` each of its active
/// children's, so that a column of buttons keeps clear only where it has buttons. What has no size keeps clear where
/// its picture or words show.
class KeepClear : public Component
{
public:
    bool children = false;

    /// The rectangles in the world.
    void Collect(std::vector<Rect>& into) const;
    void Bind(Binder& binder) override;

protected:
    void OnEnable() override;
    void OnDisable() override;
};

/// Lays out the bubbles on the floor, each turn: a bubble that would cover another bubble, somebody's face or
/// something marked `KeepClear`, where it stands or on its way until the next turn, moves up or aside to the nearest
/// place that covers nothing, and home again once its spot is free. Where no place is free it takes the one that
/// covers least.
class BubbleLayout : public Component
{
public:
    /// The bone of a figure that carries its face, and where the face lies on it from brow to chin, in its art pixels.
    std::string faceBone = "head";
    Vec2 faceMin{-44, 10};
    Vec2 faceMax{44, 76};
    /// Where a face may lie from the spot of its owner's chat bubble, which stands over the head, however it leans
    /// or naps: a face farther than this from every bubble is not looked up.
    Vec2 faceNearMin{-0.9f, -2};
    Vec2 faceNearMax{0.9f, 0.2f};
    /// The gap that a bubble keeps from other bubbles, faces and what is kept clear, where it can.
    float margin = 0.1f;

    /// The places that a bubble may take, nearest first, as steps from its spot in fractions of its size: up before
    /// aside, never down onto its owner.
    static const std::vector<Vec2>& Places();

    /// Moves every bubble on the floor to its place for this turn.
    void Arrange();
    /// For a bubble that changed its size: it finds its place again at the end of this frame, however many bubbles
    /// ask, and so does any that it comes over; the others stay.
    void ArrangeSoon(const FloorBubble* resized);
    /// For a bubble that yields and has just come: those that yield find their places at the end of this frame, the
    /// others staying where they are.
    void ArrangeYieldingSoon();

    void Bind(Binder& binder) override;

protected:
    void OnStart() override;

private:
    /// A bubble as it was laid out.
    struct Placed
    {
        FloorBubble* bubble;
        Vec2 spot;
        Vec2 at;
        /// Where its body stands when it rests on its spot.
        Rect home;
        /// What it may reach from there, on its way.
        Rect reach;
        /// How far its spot moved since the last layout, and so will by the next.
        Vec2 ahead;
        /// It covers a face, for it found no place that covers none.
        bool faces = false;
        /// The turn of its layout.
        int turn = 0;
    };
    /// As `Rig::none`.
    static constexpr int noBone = -1;
    /// Somebody's face near a bubble.
    struct Face
    {
        /// Where it may be, and how far it went since the last turn, and so will by the next.
        Rect rough;
        Vec2 ahead;
        const Human* owner;
        const Skeleton* figure;
        /// Where its owner's chat bubble would stand.
        Vec2 spot;
        /// All that it may cover on its way.
        Rect way;
        /// What a bubble that stands still must keep off, as `Aim` has it: the same for all of them.
        Rect still;
        /// Where it is drawn, once looked up, with the clip that its figure played and the turn when it was; and the
        /// same, lifted, as every place is measured against it.
        std::optional<Rect> rect;
        Rect lifted;
        const std::string* clip = nullptr;
        int turn = 0;
        bool hasFace = true;
        /// The bone of the face in its figure's rig, once found, for the name is the same every turn.
        const Rig* rig = nullptr;
        int bone = noBone;
    };
    /// A bubble that is laid out already, as others must keep off it.
    struct Taken
    {
        Rect rect;
        Vec2 ahead;
        Rect way;
    };
    /// What the places of one bubble may cover, readied once for all of them. Each outline is kept as `Lifted`
    /// has it.
    struct Nearby
    {
        /// Another bubble or what is kept clear: what a place that stands still covers of it, as both go on, and the
        /// same with the gap that bubbles keep.
        struct Block
        {
            Rect hit;
            Rect touch;
        };
        /// Somebody's face, looked up only if a place comes near it.
        struct Person
        {
            Rect touch;
            Vec2 ahead;
            Face* face;
        };
        std::vector<Block> blocks;
        std::vector<Person> people;
        /// The faces are reckoned first, and so all of them looked up that a place comes near, until it has lost.
        bool facesFirst = false;

        void Clear(bool withFacesFirst);
    };

    /// The places of one bubble in columns, by how far aside, and rows, by how far up: where each stands from its
    /// spot, and whether it keeps in view, worked out once for all the places of a column or a row. So is what
    /// another bubble or what is kept clear rules out, for it overlaps a span of columns and a span of rows.
    struct Grid
    {
        struct Cell
        {
            int column;
            int row;
        };
        /// One column or row of places.
        struct Band
        {
            float offset = 0;
            bool inView = false;
        };
        static constexpr int asides = 6;
        static constexpr int ups = 10;
        static constexpr int width = 2 * asides + 1;
        static constexpr int height = ups + 1;
        std::array<Band, width> columns;
        std::array<Band, height> rows;

        /// `Places()` as cells, in the same order.
        static const std::vector<Cell>& Cells();
        /// The step from a bubble's spot to the cell, in fractions of its size.
        static Vec2 Step(Cell cell);
        /// For a bubble whose body stands at `home` on its spot.
        void Lay(const Rect& home, const Rect& view);
        Vec2 Offset(Cell cell) const { return {columns[cell.column].offset, rows[cell.row].offset}; }
        bool InView(Cell cell) const { return columns[cell.column].inView && rows[cell.row].inView; }

        /// Marks the places that overlap a block, as `BlocksCost` measures them; false where the places do not
        /// stand in order, and so the spans cannot be found.
        bool Rule(const std::vector<Nearby::Block>& blocks);
        bool Ruled(Cell cell) const { return (ruled[cell.row] >> cell.column & 1) != 0; }

    private:
        /// The sides of each column and row of places, lifted, in order from left to right and from the bottom up
        /// where `ordered`.
        std::array<float, width> lefts;
        std::array<float, width> rights;
        std::array<float, height> bottoms;
        std::array<float, height> tops;
        bool ordered = false;
        /// Where the body stands at home, and how many columns and rows a unit of the floor is: a first guess at
        /// the span of a block.
        Rect home;
        Vec2 perStep;
        /// The columns ruled out in each row.
        std::array<unsigned, height> ruled;
    };

    /// Readies another bubble or what is kept clear, that goes `goes` by the next turn, for the places of a bubble
    /// that goes `ahead`.
    void Aim(Nearby& near, const Rect& rect, Vec2 goes, Vec2 ahead) const;
    void Aim(Nearby& near, Face& face, Vec2 ahead) const;
    /// The same, where most bubbles stand still and so see it alike: `steady` is what `Steady` readied for those.
    void Aim(Nearby& near, const Nearby::Block& steady, const Rect& rect, Vec2 goes, Vec2 ahead) const;
    Nearby::Block Steady(const Rect& rect, Vec2 goes) const;

    /// What the place costs a bubble that goes that far by the next turn, against what was aimed for it.
    /// Stops counting once the cost reaches `enough`: a place that costs that much has lost already.
    int Cost(const Rect& rect, Vec2 ahead, Nearby& near, int enough = std::numeric_limits<int>::max()) const;
    /// The same, the other bubbles and what is kept clear first.
    int PlaceCost(const Rect& rect, Vec2 ahead, Nearby& near, int enough) const;
    /// What the other bubbles and what is kept clear cost it, lifted, until that reaches `enough`.
    static int BlocksCost(const Rect& lifted, std::vector<Nearby::Block>& blocks, int enough);
    /// What the faces alone cost it, until that reaches `enough`.
    int FacesCost(const Rect& rect, Vec2 ahead, const Nearby& near, int enough) const;
    /// What one face that goes `by` from it by the next turn costs it.
    int FaceCost(const Rect& rect, Vec2 by, const Face& face) const;
    /// What one face that goes `goes` costs a place, lifted and with its gap, of a bubble that goes `ahead`.
    int FaceCost(const Rect& rect, const Rect& lifted, const Rect& close, Vec2 ahead, Face& face, Vec2 goes) const;
    /// As `Cost` with the faces first, for a bubble of that owner that stands still: against everybody else, what
    /// is kept clear, and every other bubble where it stands but the one `except`, if any.
    int StillCost(const Rect& rect, Vec2 ahead, const Human* owner, int enough, size_t except);
    /// The faces that these bubbles may reach, from the start of this turn, into `faces`.
    void FacesNear(const std::vector<Placed>& entries, const Rect& view);
    const Rect& FaceOf(Face& face) const;
    /// What a turn lays out: nothing, those that yield alone, or every bubble.
    enum class Due
    {
        none,
        yielding,
        all,
    };
    /// Whether a bubble came, went, moved or changed its size since the last layout; or whether somebody, or what is
    /// kept clear, came under a bubble or out of the way of one that stands off its spot. Where that befell only
    /// bubbles that yield, such as the price that a worker carries about, only they are laid out again, for they move
    /// none of the others.
    Due IsDue(const Rect& view);
    /// Lays out every bubble; or, given `only`, those in it and those whose place now costs `from` or more, the
    /// others staying where they are.
    void Place(const std::vector<const FloorBubble*>* only, int from, bool yieldingOnly = false);
    /// Lays out those `looking` after that many seconds, and at the end of a frame.
    Routine ArrangeLate(double seconds);
    Routine ArrangeYielding();

    /// Where a bubble comes in the layout: before those that yield, then from the top of the floor down, then as
    /// gathered.
    struct Order
    {
        bool first;
        float y;
        size_t index;
    };

    std::vector<Placed> last;
    /// Who looks for a place again when `soon` comes, and from what cost the others do too.
    std::vector<const FloorBubble*> looking;
    int lookingFrom = 0;
    /// `soon` comes at the end of this frame.
    bool soonNow = false;
    /// Those that the last whole layout left on a face while it or the faces around them moved.
    std::vector<const FloorBubble*> onFaces;
    /// What `looking` held when `soon` came, kept to spare its allocation.
    std::vector<const FloorBubble*> lookingNow;
    std::vector<Face> lastFaces;
    /// For each person in the floor's order, the bubble that `FacesNear` last found to reach them.
    std::vector<size_t> reached;
    std::vector<Rect> lastClear;
    /// This turn's, kept from one turn to the next to spare their allocations: the bubbles as gathered, and in the
    /// order in which they are laid out.
    std::vector<Placed> gathered;
    std::vector<Order> order;
    std::vector<Placed> entries;
    std::vector<Face> faces;
    /// Their `way`s, side by side, for each bubble measures its reach against all of them.
    std::vector<Rect> ways;
    std::vector<Rect> clear;
    std::vector<Taken> placed;
    std::vector<Nearby::Block> placedSteady;
    std::vector<Rect> standing;
    std::vector<Nearby::Block> standingSteady;
    std::vector<Nearby::Block> clearSteady;
    Nearby near;
    Grid grid;
    int turn = 0;
    /// The turn of the last layout.
    int arranged = 0;
    /// Somebody who stands still is looked at again after this many turns, for he may nod or lean meanwhile.
    static constexpr int turnsToLookAgain = 10;
    RoutineHandle soon;
    RoutineHandle yieldingSoon;
    /// Ten times a second is quick enough for a bubble that pops in, and light on a crowded floor. In real time, since
    /// bubbles still come while a screen stops the game.
    static constexpr float turnSeconds = 0.1f;
    TickData tick{TimerType::RealtimeUpdate, turnSeconds};
};
