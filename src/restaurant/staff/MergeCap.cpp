/*
 * Sorts a level's stations by the merge level each one grants, then raises the cap through the
 * unbroken run of open ones.
 */
#include "restaurant/staff/MergeCap.h"

#include "database/ZoneTable.h"

#include <algorithm>

MergeCap::MergeCap(const LevelEntity& level)
{
    for (const auto& [dish, row] : level.Machine)
        machines.push_back({dish, row.Merge});
    std::ranges::stable_sort(machines, {}, &Station::merge);
    max = machines.at(0).merge - 1;
}

void MergeCap::Open(int dish)
{
    for (Station& station : machines)
        station.open |= station.dish == dish;
    // With merges 3, 5 and 8 the cap starts at 2; opening 3 and 8 gives 3, and opening 5 then
    // gives 8.
    for (auto station = machines.begin(); station != machines.end() && station->open; ++station)
        max = station->merge;
}

int MergeCap::NextToOpen() const
{
    const auto closed = std::ranges::find(machines, false, &Station::open);
    return closed == machines.end() ? ConditionMergeHumanData::AllOpen : closed->dish;
}
