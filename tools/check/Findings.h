#pragma once

#include "core/app/DataliveManager.h"
#include "database/DatabaseManager.h"

#include <algorithm>
#include <cmath>
#include <numeric>

/// Collects broken table rules, each under the subject that was named last.
class Findings
{
public:
    template <class... Args>
    void About(fmt::format_string<Args...> text, Args&&... args)
    {
        subject = fmt::format(text, std::forward<Args>(args)...);
    }

    /// Gives `holds` back, for the rules that build on this one.
    template <class... Args>
    bool Require(bool holds, fmt::format_string<Args...> rule, Args&&... args)
    {
        if (!holds)
            lines.push_back(subject + ": " + fmt::format(rule, std::forward<Args>(args)...));
        return holds;
    }

    /// Draws never rescale their weights.
    void RequireChances(const std::vector<float>& weights, std::string_view what)
    {
        const bool addUp = std::abs(std::accumulate(weights.begin(), weights.end(), -1.0)) < 1e-4;
        Require(addUp && std::ranges::all_of(weights, [](float weight) { return weight >= 0; }),
                "{} must add up to 1, none below 0", what);
    }

    const DatabaseManager& tables = *DataManager::Base;
    const GameConfig& config = DataManager::Live->GameConfig;
    std::vector<std::string> lines;

private:
    std::string subject;
};

template <class T>
bool RisesAboveZero(const std::vector<T>& list)
{
    return !list.empty() && list.front() > 0 && std::ranges::adjacent_find(list, std::greater_equal()) == list.end();
}

template <class T>
bool AllAtLeast(const std::vector<T>& list, double least)
{
    return std::ranges::all_of(list, [&](T value) { return value >= least; });
}

/// Whether the keys run from `first` without a gap.
template <class Value>
bool CountsFrom(const OrderedMap<int, Value>& map, int first)
{
    return std::ranges::all_of(map.Keys(), [&](int key) { return key >= first && key < first + map.Count(); });
}

void CheckLevelTables(Findings& findings);
void CheckCardTables(Findings& findings);
void CheckRewardTables(Findings& findings);
