#pragma once

#include "platform/PerRun.h"
#include "restaurant/floor/PositionCook.h"
#include "restaurant/floor/SpotCollection.h"

#include <map>

/// The level's cooking spots, and for each dish those that are neither reserved nor holding a cooked portion.
class CollectionPositionCook : public SpotCollection<PositionCook>, public PerRun<CollectionPositionCook>
{
public:
    void Clear() { *this = {}; }

    /// Every spot that is open and has its station.
    void AddFree();
    void AddFree(PositionCook* cook);
    void RemoveFree(PositionCook* cook);
    bool IsFree(const PositionCook* cook) const;
    /// Any free spot of the dish. It stays free until it is removed.
    PositionCook* GetFree(int dish) const;

    /// The first spot whose bar is running.
    PositionCook* GetRunning() const;
    /// That same spot, if it is near enough.
    PositionCook* GetRunning(Vec2 position, float radius) const;
    std::vector<PositionCook*> GetAllUnlock() const;

private:
    std::map<int, SpotCollection<PositionCook>> free;
};
