/*
 * Draws a shared portion with its price and effects, and carries it by a jump to a counter or a
 * guest. Changes to the portion go through Refresh, which brings label, gold and smoke back in
 * line with the data. A jump delivers the portion on landing and only then returns the dish to the
 * pool.
 */
#include "restaurant/stations/Dish.h"

#include "core/behaviours/Movers.h"

#include "core/app/DataManager.h"
#include "core/base/Utils.h"
#include "core/resources/PoolManager.h"
#include "core/resources/ResourceManager.h"
#include "core/types/DishType.h"
#include "engine/draw/Image.h"
#include "engine/markup/Binder.h"
#include "engine/time/Tween.h"
#include "playerdata/DatasaveManager.h"
#include "restaurant/actors/Roles.h"
#include "restaurant/floor/PositionCounter.h"
#include "restaurant/floor/PositionDinner.h"
#include "restaurant/stations/Price.h"

namespace
{
/// Only up in the mountains is it cold enough for food to steam.
constexpr int coldZone = 3;
constexpr float jumpHeight = 1;
constexpr float jumpSeconds = 1;
} // namespace

void Dish::Set(std::shared_ptr<DishData> portion)
{
    // The portion is shared, not copied, so a change of profit made here is seen by its other
    // holders too.
    data = std::move(portion);
    spDish->sprite = LoadSprite("Upgrade", static_cast<DishType>(data->Id));
    Refresh();
}

void Dish::Refresh()
{
    price->Set(Utils::LevelCurrency());
    price->Set(data->GetBase());
    Gold(data->IsPerfect);
    Smoke(data->IsSmoke);
}

void Dish::Gold(bool value)
{
    if (!value)
        objEffGold.Despawn();
    else if (!objEffGold)
        objEffGold = PoolManager::Spawn(effGoldPreb, content);
}

void Dish::Smoke(bool value)
{
    if (DataManager::Save->User()->Zone != coldZone)
        return;
    // Removed first in either case, so repeated calls leave at most one cloud of smoke.
    objEffSmoke.Despawn();
    if (value)
        objEffSmoke = PoolManager::Spawn(effSmoke, content);
}

void Dish::Perfect(std::optional<Vec2> position)
{
    // Without this check a second call would spawn the praise again, though the profit would stay
    // the same.
    if (data->IsPerfect)
        return;
    data->Perfect();
    Node* praise = PoolManager::Spawn(effPerfectFood);
    praise->SetPosition(position.value_or(content->Position()));
    // Without a place of its own it rides along with the dish, which may be on its way to a table.
    if (auto* follower = praise->Get<AutoFollowTarget>(); follower && !position)
        follower->Follow(content);
    Refresh();
}

void Dish::IncreaseProfit(float value)
{
    data->IncreaseProfit(value);
    Refresh();
}

void Dish::Pay()
{
    Price* paid = PoolManager::Spawn(dummy);
    paid->SetPosition(price->Position());
    paid->Set(Utils::LevelCurrency());
    // This is the price after the stat, while the label shows the one before it: with Base 10,
    // Price 12 and Profit 1.5 the label reads 15 and this 18.
    paid->Set(data->GetPrice());
}

void Dish::Jump(Vec2 to, Callback landed)
{
    Tween::Jump(GetNode(), to, jumpHeight, jumpSeconds).OnComplete(std::move(landed));
}

void Dish::JumpToCounter(PositionCounter* counter)
{
    const auto land = [this, counter] {
        // The data has to be handed over before the despawn, after which the pool may give this
        // dish another portion.
        counter->ChefBringComplete(data);
        PoolManager::Despawn(this);
    };
    Jump(counter->PosDish->Point(), {this, land});
}

void Dish::JumpToBring(ICustomer* guest)
{
    const auto land = [this, guest] {
        guest->Pay(data);
        Pay();
        PoolManager::Despawn(this);
    };
    Jump(guest->Dinner()->Position(), {this, land});
}

void Dish::Bind(Binder& binder)
{
    BIND(content);
    BIND(spDish);
    BIND(price);
    BIND(dummy);
    BIND(effGoldPreb);
    BIND(effPerfectFood);
    BIND(effSmoke);
}

REGISTER_COMPONENT(Dish);
