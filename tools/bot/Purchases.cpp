/*
 * Lists what the level's money can buy and guesses how much each purchase would raise the income.
 * The sum of the open stations' prices stands for the income, and each gain is a share of it. The
 * list is sorted by payback, which weighs the cost against the gain.
 */
#include "bot/Purchases.h"

#include "core/base/Utils.h"
#include "core/math/Helper.h"
#include "core/tutorial/Tutorial.h"
#include "database/DatabaseManager.h"
#include "playerdata/DatasaveManager.h"
#include "restaurant/registries/DictionaryMachine.h"
#include "restaurant/stations/Machines.h"

namespace
{
/// Staff, seats and quicker cooking raise the number of portions by about this much.
constexpr double capacityGain = 0.25;

// A Price of 10, a RatePrice of 2, level 3 and a Profit of 1.5 give 10 * 8 * 1.5 = 120.
double PriceOf(Machines* station)
{
    return station->Entity()->Price * std::pow(station->Entity()->RatePrice, station->Data()->Level) *
           station->Data()->Profit;
}

/// A milestone about doubles the profit, so each level on the way gets its share of that.
double LevelGain(Machines* station)
{
    const std::vector<int>& milestones = station->Entity()->Milestone;
    // The milestones must ascend. With 10 and 25, level 7 is 3 away and adds 0.5 / 3, about 0.17;
    // level 10 already looks to 25.
    const auto next = std::ranges::upper_bound(milestones, station->Data()->Level);
    const int distance = next == milestones.end() ? 1 : *next - station->Data()->Level;
    return station->Entity()->RatePrice - 1 + 0.5 / distance;
}

double UpgradeGain(const UpgradeEntity& upgrade, double income)
{
    if (upgrade.Type == UpgradeType::AllProfit)
        return upgrade.Value - 1;
    if (upgrade.Type != UpgradeType::Profit)
        return capacityGain;
    // Value 2 for a station that earns 30 of 120 gives 0.25. A closed station gives 0, which the
    // floor lifts to 0.125, so Payback never divides by zero here.
    Machines* station = DictionaryMachine::S()->Get(upgrade.DescValue());
    // Even a useless one stands in front of the rest of the list.
    return std::max(station->IsOpen() ? (upgrade.Value - 1) * PriceOf(station) / income : 0, capacityGain / 2);
}
} // namespace

bool Purchase::IsAffordable() const
{
    return Helper::Compare(DataManager::Save->User()->Currency.Get(Utils::LevelCurrency()), cost);
}

std::vector<Purchase> RankPurchases()
{
    const std::vector<Ref<Machines>> stations = DictionaryMachine::S()->Values();
    double income = 0;
    for (Machines* station : stations)
        income += station->IsOpen() ? PriceOf(station) : 0;

    std::vector<Purchase> purchases;
    for (Machines* station : stations)
    {
        if (station->IsOpen() && !station->IsMaxLevel())
            purchases.push_back({station, station->NextCost(), LevelGain(station) * PriceOf(station) / income});
        else if (!station->IsOpen() && station->EnableOpen())
            purchases.push_back(
                {station, station->NextCost(), income > 0 ? capacityGain + PriceOf(station) / income : 1});
    }
    // The gain is a share of the income, so without an open station there is nothing to measure
    // the upgrade against.
    if (const int first = DataManager::Save->Upgrade()->First;
        first >= 0 && income > 0 && Tutorial::IsComplete(Tut::Upgrades))
    {
        const UpgradeEntity& upgrade = DataManager::Base->Zone.Level()->Upgrade.at(first);
        purchases.push_back({nullptr, upgrade.Price, UpgradeGain(upgrade, income)});
    }
    // A cost of 100 with gain 0.25 pays back at 500 and goes before a cost of 40 with gain 0.05,
    // at 840. Ties keep their order.
    std::ranges::stable_sort(purchases, {}, &Purchase::Payback);
    return purchases;
}
