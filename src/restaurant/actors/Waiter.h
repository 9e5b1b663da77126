#pragma once

#include "restaurant/actors/TableWorker.h"

NAMED_ENUM(WaiterStatus, None = -1, StartTakeOrder, MoveToDinner, TakeOrder, StartBring, MoveToCounter, BackToDinner);

struct WaiterData
{
    WaiterStatus Status = WaiterStatus::None;
};

/// Takes orders at the tables, and brings dishes from the counters.
class Waiter : public TableWorker, public IWaiter
{
public:
    Waiter() : TableWorker(HumanType::Waiter) {}

    const ::WaiterData* WaiterData() const { return &waiterData; }

    using Worker::Set;
    void Set(const InitHumanData& init = {}) override;
    void ForceDestroy() override;
    void Free() override;
    void Interrupt() override;
    bool ForceComplete() override;

    void StartTakeOrder(ICustomer* guest) override;
    void StartBring(PositionCounter* from) override;
    /// The dish that it was sent for is gone.
    void ForceMoveToCounter();

private:
    void SetStatus(WaiterStatus status);
    void WaitTakeOrder() override;
    void TakeOrderComplete() override;
    void MoveToCounter();
    void MoveToCounterComplete();

    ::WaiterData waiterData;
    Ref<PositionCounter> counter;
};
