#pragma once

#include "core/base/SODictionary.h"
#include "core/types/Stat.h"

/// A bonus to one stat.
struct StatData
{
    static constexpr float NoBonus = -1;

    ::Stat Stat = ::Stat::None;
    float Value = NoBonus;
};

/// The current value of every global stat. Each change is posted as `EventID::ChangeStat`.
class DictionaryStat : public SODictionary<Stat, float>, public PerRun<DictionaryStat>
{
public:
    DictionaryStat() { Reset(); }

    /// Drops every bonus, silently: the chances are 0 again and the other stats 1.
    void Reset();

    void AddStat(Stat stat, float value);
    void RemoveStat(Stat stat, float value);
    void AddStat(const StatData& bonus) { AddStat(bonus.Stat, bonus.Value); }
    void RemoveStat(const StatData& bonus) { RemoveStat(bonus.Stat, bonus.Value); }

    /// The bonus of an owned piece of equipment, at its present level.
    void Equip(int id);
    void UnEquip(int id);

private:
    void Change(Stat stat, float value);
};
