/*
 * Fills the design tables in one pass at start and picks the table that matches the event in the
 * player's remote config. The first table at fault throws out of `Init`, and those after it stay
 * unfilled.
 */
#include "database/DatabaseManager.h"

#include "core/app/DataManager.h"
#include "database/Schema.h"
#include "playerdata/DatasaveManager.h"

void DatabaseManager::Init()
{
    for (IDataTable* table : std::initializer_list<IDataTable*>{
             &General,    &TitleUpgrade,     &Zone,       &Chest,         &Equipment,     &Chat,         &Vip,
             &Special,    &Rarity,           &OutSide,    &Package,       &Gem,           &Offer,        &Boost,
             &SpinLotto,  &AchievementLotto, &DailyLotto, &MerchantLotto, &RookieMission, &RookieReward, &Helper,
             &LeaderBoard})
        table->GetDatabase();
    // These four share two table types whose plain `GetDatabase` only empties them, so each needs
    // the load that names its rows.
    Noel.GetDatabaseNoel();
    Jerwelry.GetDatabaseJerwelry();
    Farm.GetDatabaseFarm();
    Moon.GetDatabaseMoon();

    // Screens read these two later; a fault in them should stop the start, not a game in progress.
    DB_Language::CountEntities();
    DB_RandomName::CountEntities();
}

const PointTable* DatabaseManager::PointTable() const
{
    // Chosen anew at each call, so a pointer kept across a config change may be to the other
    // event's table.
    return DataManager::Save->RemoteConfig()->Point == Point::Noel ? &Noel : &Jerwelry;
}

const UniverseTable* DatabaseManager::UniverseTable() const
{
    return DataManager::Save->RemoteConfig()->Universe == Universe::Farm ? &Farm : &Moon;
}
