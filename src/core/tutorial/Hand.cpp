/*
 * Shows, moves and places the tutorial's pointing hand. Enabled hands share one static list, and
 * every update asks MayBeSeen again, so whether a hint's hand shows depends on the others. Gliding
 * is a separate tick, which Move starts and Glide ends on arrival unless it loops.
 */
#include "core/tutorial/Hand.h"

#include "core/config/Constant.h"
#include "core/math/Helper.h"
#include "core/tutorial/Tutorial.h"
#include "core/tutorial/UITutorial.h"
#include "engine/draw/Camera.h"
#include "engine/markup/Binder.h"
#include "engine/physics/Collider.h"
#include "engine/skeleton/Skeleton.h"
#include "engine/time/GameTime.h"
#include "engine/ui/Layout.h"
#include "progression/host/MainGameScene.h"

#include <algorithm>

namespace Vorn::Tutorial
{
namespace
{
/// What the target covers in the world: what catches its touches, or else its own rectangle.
Rect Extent(const Node* target)
{
    if (const Collider* collider = target->Get<Collider>())
        return collider->Bounds();
    if (target->Size() != Vec2{})
        return target->WorldRect();
    if (const Collider* collider = target->GetInChildren<Collider>())
        return collider->Bounds();
    // With no extent at all, the box has no size, so HoldBeside presses at the node's own position
    // whatever the shares in press are.
    return Rect::Around(target->Position(), {});
}
} // namespace

void Hand::Set(HandType type)
{
    skeleton->Play(Constant::HandType2Anim.At(type), true);
}

void Hand::Aim(const Node* at, bool isLesson)
{
    target = at;
    lesson = isLesson;
    const bool may = MayBeSeen();
    // Set to the opposite of the answer so that Reveal cannot return early and the nodes are
    // switched even if seen already held that value.
    seen = !may;
    Reveal(may);
}

bool Hand::MayBeSeen() const
{
    const MainGameScene* host = MainGameScene::S();
    const Node* at = target ? target.Get() : GetNode()->Parent();
    if (host && host->CoverOver(at))
        return false;
    if (lesson)
        return true;
    if (const Vorn::Tutorial::UITutorial* overlay = ::Tutorial::MadeUI(); overlay && overlay->Guiding())
        return false;
    // The hand skips itself, or a visible hint would hide itself at the next update.
    return std::ranges::none_of(hands,
                                [this](const Ref<Hand>& other) { return other && other != this && other->IsSeen(); });
}

void Hand::Reveal(bool value)
{
    if (seen == value)
        return;
    seen = value;
    skeleton->GetNode()->SetActive(value);
    fx->SetActive(value && trailing);
}

void Hand::OnEnable()
{
    hands.emplace_back(this);
}

void Hand::OnDisable()
{
    // Enabling the hand again does not resume the glide; Move must be called anew.
    tick.RemoveTick();
    trailing = false;
    std::erase_if(hands, [this](const Ref<Hand>& hand) { return !hand || hand == this; });
}

void Hand::Move(Node* end, Node* start, bool isLoop)
{
    trailing = true;
    fx->SetActive(seen);
    tick.RegisterTick(
        {this, [this, end = Ref<Node>(end), start = Ref<Node>(start), isLoop] { Glide(end, start, isLoop); }});
}

void Hand::Glide(Node* end, Node* start, bool isLoop)
{
    if (!end)
        return tick.RemoveTick();
    // By the fixed step, not the frame's time: a hand must keep its pace while the game is slowed or paused.
    SetPosition(MoveTowards(Position(), end->Position(), speed * GameTime::fixedStep));
    // The distance is squared, so 0.001 means within about 0.03 units of the end.
    if (Helper::SqrMagnitude(Position(), end->Position()) >= 0.001f)
        return;
    if (!isLoop || !start)
        return tick.RemoveTick();
    // The trail is off during the jump back to the start, so that it does not mark the jump.
    fx->SetActive(false);
    SetPosition(start->Position());
    fx->SetActive(seen);
}

void Hand::HoldBeside(const Node* target)
{
    Layout::Refresh();
    const Rect box = Extent(target);
    // For a box of 100 by 60 and a press of {0.2, 0.1} this is {20, 6}, so the first try presses
    // 20 left of the right edge and 6 above the lower one.
    const Vec2 in = box.Size() * press;
    Node* node = GetNode();
    const auto pressAt = [&](bool left, bool above) {
        node->SetScale({left ? -1.0f : 1.0f, above ? -1.0f : 1.0f});
        node->SetPosition({left ? box.min.x + in.x : box.max.x - in.x, above ? box.max.y - in.y : box.min.y + in.y});
    };
    // A first placing at the lower right, only to measure where the hand falls on the screen. The
    // last call then picks the left side or the upper edge if it was cut off, mirroring the hand
    // with a scale of -1.
    pressAt(false, false);
    const Rect seen =
        Camera::WorldToScreen() * skeleton->GetNode()->WorldTransform() * skeleton->Bounds(skeleton->PixelSize());
    pressAt(seen.max.x > referenceScreen.x, seen.min.y < 0);
}

void Hand::Bind(Binder& binder)
{
    BIND(skeleton);
    BIND(fx);
    BIND(speed);
    BIND(press);
}

REGISTER_COMPONENT(UIHand);
REGISTER_COMPONENT(ObjHand);
} // namespace Vorn::Tutorial
