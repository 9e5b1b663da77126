#pragma once

#include "core/base/TickData.h"
#include "engine/scene/Component.h"

/// A bubble on the floor, an order or a line of chat, that `BubbleLayout` may move off its spot. Its node rests at the
/// spot, its parent's origin; `body` is the outline that must stay clear.
class FloorBubble : public Component
{
public:
    Node* Body() const { return body; }
    /// Where it stands from its spot.
    Vec2 offset;

    void Bind(Binder& binder) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Ref<Node> body;
};

/// Something that no bubble on the floor may cover: the node's rectangle, or with `children` each of its active
/// children's, so that a column of buttons keeps clear only where it has buttons.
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

    /// Moves every bubble on the floor to its place for this frame.
    void Arrange();

    void Bind(Binder& binder) override;

protected:
    void OnStart() override;

private:
    /// Ten times a second is quick enough for a bubble that pops in, and light on a crowded floor.
    TickData tick{TimerType::LateUpdate, 0.1f};
};
