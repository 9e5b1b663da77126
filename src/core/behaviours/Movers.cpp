/*
 * Components that move, turn or scale their node. Those built on SteppedObject register a tick
 * that calls their Step and drop it when the node becomes inactive; AutoFollowTarget does the same
 * with a slower tick of its own. DOMoveObject and ScaleMotion leave the work to tweens.
 * Registering a tick calls its action at once, so the first step happens inside the call that
 * starts the motion.
 */
#include "core/behaviours/Movers.h"

#include "core/math/Helper.h"
#include "engine/markup/Binder.h"
#include "engine/time/GameTime.h"

namespace
{
void SetWorldRotation(Node* node, float degrees)
{
    // A node's rotation is relative to its parent, so the parent's world angle is taken off: 90
    // degrees in the world under a parent turned by 30 is 60 here. The node must have a parent.
    node->SetRotation(degrees - Helper::AngleTo({}, node->Parent()->WorldTransform().xAxis));
}
} // namespace

void SteppedObject::OnEnable()
{
    if (enable)
        Begin();
}

void SteppedObject::Bind(Binder& binder)
{
    BIND(enable);
}

void AutoRotateObject::OnWake()
{
    origin = GetNode()->Rotation();
}

void AutoRotateObject::OnDisable()
{
    // The base call removes the tick. Restoring the rotation then lets the next activation start
    // from the original angle.
    SteppedObject::OnDisable();
    GetNode()->SetRotation(origin);
}

void AutoRotateObject::Step()
{
    // At speed 1 a frame of 0.02 seconds turns the node by 4 degrees. The remainder keeps its
    // sign, so -363 becomes -3 and the angle never grows large enough to lose precision.
    GetNode()->SetRotation(std::fmod(GetNode()->Rotation() - speed * 200 * GameTime::Delta(), 360.0f));
}

void AutoRotateObject::Bind(Binder& binder)
{
    SteppedObject::Bind(binder);
    BIND(speed);
    BIND_ACTION(AutoRotate);
}

void MoveForwardObject::Set(float angle, float value)
{
    speed = value;
    SetWorldRotation(GetNode(), angle);
}

void MoveForwardObject::Step()
{
    // Normalising the axis keeps the scale of the node and its parents out of the speed: 10 units
    // a second moves 0.2 in a frame of 0.02 seconds.
    SetPosition(Position() + GetNode()->WorldTransform().xAxis.Normalized() * (speed * GameTime::Delta()));
}

void MoveForwardObject::Bind(Binder& binder)
{
    SteppedObject::Bind(binder);
    BIND(speed);
    BIND_ACTION(Move);
    BIND_ACTION(Stop);
}

void LockPositionObject::Step()
{
    GetNode()->SetLocalPosition({});
}

void LockPositionObject::Bind(Binder& binder)
{
    SteppedObject::Bind(binder);
    BIND_ACTION(LockPosition);
}

void AutoFollowTarget::Follow(Node* node)
{
    // Must come before the registration, which calls Step at once; without an active target Step
    // would unfollow straight away. Following another node reuses the same tick.
    target = node;
    tick.RegisterTick({this, &AutoFollowTarget::Step});
}

void AutoFollowTarget::Step()
{
    if (target && target->IsActive())
        SetPosition(target->Position());
    else
        UnFollow();
}

void DOMoveObject::Set(Vec2 from, Vec2 to, float speed, bool direction)
{
    SetPosition(from);
    if (direction)
        SetWorldRotation(GetNode(), Helper::AngleTo(from, to));
    // The duration follows from the distance: from (0, 0) to (3, 4) at speed 10 takes 0.5 seconds.
    // `speed` must be above zero.
    Tween::Move(GetNode(), to, Distance(from, to) / speed).SetEase(Ease::Linear).OnComplete({this, [this] {
                                                                                                 OnComplete.Raise();
                                                                                             }});
}

void DOMoveObject::Bind(Binder& binder)
{
    BIND(OnComplete);
}

void ScaleMotion::OnEnable()
{
    grown = 0;
    tw.Kill();
    Motion();
}

void ScaleMotion::Motion()
{
    Leg(start, finish, {this, &ScaleMotion::Shrink});
}

void ScaleMotion::Shrink()
{
    // Counts finished growths, and only for CheckType::Time. The motion ends at `finish`: a count
    // of 1 grows once and stays, a count of 2 grows, shrinks and grows again.
    if (check == CheckType::Forever || ++grown < count)
        Leg(finish, start, {this, &ScaleMotion::Motion});
}

void ScaleMotion::Leg(Vec2 from, Vec2 to, Callback next)
{
    GetNode()->SetScale(from);
    // Each leg replaces `tw`, so OnDisable kills the leg that is running and with it the callback
    // that would start the next.
    tw = Tween::Scale(GetNode(), to, time).InRealTime().OnComplete(std::move(next));
}

void ScaleMotion::Bind(Binder& binder)
{
    BIND(check);
    BIND(count);
    BIND(start);
    BIND(finish);
    BIND(time);
}

REGISTER_COMPONENT(AutoRotateObject);
REGISTER_COMPONENT(MoveForwardObject);
REGISTER_COMPONENT(LockPositionObject);
REGISTER_COMPONENT(AutoFollowTarget);
REGISTER_COMPONENT(DOMoveObject);
REGISTER_COMPONENT(ScaleMotion);
