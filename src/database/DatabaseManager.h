#pragma once

#include "core/base/MonoSingleton.h"
#include "database/CardTables.h"
#include "database/EventTables.h"
#include "database/GeneralTable.h"
#include "database/SceneTables.h"
#include "database/ShopTables.h"
#include "database/ZoneTable.h"

/// The design tables, filled once at start. The game reaches them as `DataManager::Base`.
class DatabaseManager : public MonoSingleton<DatabaseManager>
{
public:
    /// Throws a `ContentError` that names the first table, column or cell at fault.
    void Init();

    /// The shop of the point event in progress; `Jerwelry` when there is none.
    const ::PointTable* PointTable() const;
    /// The pass of the side map in rotation; `Moon` when there is none.
    const ::UniverseTable* UniverseTable() const;

    GeneralTable General;
    TitleUpgradeTable TitleUpgrade;
    ZoneTable Zone;
    ChestTable Chest;
    EquipmentTable Equipment;
    ChatTable Chat;
    VipTable Vip;
    SpecialTable Special;
    RarityTable Rarity;
    OutSideTable OutSide;
    PackageTable Package;
    GemTable Gem;
    OfferTable Offer;
    BoostTable Boost;
    SpinLottoTable SpinLotto;
    DailyLottoTable DailyLotto;
    MerchantLottoTable MerchantLotto;
    AchievementLottoTable AchievementLotto;
    RookieMissionTable RookieMission;
    RookieRewardTable RookieReward;
    HelperTable Helper;
    LeaderBoardTable LeaderBoard;
    ::PointTable Noel;
    ::PointTable Jerwelry;
    ::UniverseTable Farm;
    ::UniverseTable Moon;
};
