/*
 * Gathers tips into a pile of coins and a pile of event currency. The totals are kept here, and
 * the pile is given the new sum with each tip. A pile is spawned on its first tip; its callback
 * zeroes the total and despawns it.
 */
#include "restaurant/tips/PositionTip.h"

#include "core/base/Utils.h"
#include "core/resources/PoolManager.h"
#include "core/resources/ResourceManager.h"
#include "core/tutorial/Tutorial.h"
#include "engine/markup/Binder.h"
#include "restaurant/tips/TipPrb.h"

namespace
{
constexpr Vec2 pileOffset{0, -0.6f};

template <class Pile>
Pile* SpawnPile(std::string_view name, Vec2 spot)
{
    Pile* pile = PoolManager::Spawn(Prefab<Pile>(ResourceManager::S()->LoadTip(name)));
    pile->SetPosition(spot + pileOffset);
    return pile;
}
} // namespace

void PositionTip::AddGold(double value)
{
    if (!gold)
    {
        gold = SpawnPile<GoldPrb>("Coin", Point());
        if (Tutorial::Check(Tut::Tip, 1))
        {
            Tutorial::PointOnFloor(gold->GetNode());
            Tutorial::ShowText("Tutorial/Click to receive coin");
        }
        gold->SetActive(!tipEvent);
    }
    goldValue += value;
    gold->Set(goldValue, {this, &PositionTip::ReceiveGold});
}

void PositionTip::AddTipEvent(double value, CurrencyType type)
{
    if (!tipEvent)
        tipEvent = SpawnPile<TipPrb>(Utils::GetCurrency(type), Point());
    if (gold)
        gold->SetActive(false);
    eventValue += value;
    tipEvent->Set(eventValue, {this, &PositionTip::ReceiveEvent}, GetNode());
}

void PositionTip::ReceiveGold()
{
    goldValue = 0;
    gold.Despawn();
}

void PositionTip::ReceiveEvent()
{
    eventValue = 0;
    tipEvent.Despawn();
    // Coins that were hidden by the event pile, or arrived behind it, come back into view.
    if (gold)
        gold->SetActive(true);
}

void PositionTip::Receive()
{
    StartRoutine(this, iReceive());
}

Routine PositionTip::iReceive()
{
    co_await Seconds(1);
    // Each pile is tested after the wait, as a tap may have collected it meanwhile. The event pile
    // goes first, so the coins are shown again before their own click.
    if (tipEvent)
        tipEvent->Click();
    if (gold)
        gold->Click();
}

REGISTER_COMPONENT(PositionTip);
