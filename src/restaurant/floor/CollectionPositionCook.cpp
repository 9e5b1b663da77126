/*
 * Sorts the free cooking spots by dish, so that a job for a dish can be given a spot at random.
 * Looking a spot up does not reserve it: the taker calls `RemoveFree`, and the spot comes back
 * through `AddFree`.
 */
#include "restaurant/floor/CollectionPositionCook.h"

#include "core/math/Helper.h"
#include "restaurant/stations/DishData.h"
#include "restaurant/widgets/UIProgress.h"

void CollectionPositionCook::AddFree()
{
    for (PositionCook* cook : GetAllUnlock())
        if (cook->Machine())
            AddFree(cook);
}

void CollectionPositionCook::AddFree(PositionCook* cook)
{
    // The spot needs its station by now, because the dish is read from it.
    free[cook->Dish()->Id].Add(cook);
}

void CollectionPositionCook::RemoveFree(PositionCook* cook)
{
    free[cook->Dish()->Id].Remove(cook);
}

bool CollectionPositionCook::IsFree(const PositionCook* cook) const
{
    // Searches all dishes rather than asking the spot for its own, so a spot without a station can
    // be tested too.
    return std::ranges::any_of(free, [&](const auto& ofDish) { return ofDish.second.Contains(cook); });
}

PositionCook* CollectionPositionCook::GetFree(int dish) const
{
    const auto found = free.find(dish);
    return found == free.end() ? nullptr : Helper::RandomValue(found->second.List()).Get();
}

PositionCook* CollectionPositionCook::GetRunning() const
{
    return Find([](const PositionCook* cook) { return cook->Progress()->Running(); });
}

PositionCook* CollectionPositionCook::GetRunning(Vec2 position, float radius) const
{
    PositionCook* cook = GetRunning();
    return cook && Helper::IsWithin(cook->PosMachine->Point(), position, radius) ? cook : nullptr;
}

std::vector<PositionCook*> CollectionPositionCook::GetAllUnlock() const
{
    std::vector<PositionCook*> open;
    for (PositionCook* cook : *this)
        if (cook->Open)
            open.push_back(cook);
    return open;
}
