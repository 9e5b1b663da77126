#pragma once

#include "engine/base/Delegate.h"
#include "engine/scene/Component.h"
#include "engine/scene/ObjectPool.h"
#include "restaurant/stations/DishData.h"

#include <optional>

class ICustomer;
class Image;
class PositionCounter;
class Price;

/// A portion as it is seen, with its price: "Prefabs/Dish/Carried", "Prefabs/Dish/Jumping" and
/// "Prefabs/Dish/OnCounter".
class Dish : public Component
{
public:
    const std::shared_ptr<DishData>& Data() const { return data; }
    void Set(std::shared_ptr<DishData> portion);
    void Remove() { data = nullptr; }

    /// Makes the portion perfect, with a sparkle at `position` or else on the dish.
    void Perfect(std::optional<Vec2> position = {});
    void IncreaseProfit(float value);
    /// Floats the amount that was paid.
    void Pay();

    /// Both hand the portion over as they land, and then go back to the pool.
    void JumpToCounter(PositionCounter* counter);
    void JumpToBring(ICustomer* guest);
    void Jump(Vec2 to, Callback landed);

    void Gold(bool value);
    void Smoke(bool value);
    void Bind(Binder& binder) override;

private:
    void Refresh();

    Ref<Node> content;
    Ref<Image> spDish;
    Ref<Price> price;
    Prefab<Price> dummy;
    Prefab<> effGoldPreb;
    Prefab<> effPerfectFood;
    Prefab<> effSmoke;
    PooledRef<Node> objEffGold;
    PooledRef<Node> objEffSmoke;
    std::shared_ptr<DishData> data;
};
