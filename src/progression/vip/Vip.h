#pragma once

#include "core/loot/Payloads.h"
#include "core/types/FloorTypes.h"
#include "core/types/LiveEventTypes.h"
#include "engine/scene/Node.h"
#include "engine/time/Routine.h"

struct VipEntity;

/// Who a visitor is and what it pays.
struct VipData
{
    TypeVip Type{};
    /// The amount is worked out at each tap.
    CurrencyData Currency;
    /// Whether it is here, and so has yet to leave.
    bool IsExit = false;
};

/// A pooled visitor who stands by the restaurant for a while, and offers a reward when tapped.
class Vip : public Component
{
public:
    const VipData& Data() const { return data; }
    const VipEntity& Entity() const;

    /// It has just arrived.
    virtual void Set();
    virtual void Click();
    /// Leaves, if it has not left yet.
    virtual void iDestroy();

    /// Begins the stay anew.
    void AutoDestroy();
    /// The same, unless the stay is over.
    void ResetAutoDestroy();
    /// Cuts the stay short.
    void ForeDestroy();

    void Bind(Binder& binder) override;

protected:
    explicit Vip(TypeVip type) { data.Type = type; }

    virtual double SumCurrency() const = 0;
    /// For the kinds whose first visit is a tutorial.
    void OfferTutorial(int tut);
    void AbandonTutorial(int tut);

    VipData data;
    RoutineHandle handle;

private:
    Routine Stay();
    Routine TeachWhenClear(int tut);
    void Teach(int tut);
    void PointAtMe();
    RoutineHandle teach;
};
