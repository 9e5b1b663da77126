#include "core/tutorial/Hand.h"

#include "core/config/Constant.h"
#include "core/math/Helper.h"
#include "engine/markup/Binder.h"
#include "engine/skeleton/Skeleton.h"
#include "engine/time/GameTime.h"

namespace Vorn::Tutorial
{
void Hand::Set(HandType type)
{
    skeleton->Play(Constant::HandType2Anim.At(type), true);
}

void Hand::Move(Node* end, Node* start, bool isLoop)
{
    fx->SetActive(true);
    tick.RegisterTick(
        {this, [this, end = Ref<Node>(end), start = Ref<Node>(start), isLoop] { Glide(end, start, isLoop); }});
}

void Hand::Glide(Node* end, Node* start, bool isLoop)
{
    if (!end)
        return tick.RemoveTick();
    // By the fixed step, not the frame's time: a hand must keep its pace while the game is slowed or paused.
    SetPosition(MoveTowards(Position(), end->Position(), speed * GameTime::fixedStep));
    if (Helper::SqrMagnitude(Position(), end->Position()) >= 0.001f)
        return;
    if (!isLoop || !start)
        return tick.RemoveTick();
    fx->SetActive(false);
    SetPosition(start->Position());
    fx->SetActive(true);
}

void Hand::Bind(Binder& binder)
{
    BIND(skeleton);
    BIND(fx);
    BIND(speed);
}

REGISTER_COMPONENT(UIHand);
REGISTER_COMPONENT(ObjHand);
} // namespace Vorn::Tutorial
