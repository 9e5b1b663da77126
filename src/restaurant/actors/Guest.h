#pragma once

#include "restaurant/actors/Human.h"
#include "restaurant/actors/Roles.h"

class UIOrder;

/// What guests on foot and in cars share: they order, pay for each portion and may leave a tip.
class Guest : public Human, public ICustomer
{
public:
    using Human::Set;
    void Set(const InitHumanData& init = {}) override;
    void ForceDestroy() override;

    const ::CustomerData* CustomerData() const override { return &customerData; }
    const OrderedMap<int, SharedDish>& DishData() const override { return dishData; }
    UIProgress* Progress() const override { return progress; }
    void WaiterTakeOrder() override { SetStatus(CustomerStatus::OrderComplete); }
    Node* GetTransform() const override { return GetNode(); }
    void ProgressOrder(SharedSpeed speed, Callback complete) override;
    void HideProgressOrder() override;
    void OrderComplete(const std::vector<SharedDish>& lines) override;
    void Pay(const SharedDish& dish) override;
    void TakeOrder() override;
    void StopProgressOrder() override;
    void TelePort(Vec2 position) final { Human::TelePort(position); }

    void Bind(Binder& binder) override;

protected:
    using Human::Human;

    void InitData(const InitHumanData& init) override;
    void CalculatorSpeed() override;
    /// Compared with a guest on foot.
    virtual float Pace() const { return 1; }
    /// All is paid, and the status is `MoveToDoor`.
    virtual void Leave() = 0;

    void SetStatus(CustomerStatus status) { customerData.Status = status; }
    /// Heads for its place, with a greeting on the way in.
    void MoveToDinner(Node* place, Callback arrived);
    /// It has found its place, and queues for somebody to take its order.
    void WaitTakeOrder();
    /// Leaves the floor at that point.
    void MoveToDoor(Vec2 exit);
    virtual void MoveToDoorComplete() { ForceDestroy(); }

    ::CustomerData customerData;

private:
    void Greet();
    void Tip() const;

    Ref<UIOrder> order;
    Ref<UIProgress> progress;
    OrderedMap<int, SharedDish> dishData;
};
