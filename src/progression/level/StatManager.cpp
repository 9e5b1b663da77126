/*
 * Rebuilds the shared DictionaryStat from the save when the level wakes: owned equipment, then
 * shop bonuses, then the stars of owned specials. After that it listens for events and channels
 * and applies each change as it comes. Additions and removals go through AddStat and RemoveStat,
 * except equipment, which goes straight to the table. A timed change starts a routine that later
 * makes the opposite change.
 */
#include "progression/level/StatManager.h"

#include "core/app/DataliveManager.h"
#include "core/app/DataManager.h"
#include "core/config/Constant.h"
#include "core/events/Channels.h"
#include "core/events/EventBus.h"
#include "database/DatabaseManager.h"
#include "engine/markup/Binder.h"
#include "playerdata/DatasaveManager.h"
#include "restaurant/registries/DictionaryStat.h"

namespace
{
/// What the special's stars from index `from` up to `to` add to the price of every dish.
std::vector<StatData> StarBonuses(int special, int from, int to)
{
    // The range is half open and cut to the list: from 2 to 3 gives only stars[2], and a start of
    // -1 counts as 0. Stars with another skill add nothing here.
    const std::vector<StarEntity>& stars = DataManager::Base->Special.Dictionary.At(special).Star;
    std::vector<StatData> bonuses;
    for (int i = std::max(from, 0); i < to && i < std::ssize(stars); ++i)
        if (stars[i].Skill.Skill == Skill::FoodProfit)
            bonuses.push_back({Stat::FoodProfit, stars[i].Skill.Value});
    return bonuses;
}
} // namespace

void StatManager::OnWake()
{
    DictionaryStat* stats = DictionaryStat::S();
    // Everything below adds to the table, so whatever it still held would be counted twice.
    stats->Reset();
    for (const auto& [id, equipment] : DataManager::Save->Collection()->Equipment)
        if (equipment->IsOwned())
            stats->Equip(id);
    AddShopBonuses();
    for (const auto& [id, card] : DataManager::Save->Special()->Dictionary)
        if (card->IsOwned())
            AddStars(id, 0, card->Star);
    Listen();
    // Comes last because Capital is only complete once the bonuses above are in.
    DataManager::Save->User()->Init(stats->Get(Stat::Capital));
}

void StatManager::AddShopBonuses()
{
    const ShopSave* shop = DataManager::Save->Shop();
    // Each purchase adds its own bonus, so a count of 3 adds AllProfit three times.
    for (int i = 0; i < shop->CountAllProfit; ++i)
        AddStat({Stat::FoodProfit, DataManager::Live->GameConfig.AllProfit});

    const auto& rows = DataManager::Base->Boost.List;
    // The key is the boost's row in the database list; rows past its end and boosts that have run
    // out are skipped. One with 90 seconds left is added now and removed 90 seconds later.
    for (const auto& [row, boost] : shop->Boosts)
        if (const double left = Clock::Until(boost->LastTime).TotalSeconds(); left > 0 && row < std::ssize(rows))
            AddStat({Stat::FoodProfit, static_cast<float>(rows[row].Value)}, left);
}

void StatManager::Listen()
{
    DictionaryStat* stats = DictionaryStat::S();
    RegisterListener(EventID::EquipStat, {this, [stats](int id) { stats->Equip(id); }});
    RegisterListener(EventID::UnEquipStat, {this, [stats](int id) { stats->UnEquip(id); }});
    // Changes that arrive by event carry no duration, so they last until an opposite event undoes
    // them.
    RegisterListener(EventID::AddStat, {this, [this](StatData data) { AddStat(data); }});
    RegisterListener(EventID::RemoveStat, {this, [this](StatData data) { RemoveStat(data); }});
    RegisterListener(EventID::UpStarSpecial, {this, &StatManager::OnUpStarSpecial});
    Channels::S()->evtHelper.AddListener({this, &StatManager::OnHelper});
    Channels::S()->evtUnHelper.AddListener({this, &StatManager::OnUnHelper});
}

void StatManager::AddStars(int special, int from, int to)
{
    for (const StatData& bonus : StarBonuses(special, from, to))
        AddStat(bonus);
}

void StatManager::OnUpStarSpecial(int special)
{
    // Expects the record to hold the new star already, and one event for each star. Reaching star
    // 3 adds the range from 2 to 3, which is stars[2], as the earlier ones are in the table.
    const int stars = DataManager::Save->Special()->Dictionary.At(special)->Star;
    Log::Info("{} Up Star: {}", special, stars);
    AddStars(special, stars - 1, stars);
}

void StatManager::OnHelper(const HelperData& helper)
{
    AddStars(helper.Special, 0, helper.Star);
}

void StatManager::OnUnHelper(const HelperData& helper)
{
    // Walks the same range as OnHelper, so the helper must leave with the star count it came with
    // for the sums to cancel out.
    for (const StatData& bonus : StarBonuses(helper.Special, 0, helper.Star))
        RemoveStat(bonus);
}

void StatManager::AddStat(const StatData& data, double seconds)
{
    DictionaryStat::S()->AddStat(data);
    // Runs on real time, so a boost keeps running out while the game is paused at scale 0.
    if (seconds != Forever)
        StartRoutine(this, After(seconds, &StatManager::RemoveStat, data), Segment::RealtimeUpdate);
}

void StatManager::RemoveStat(const StatData& data, double seconds)
{
    DictionaryStat::S()->RemoveStat(data);
    if (seconds != Forever)
        StartRoutine(this, After(seconds, &StatManager::AddStat, data), Segment::RealtimeUpdate);
}

// The bonus is taken by value because the coroutine outlives the call; a reference could dangle by
// the time the wait ends.
Routine StatManager::After(double seconds, void (StatManager::*change)(const StatData&, double), StatData data)
{
    // The opposite change is made with Forever. Passing the duration on would schedule yet another
    // reversal, and the bonus would switch on and off without end.
    co_await Seconds(seconds);
    (this->*change)(data, Forever);
}

REGISTER_COMPONENT(StatManager);
