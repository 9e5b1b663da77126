#pragma once

#include "core/base/TickData.h"
#include "engine/scene/Component.h"
#include "engine/time/Routine.h"

class Human;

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

/// Lays out the bubbles on the floor, each frame: a bubble that would cover another bubble, somebody's face or
/// something marked `KeepClear` moves up or aside to the nearest place that covers nothing, and home again once its
/// spot is free. Where no place is free it takes the one that covers least.
class BubbleLayout : public Component
{
public:
    /// Where a face lies from the spot of its owner's chat bubble, which stands over the head.
    Vec2 faceMin{-0.5f, -1.35f};
    Vec2 faceMax{0.5f, -0.4f};
    /// How far a bubble keeps from what is kept clear.
    float margin = 0.1f;

    /// Moves every bubble on the floor to its place for this frame.
    void Arrange();
    /// Arranges once more at the end of this frame, however many bubbles ask.
    void ArrangeSoon();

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
        /// The faces that it covers, where it found no place that covers none.
        long faces = 0;
    };
    struct Face
    {
        Rect rect;
        const Human* owner;
    };

    /// Whether a bubble came, went, moved or changed its size since the last layout; or whether somebody, or what is
    /// kept clear, came under a bubble or out of the way of one that stands off its spot.
    bool IsDue(const std::vector<Placed>& now, const std::vector<Rect>& clear, const std::vector<Face>& faces) const;

    Routine ArrangeLate();

    std::vector<Placed> last;
    RoutineHandle soon;
    /// Ten times a second is quick enough for a bubble that pops in, and light on a crowded floor. In real time, since
    /// bubbles still come while a screen stops the game.
    TickData tick{TimerType::RealtimeUpdate, 0.1f};
};
