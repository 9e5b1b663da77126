/*
 * Checks the registries that hold a level's stats, stations and staff. Most tests change a saved
 * record or a bonus and then ask the registry for a total or for the next free worker. Saved
 * records and live objects are read side by side, since a change such as recruiting has to reach
 * both.
 */
#include "database/DatabaseManager.h"
#include "playerdata/DatasaveManager.h"
#include "restaurant/actors/Chef.h"
#include "restaurant/actors/Waiter.h"
#include "restaurant/registries/DictionaryMachine.h"
#include "restaurant/registries/DictionaryStat.h"
#include "restaurant/registries/DictionaryWorker.h"
#include "restaurant/stations/Machines.h"
#include "script/Staging.h"
#include "support/GameTest.h"

using testing::ElementsAre;

namespace
{
class Registries : public GameTest
{
protected:
    Registries() { game.StartAt("Zone0_2"); }

    static std::vector<Chef*> HireChefs(int count)
    {
        // The slots are set before hiring, so that there is room for that many chefs.
        DataManager::Save->Human()->SetSlot(HumanType::Chef, count);
        Staging::HireFullStaff();
        return DictionaryChef::S()->All();
    }
};
} // namespace

TEST_F(Registries, StatsAddUpOrMultiplyAndComeBack)
{
    DictionaryStat* stats = DictionaryStat::S();
    // plain is the value without bonuses and twice the value after adding the bonus two times.
    // Worker speed adds up, 1 + 0.5 + 0.5 = 2, while food profit multiplies, 1.5 * 1.5 = 2.25.
    // NoBonus leaves the stat at 1.
    const struct
    {
        StatData bonus;
        float plain;
        float twice;
    } cases[] = {{{Stat::TipChance, 0.1f}, 0, 0.2f},
                 {{Stat::WorkerSpeed, 0.5f}, 1, 2},
                 {{Stat::FoodProfit, 1.5f}, 1, 2.25f},
                 {{Stat::SpeedUp, StatData::NoBonus}, 1, 1}};
    for (const auto& [bonus, plain, twice] : cases)
    {
        stats->AddStat(bonus);
        stats->AddStat(bonus);
        EXPECT_FLOAT_EQ(stats->Get(bonus.Stat), twice) << EnumName(bonus.Stat);
        stats->RemoveStat(bonus);
        stats->RemoveStat(bonus);
        EXPECT_FLOAT_EQ(stats->Get(bonus.Stat), plain) << EnumName(bonus.Stat);
    }
}

TEST_F(Registries, EquipmentBeyondItsTableGivesItsLastBonus)
{
    DictionaryStat* stats = DictionaryStat::S();
    const auto& [id, row] = *DataManager::Base->Equipment.Dictionary.begin();
    // Read before Equip(), as this is the value that has to come back.
    const float plain = stats->Get(row.Stat);
    DataManager::Save->Collection()->Equipment.At(id)->Level = 999;
    stats->Equip(id);
    // Level 999 lies beyond the table. Taking away the last entry restores the plain value only if
    // Equip() had added exactly that entry.
    stats->RemoveStat(row.Stat, row.Config.back());
    EXPECT_FLOAT_EQ(stats->Get(row.Stat), plain);
}

TEST_F(Registries, IncomeCountsOpenStationsWhileRenovationCountsAll)
{
    DictionaryMachine* stations = DictionaryMachine::S();
    EXPECT_EQ(stations->AllCurrency() + stations->AllCurrencyUpgrade() + stations->OfflinePrice(), 0);

    const auto& [dish, row] = *DataManager::Base->Zone.Level()->Machine.begin();
    stations->Get(dish)->Unlock(false);
    // The general factor and the one for this dish multiply to 6. No station has the id -5, so the
    // last call must be ignored without touching the others.
    stations->Profit(2);
    stations->Profit(dish, 3);
    stations->Profit(-5, 7);
    EXPECT_DOUBLE_EQ(stations->AllCurrency(), row.Price * 6);
    EXPECT_DOUBLE_EQ(stations->OfflinePrice(), row.Offline);

    Staging::BuyEverything(4);
    // Four rounds of buying meet a threshold of 5 but not 6, and fall short of the maximum.
    EXPECT_FALSE(stations->CheckAllLevelMax());
    EXPECT_TRUE(stations->CheckAllMachine(5));
    EXPECT_FALSE(stations->CheckAllMachine(6));
    Staging::BuyEverything(1000);
    EXPECT_TRUE(stations->CheckAllLevelMax());
}

TEST_F(Registries, ASpecialIsSentFirstAndAWorkerInHandNever)
{
    const std::vector<Chef*> chefs = HireChefs(3);
    DictionaryChef* registry = DictionaryChef::S();
    EXPECT_EQ(registry->GetFree(), chefs[0]);
    // The last chef is made special, so its place in the list cannot be the reason for being
    // picked.
    chefs[2]->Save()->ApplySpecial(1);
    EXPECT_EQ(registry->GetFree(), chefs[2]);
    EXPECT_THAT(registry->GetNormal(), ElementsAre(chefs[0], chefs[1]));
    EXPECT_EQ(DictionaryWorker::S()->GetEvolution(1), chefs[2]);

    // One chef is held and another has no work status, which leaves the middle one.
    chefs[2]->Stop();
    chefs[0]->SetWorkStatus(WorkerStatus::None);
    EXPECT_EQ(registry->GetFree(), chefs[1]);
}

TEST_F(Registries, RecruitingRaisesOneKindAndLowersNobody)
{
    const std::vector<Chef*> chefs = HireChefs(3);
    // This chef is already above the level about to be recruited and must keep its 4. The later
    // call with 1 must not undo the 2 either.
    chefs[1]->SetLevel(4);
    DictionaryWorker::S()->Recruit(HumanType::Chef, 2);
    DictionaryWorker::S()->Recruit(HumanType::Chef, 1);

    EXPECT_EQ(DataManager::Save->Human()->Level.Get(HumanType::Chef), 2);
    EXPECT_THAT((std::array{chefs[0]->Save()->Level, chefs[1]->Save()->Level}), ElementsAre(2, 4));
    EXPECT_EQ(DictionaryWaiter::S()->Get(0)->Save()->Level, 0);
    // Chefs 0 and 2 now share level 2, and the one at 4 between them is passed over.
    EXPECT_EQ(DictionaryChef::S()->FindSameLevel(), std::pair(chefs[0], chefs[2]));
}
