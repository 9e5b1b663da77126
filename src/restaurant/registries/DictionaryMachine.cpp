/*
 * Applies boosts to the stations' data, adds up figures over the open ones, and answers level
 * checks for progress and tutorials. Boosts and level checks do not ask whether a station is open;
 * the sums do.
 */
#include "restaurant/registries/DictionaryMachine.h"

#include "core/app/DataliveManager.h"
#include "database/ZoneTable.h"
#include "playerdata/DatasaveManager.h"
#include "restaurant/stations/Machines.h"

namespace
{
constexpr int shopTutorial = 101;
constexpr int boosterTutorial = 5;
/// The station whose level starts the shop's tutorial.
constexpr int shopTutorialDish = 1;

// Gives 0 when no station is open. The callback gets the station's data by reference, so it may
// update it before reading.
template <class Amount>
double SumOverOpen(const DictionaryMachine& stations, Amount amount)
{
    double sum = 0;
    for (const auto& [dish, station] : stations)
        if (station->IsOpen())
            sum += amount(*station->Data());
    return sum;
}
} // namespace

void DictionaryMachine::Set()
{
    for (Machines* station : Values())
        station->Set();
}

void DictionaryMachine::Profit(float value)
{
    for (int dish : Keys())
        Profit(dish, value);
}

void DictionaryMachine::Profit(int id, float value)
{
    if (Machines* station = Get(id))
        station->Data()->IncreaseProfit(value);
}

void DictionaryMachine::CookingTime(int id, float value)
{
    if (Machines* station = Get(id))
        station->Data()->DecreaseCookingTime(value);
}

void DictionaryMachine::Upgrade(int id, float value)
{
    if (Machines* station = Get(id))
        station->Data()->DecreaseUpgrade(value);
}

double DictionaryMachine::AllCurrency()
{
    return SumOverOpen(*this, [](MachineData& station) {
        // The price is a stored value, so it is refreshed before it is read; this is why the
        // method is not const.
        station.UpdatePrice();
        return station.Dish.Price;
    });
}

double DictionaryMachine::AllCurrencyUpgrade() const
{
    return SumOverOpen(*this, [](const MachineData& station) { return station.GetUpgrade(); });
}

double DictionaryMachine::OfflinePrice() const
{
    return SumOverOpen(*this, [](const MachineData& station) { return station.entity->Offline; });
}

bool DictionaryMachine::CheckAllLevelMax() const
{
    // True as well when there are no stations at all.
    return std::ranges::all_of(Values(), [](Machines* station) { return station->IsMaxLevel(); });
}

bool DictionaryMachine::CheckAllMachine(int level) const
{
    // Stored levels start at 0, so asking for level 25 passes from a stored 24.
    return std::ranges::all_of(Values(), [&](Machines* station) { return station->Data()->Level >= level - 1; });
}

bool DictionaryMachine::CheckTutShop() const
{
    Machines* station = Get(shopTutorialDish);
    // The station is tested before its level is read, as the lookup may give null.
    return !DataManager::Save->Tutorial()->IsComplete(shopTutorial) && station &&
           station->Data()->Level >= DataManager::Live->GameConfig.TutorialShop;
}

bool DictionaryMachine::CheckTutBooster() const
{
    const int level = DataManager::Live->GameConfig.TutorialBooster;
    // One station at the level is enough, and here the stored level is compared as it is.
    return !DataManager::Save->Tutorial()->IsComplete(boosterTutorial) &&
           std::ranges::any_of(Values(), [&](Machines* station) { return station->Data()->Level >= level; });
}
