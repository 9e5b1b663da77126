/*
 * Keeps references to spots in the order they were added. Lookups, and the duplicate check in Add,
 * scan the list from the front, so their cost grows with its length.
 */
#pragma once

#include "engine/base/Ref.h"

#include <algorithm>
#include <vector>

/// An ordered list of spots in which none stands twice.
template <class Spot>
class SpotCollection
{
public:
    int Count() const { return static_cast<int>(spots.size()); }
    bool IsEmpty() const { return spots.empty(); }
    bool Contains(const Spot* spot) const { return std::ranges::find(spots, spot, &Ref<Spot>::Get) != spots.end(); }
    const std::vector<Ref<Spot>>& List() const { return spots; }
    auto begin() const { return spots.begin(); }
    auto end() const { return spots.end(); }

    // The test receives a plain pointer, and the earliest match wins; the result is null when
    // nothing matches.
    template <class Test>
    Spot* Find(Test test) const
    {
        const auto found = std::ranges::find_if(spots, test, &Ref<Spot>::Get);
        return found == spots.end() ? nullptr : found->Get();
    }

    void Add(Spot* spot)
    {
        if (!Contains(spot))
            spots.emplace_back(spot);
    }
    // Keeps the order of the rest, and does nothing if the spot is absent.
    void Remove(const Spot* spot) { std::erase(spots, spot); }
    void Clear() { spots.clear(); }

private:
    std::vector<Ref<Spot>> spots;
};
