#pragma once

#include "platform/PerRun.h"
#include "restaurant/floor/PositionCounter.h"
#include "restaurant/floor/SpotCollection.h"

/// The level's counters, and those of them that are bare with no chef on the way.
class CollectionPositionCounter : public SpotCollection<PositionCounter>, public PerRun<CollectionPositionCounter>
{
public:
    void Clear() { *this = {}; }
    /// Frees every open counter.
    void Init();

    void AddFree(PositionCounter* counter) { free.Add(counter); }
    void RemoveFree(PositionCounter* counter) { free.Remove(counter); }
    bool IsFree(const PositionCounter* counter) const { return free.Contains(counter); }
    /// The nearest free counter, or else the nearest of all. None only on a floor without counters.
    PositionCounter* GetFree(Vec2 position) const;

    /// The first counter with an unclaimed dish.
    PositionCounter* GetWaitting() const;
    /// That same counter, if it is near enough.
    PositionCounter* GetWaitting(Vec2 position, float radius) const;

private:
    SpotCollection<PositionCounter> free;
};
