/*
 * Keeps the one dish that a worker carries, together with its price label, and leaves loose copies
 * and effects on the floor. The dish object is spawned by the first Set and reused until Hide
 * gives it back to the pool, so an empty pointer means empty hands. Data and Hide allow for that,
 * while price changes and copies need a dish in hand.
 */
#include "restaurant/actors/DishHuman.h"

#include "core/base/Utils.h"
#include "core/resources/PoolManager.h"
#include "core/resources/ResourceManager.h"
#include "core/widgets/UICurrency.h"
#include "engine/markup/SceneBuilder.h"
#include "restaurant/stations/Dish.h"

SharedDish DishHuman::Data() const
{
    return dish ? dish->Data() : nullptr;
}

void DishHuman::Set(const SharedDish& portion)
{
    if (!dish)
        dish = PoolManager::Spawn(dishPrb, posDish);
    dish->Set(portion);
    price->Set(Utils::LevelCurrency());
    RefreshPrice();
    ShowPrice(true);
}

void DishHuman::ShowPrice(bool shown)
{
    price->SetActive(shown);
}

void DishHuman::RefreshPrice()
{
    price->Set(dish->Data()->GetBase());
}

void DishHuman::IncreaseProfit(float factor)
{
    // The label keeps a number of its own, so every change to the dish has to be followed by a
    // refresh.
    dish->IncreaseProfit(factor);
    RefreshPrice();
}

void DishHuman::Perfect(std::optional<Vec2> position)
{
    dish->Perfect(position);
    RefreshPrice();
}

void DishHuman::Hide(bool isPay, bool isEff)
{
    if (!dish)
        return;
    if (isPay)
        dish->Pay();
    dish->Remove();
    // Clearing the pointer makes a second Hide return at once and lets the next Set spawn a new
    // dish.
    PoolManager::Despawn(std::exchange(dish, nullptr));
    ShowPrice(false);
    if (isEff)
        Leave(ResourceManager::S()->LoadObject("Prefabs/EffTip/" + Utils::GetCurrency(CurrencyType::Coin)),
              price->Position());
}

void DishHuman::SetSiblingIndex(int index)
{
    posDish->SetSiblingIndex(index);
}

Dish* DishHuman::Jump()
{
    Dish* copy = dishJump.PartOf(Leave(dishJump, dish->Position()));
    // The copy shows the same portion, and the hands stay full until the caller hides the dish.
    copy->Set(dish->Data());
    return copy;
}

void DishHuman::Toss(Vec2 to)
{
    Dish* copy = Jump();
    copy->Jump(to, {copy, [copy] { PoolManager::Despawn(copy); }});
}

Node* DishHuman::Leave(const NodeTemplate& source, Vec2 position)
{
    Node* copy = PoolManager::Spawn(source, GetNode()->Parent());
    if (copy)
        copy->SetPosition(position);
    return copy;
}

void DishHuman::Bind(Binder& binder)
{
    BIND(posDish);
    BIND(dishPrb);
    BIND(dishJump);
    BIND(price);
}

REGISTER_COMPONENT(DishHuman);
