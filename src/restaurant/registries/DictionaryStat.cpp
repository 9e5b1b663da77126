/*
 * Holds the current value of each stat and announces changes. Equipment bonuses are looked up by
 * level and then added or multiplied in, depending on the stat.
 */
#include "restaurant/registries/DictionaryStat.h"

#include "core/config/Constant.h"
#include "core/events/EventBus.h"
#include "database/DatabaseManager.h"
#include "playerdata/DatasaveManager.h"

namespace
{
StatData BonusOf(int equipment)
{
    const EquipmentEntity& row = DataManager::Base->Equipment.Dictionary.At(equipment);
    const int level = DataManager::Save->Collection()->Equipment.At(equipment)->Level;
    if (level < 0 || row.Config.empty())
        return {};
    // Levels past the end use the last entry: with five entries, level 7 reads the fifth.
    return {row.Stat, level < std::ssize(row.Config) ? row.Config[level] : row.Config.back()};
}
} // namespace

void DictionaryStat::Reset()
{
    Clear();
    for (Stat stat : EnumValues<Stat>())
        Add(stat, Constant::RateStat.contains(stat) ? 0 : 1);
}

void DictionaryStat::AddStat(Stat stat, float value)
{
    if (value != StatData::NoBonus)
        Change(stat, Constant::MulStat.contains(stat) ? Get(stat) * value : Get(stat) + value);
}

void DictionaryStat::RemoveStat(Stat stat, float value)
{
    // Undoes AddStat given the same value: 1 times 1.5 is 1.5, and dividing by 1.5 restores 1.
    if (value != StatData::NoBonus)
        Change(stat, Constant::MulStat.contains(stat) ? Get(stat) / value : Get(stat) - value);
}

void DictionaryStat::Equip(int id)
{
    AddStat(BonusOf(id));
}

void DictionaryStat::UnEquip(int id)
{
    // The bonus is read afresh, so it cancels Equip only if the item's level is unchanged since.
    RemoveStat(BonusOf(id));
}

void DictionaryStat::Change(Stat stat, float value)
{
    data[stat] = value;
    PostEvent(EventID::ChangeStat, stat);
}
