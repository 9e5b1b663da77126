#pragma once

#include "core/types/RewardTypes.h"
#include "engine/scene/ObjectPool.h"
#include "engine/time/Routine.h"
#include "restaurant/floor/Position.h"

class GoldPrb;
class TipPrb;

/// Where guests leave their tips: a pile of coins, and hiding it, a pile of the running event's currency.
class PositionTip : public Position
{
public:
    bool CanReceive() const { return goldValue > 0 || eventValue > 0; }
    void AddGold(double value);
    /// The pile keeps the currency of its first tip.
    void AddTipEvent(double value, CurrencyType type);
    /// Collects both piles a moment from now, without a tap.
    void Receive();

private:
    void ReceiveGold();
    void ReceiveEvent();
    Routine iReceive();

    PooledRef<GoldPrb> gold;
    PooledRef<TipPrb> tipEvent;
    double goldValue = 0;
    double eventValue = 0;
};
