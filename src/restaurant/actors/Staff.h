#pragma once

#include "restaurant/actors/TableWorker.h"

NAMED_ENUM(StaffStatus, None = -1, StartTakeOrder, MoveToDinner, TakeOrder, StartCooking, MoveToCookCooking, Cooking,
           BackToDinner, StartCompany, MoveToCompany);

struct StaffData
{
    StaffStatus Status = StaffStatus::None;
};

/// The all-rounder, who takes an order, cooks and serves. Between the two stages of a dependent dish it dozes, the
/// first product in hand, until a spot for the second is free: it "waits for company".
class Staff : public TableWorker, public IStaff
{
public:
    Staff() : TableWorker(HumanType::Staff) {}

    const ::StaffData* StaffData() const { return &staffData; }

    using Worker::Set;
    void Set(const InitHumanData& init = {}) override;
    void ForceDestroy() override;
    void Free() override;
    void Interrupt() override;
    bool ForceComplete() override;

    ICustomer* Customer() const override { return customer; }
    int Mission() const override { return mission; }
    void StartCooking(const WaitCookingCookData& job) override;
    void StartTakeOrder(ICustomer* guest) override;
    void SetTakeOrder(ICustomer* guest) override { customer = guest; }
    void SetMission(int dishId) override { mission = dishId; }
    void StartCompany(PositionCook* cook) override;

private:
    void SetStatus(StaffStatus status);
    void WaitTakeOrder() override;
    void TakeOrderComplete() override;
    void Cooking();
    void Companing();
    void MoveToCookComplete();
    void WaitCooking();
    void CookingComplete();

    ::StaffData staffData;
    /// It holds no spot while waiting for company.
    WaitCookingCookData waitCooking;
    int mission = 0;
};
