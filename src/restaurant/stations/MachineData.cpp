/*
 * Derives a dish's price, upgrade cost and cooking time from a table row, the level reached and
 * the current stats; Init comes first, as both power formulas read through the row it stores.
 */
#include "restaurant/stations/MachineData.h"

#include "core/app/DataManager.h"
#include "database/DatabaseManager.h"
#include "restaurant/registries/DictionaryStat.h"

#include <cmath>

void MachineData::Init()
{
    entity = &DataManager::Base->Zone.Level()->Machine.At(Dish.Id);
    CookingTime = entity->Time;
    Upgrade = entity->Upgrade;
}

double MachineData::GetUpgrade() const
{
    return Upgrade * std::pow(double{entity->RateUpgrade}, Level) / DictionaryStat::S()->Get(Stat::MachineUpgrade);
}

void MachineData::UpdatePrice()
{
    // With Price 10, Profit 2, RatePrice 1.1 and Level 2, Base is 10 × 2 × 1.21 = 24.2.
    Dish.Base = entity->Price * Profit * std::pow(double{entity->RatePrice}, Level);
    Dish.Price = Dish.Base * DictionaryStat::S()->Get(Stat::FoodProfit);
}

float MachineData::GetCookingTime() const
{
    const DictionaryStat* stats = DictionaryStat::S();
    return CookingTime / stats->Get(Stat::CookingTime) / stats->Get(Stat::MachineSpeed);
}
