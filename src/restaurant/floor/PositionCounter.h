#pragma once

#include "engine/scene/ObjectPool.h"
#include "restaurant/floor/Position.h"

#include <memory>
#include <vector>

class Dish;
class Human;
class Waiter;
struct DishData;

/// Where chefs put dishes down and waiters fetch them, the newest first.
class PositionCounter : public PositionNode
{
public:
    /// The guest served last by `ForceComplete`.
    ::Human* Human() const { return human; }
    bool HasDish() const { return !dishs.empty(); }
    /// Whether it holds a dish that no waiter has claimed.
    bool Waitting() const { return unclaimed > 0 && !dishs.empty(); }

    void ChefBringComplete(std::shared_ptr<DishData> dishData);
    /// Asks the dispatcher for a waiter, if there is a dish.
    void WaitDish();
    void WaiterRegisterBring(Waiter* waiter);
    /// The waiter will not come after all, so its dish is announced again.
    void WaiterCancelBring(Waiter* waiter);
    /// Hands over the dish on top; none when it is bare.
    std::shared_ptr<DishData> WaiterBringComplete(Waiter* waiter);
    /// Throws every dish to its guest, at `value` times its worth.
    void ForceComplete(float value);

    void Bind(Binder& binder) override;

    Ref<::Position> PosWaiter;
    Ref<::Position> PosDish;
    Ref<::Position> PosChef;

private:
    /// Shows the dish on top; a bare counter is free again.
    void ShowTop();

    Prefab<Dish> dishPrb;
    Prefab<Dish> dishJump;
    std::vector<std::shared_ptr<DishData>> dishs;
    PooledRef<Dish> dish;
    Ref<::Human> human;
    /// Those on their way here.
    std::vector<Ref<Waiter>> waiters;
    /// Dishes for which no waiter has set out yet.
    int unclaimed = 0;
};
