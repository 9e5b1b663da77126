/*
 * Picks a counter for a chef by distance, and finds one whose dish is waiting.
 */
#include "restaurant/floor/CollectionPositionCounter.h"

#include "core/math/Helper.h"

void CollectionPositionCounter::Init()
{
    for (PositionCounter* counter : *this)
        if (counter->Open)
            AddFree(counter);
}

PositionCounter* CollectionPositionCounter::GetFree(Vec2 position) const
{
    // With none free, the search covers the whole floor, so the chef still gets a destination.
    const auto& candidates = free.IsEmpty() ? List() : free.List();
    // Squared lengths give the same order as distances: offsets (3, 4) and (6, 0) compare as 25
    // and 36.
    const auto nearest = std::ranges::min_element(
        candidates, {}, [&](const auto& counter) { return (counter->PosChef->Point() - position).SqrLength(); });
    return nearest == candidates.end() ? nullptr : nearest->Get();
}

PositionCounter* CollectionPositionCounter::GetWaitting() const
{
    return Find(&PositionCounter::Waitting);
}

PositionCounter* CollectionPositionCounter::GetWaitting(Vec2 position, float radius) const
{
    PositionCounter* counter = GetWaitting();
    return counter && Helper::IsWithin(counter->PosDish->Point(), position, radius) ? counter : nullptr;
}
