#include "database/DatabaseManager.h"
#include "engine/scene/Scene.h"
#include "platform/SaveStore.h"
#include "playerdata/DatasaveManager.h"
#include "progression/level/MainGameManager.h"
#include "script/Staging.h"
#include "support/CutFolder.h"
#include "support/GameTest.h"

namespace
{
class RenovationTest : public GameTest
{
protected:
    RenovationTest() : GameTest(WithCutFolder(DefaultSetup())) {}

    static DatasaveManager& Save() { return *DataManager::Save; }
    static double Chests() { return Save().Chest()->Rewards.At(ChestType::Wooden)->Value; }
    static bool AnyBought() { return std::ranges::count(Save().Upgrade()->Bought, true) > 0; }
    static bool AllOpenAt(int level)
    {
        const auto& stations = Save().Machine()->Dictionary;
        return !stations.IsEmpty() && std::ranges::all_of(stations.Values(), [level](const auto& station) {
            return station->IsOpen && station->Level == level;
        });
    }
};
} // namespace

// A kill after any write of a renovation: the player comes back wholly on the level left behind, as it was, or wholly
// on the next one, with the chests that the renovation brings given once.
TEST_F(RenovationTest, AMoveCutShortAnywhereIsFinishedOrNotBegunAtTheNextLaunch)
{
    game.Frames(2);
    auto& folder = static_cast<CutFolder&>(*DataFolder::S());
    const int chests = DataManager::Base->Zone.Find(0, 1)->Chest;
    ASSERT_GT(chests, 0);
    bool movedOnce = false;
    for (int cut = 0;; ++cut)
    {
        SCOPED_TRACE(cut);
        game.StartAt("Zone0_1");
        Staging::BuyEverything(2);
        Save().Upgrade()->Save();
        const double before = Chests();
        // The cut counts from here, so the writes asked for before it must be on file first.
        SaveStore::S()->Flush();
        folder.CutAfter(cut);
        MainGameManager::S()->NextLevel();
        game.Relaunch();
        const bool whole = folder.Dropped() == 0;
        folder.Heal();
        game.EnterGame();

        const UserSave& user = *Save().User();
        if (user.Level == 1)
        {
            EXPECT_FALSE(movedOnce) << "a later cut cannot undo more";
            EXPECT_TRUE(AllOpenAt(2));
            EXPECT_TRUE(AnyBought());
            EXPECT_GT(Save().Human()->CountHuman(HumanType::Staff), 0);
            EXPECT_EQ(Chests(), before);
        }
        else
        {
            movedOnce = true;
            EXPECT_EQ(std::pair(user.Zone, user.Level), std::pair(0, 2));
            EXPECT_EQ(Scene::S()->Name(), "Zone0_2");
            EXPECT_FALSE(AnyBought());
            EXPECT_FALSE(std::ranges::any_of(Save().Machine()->Dictionary.Values(),
                                             [](const auto& station) { return station->Level > 0; }));
            EXPECT_EQ(Chests(), before + chests);
        }
        if (whole || HasFailure())
            break;
    }
    EXPECT_TRUE(movedOnce);
}
