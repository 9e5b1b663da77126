#pragma once

#include "shop/packs/PackCards.h"

/// The pack of tickets, on offer until the lotto ends.
class UIOfferLotto : public PackCard
{
public:
    void Show(const Payload& payload = {}) override;
    void Hide() override;
    void Bind(Binder& binder) override;

private:
    void BuySuccess() override;
    void Tick();

    Ref<Text> txtTime;
    TickData tick{TimerType::RealtimeUpdate, 1};
};
