#pragma once

#include "core/base/TickData.h"
#include "core/tutorial/TutorialTypes.h"
#include "engine/scene/Component.h"

class Skeleton;

namespace Vorn::Tutorial
{
/// The pointing hand, which taps in place or glides from one place to another.
class Hand : public Component
{
public:
    void Set(HandType type);
    /// Glides to `end`; when looping, again and again from `start`.
    void Move(Node* end, Node* start, bool isLoop);

    void Bind(Binder& binder) override;

protected:
    void OnDisable() override { tick.RemoveTick(); }

private:
    void Glide(Node* end, Node* start, bool isLoop);

    Ref<Skeleton> skeleton;
    /// The trail that it leaves while gliding.
    Ref<Node> fx;
    float speed = 2;
    TickData tick;
};

/// The hand for screen elements: "Tutorial/UIHand".
class UIHand : public Hand
{
};

/// The hand for floor objects: "Tutorial/ObjHand".
class ObjHand : public Hand
{
};
} // namespace Vorn::Tutorial
