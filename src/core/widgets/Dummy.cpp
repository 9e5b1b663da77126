/*
 * Flies a currency token from one node to another and reports its landing. `Loot` makes it hop to
 * a random spot near the start, then `Land` jumps it into the target, returns it to the pool and
 * runs the callback. `UIDummy` adds a second picture for the keys in
 * `Constant::ConditionUniverse`.
 */
#include "core/widgets/Dummy.h"

#include "core/config/Constant.h"
#include "core/resources/PoolManager.h"
#include "core/resources/ResourceManager.h"
#include "engine/draw/Image.h"
#include "engine/markup/Binder.h"
#include "engine/time/Tween.h"
#include "platform/Random.h"

namespace
{
/// Some way to one side or the other.
float Scatter(float reach)
{
    // A reach of 0.5 gives 0.075 to 0.425, so the token lands clear of its start.
    const float distance = Random::Range(0.15f, 0.85f) * reach;
    return Random::Range(0, 2) == 0 ? -distance : distance;
}
} // namespace

void Dummy::Set(std::string_view content)
{
    visual->sprite = LoadSprite("Currency", content);
}

// Tweens all the way, because the credit hangs on the landing and they go on inside a screen that has been closed.
void Dummy::Loot(Node* start, Node* end, Callback arrival, float delay)
{
    SetPosition(start->Position());
    GetNode()->SetScale({1, 1});
    Tween::Jump(GetNode(), Position() + Vec2{Scatter(0.5f), Scatter(1)}, 3, 0.5f)
        .OnComplete({this, [this, end = Ref<Node>(end), arrival, delay] { Land(end, arrival, delay); }});
}

void Dummy::Land(Node* end, const Callback& arrival, float delay)
{
    // With no target left, the token keeps its parent and jumps to that parent's origin, so
    // `arrival` still runs.
    if (end)
        GetNode()->SetParent(end, Keep::WorldPosition);
    // Keeping the world position through a change of parent can alter the local scale, so it is
    // set again.
    GetNode()->SetScale({1, 1});
    Tween::JumpLocal(GetNode(), {}, 0.5f, Random::Range(0.5f, 1.0f))
        .SetDelay(delay)
        .SetEase(Ease::InQuad)
        .OnComplete({this, [this, arrival] {
                         PoolManager::Despawn(this);
                         arrival();
                     }});
}

void Dummy::Bind(Binder& binder)
{
    BIND(visual);
}

void UIDummy::Set(std::string_view content)
{
    Dummy::Set(content);
    const bool isLevelMoney = Constant::ConditionUniverse.contains(content);
    icon->SetActive(isLevelMoney);
    if (isLevelMoney)
        icon->sprite = LoadSprite("IconCurrency", content);
}

void UIDummy::Bind(Binder& binder)
{
    Dummy::Bind(binder);
    BIND(icon);
}

REGISTER_COMPONENT(ObjDummy);
REGISTER_COMPONENT(UIDummy);
