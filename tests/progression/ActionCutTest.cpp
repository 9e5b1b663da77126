/*
 * Cuts three player actions short after 0, 1, 2 and more writes, and checks that the next launch
 * shows each one either complete or not started. Every Action brings the game to the tap, supplies
 * the script that performs it, and describes the result as text. The test arms the CutFolder
 * between the first two steps, relaunches, heals the folder and collects the text. Rounds go on
 * until no write was dropped, so the first outcome stands for "not begun" and the last for "wholly
 * done".
 */
#include "platform/SaveStore.h"
#include "playerdata/DatasaveManager.h"
#include "progression/host/MainGameScene.h"
#include "shop/collection/EquipmentPiece.h"
#include "shop/collection/UIInforEquipment.h"
#include "support/CutFolder.h"
#include "support/GameTest.h"

namespace
{
/// A player action that pays in one record for what it takes or stamps in another.
struct Action
{
    const char* name;
    /// Brings the game to the moment before the tap.
    std::function<void(Driver&)> prepare;
    // Runs after the cut is armed, so its writes are the ones that can be lost.
    std::string script;
    /// What the player would notice of both records after a launch.
    std::function<std::string()> seen;
};

class ActionCutTest : public GameTest
{
protected:
    ActionCutTest() : GameTest(WithCutFolder(DefaultSetup())) {}

    // The cast holds because the constructor wraps the setup in a CutFolder.
    static CutFolder& Folder() { return static_cast<CutFolder&>(*DataFolder::S()); }
    static UserSave& User() { return *DataManager::Save->User(); }
};

constexpr int nightLight = 7;

const Action actions[] = {
    {"collecting offline earnings",
     [](Driver& game) {
         game.StartAt("Zone0_2");
         // Two hours away give the offline earnings that the window offers.
         game.Relaunch(2);
         game.EnterGame();
         game.Wait(0.5);
     },
     "expect visible UIOfflineReward/window\ntap btnClaim\nwait 6",
     [] {
         // Coins alone would not show whether the same earnings could be claimed again, so the
         // open offer is part of the text.
         return fmt::format("coins {} offered {}", DataManager::Save->User()->Currency[CurrencyType::Coin],
                            Screen::FindVisible("UIOfflineReward/window") != nullptr);
     }},
    {"levelling equipment up",
     [](Driver& game) {
         game.StartAt("Zone0_3");
         const EquipmentPiece piece(nightLight);
         // An earlier round may have levelled the piece up, so level, cards and diamonds are all
         // set back before each cut.
         piece.save->Level = 1;
         piece.save->Count = piece.CardsNeeded();
         DataManager::Save->Collection()->Save();
         DataManager::Save->User()->SetCurrency(CurrencyType::Diamond, 1e5);
         DataManager::Save->User()->Save();
         MainGameScene::S()->Show<UIInforEquipment>(EquipmentInfo{.id = nightLight});
         game.Wait(0.5);
     },
     "tap objBtnLevelUp\nwait 1",
     [] {
         const EquipmentPiece piece(nightLight);
         return fmt::format("diamonds {} level {} cards {}", DataManager::Save->User()->Currency[CurrencyType::Diamond],
                            piece.save->Level, piece.save->Count);
     }},
    {"claiming a pass reward",
     [](Driver& game) {
         game.StartEvent("Farm");
         game.StartAt("Zone0_2");
         DataManager::Save->User()->SetCurrency(CurrencyType::Diamond, 0);
         DataManager::Save->User()->Save();
         MissionFarmSave& mission = *DataManager::Save->Farm()->DicMission.At(0);
         // Normal marks the reward as claimed, and an earlier round may have set it.
         mission.Normal = false;
         mission.OpenMission();
         DataManager::Save->Farm()->Save();
         game.Tap("UIIconEventUniverse");
         game.Wait(0.6);
     },
     "tap objNotiNormal\nwait 4",
     [] {
         return fmt::format("diamonds {} claimed {}", DataManager::Save->User()->Currency[CurrencyType::Diamond],
                            DataManager::Save->Farm()->DicMission.At(0)->Normal);
     }},
};
} // namespace

// Killed after any write of the action, the game comes back with both the claim and the pay, or with neither.
TEST_F(ActionCutTest, AnActionCutShortAnywhereIsWhollyDoneOrNotBegun)
{
    game.Frames(2);
    for (const Action& action : actions)
    {
        SCOPED_TRACE(action.name);
        std::vector<std::string> outcomes;
        // The index of an outcome is the number of writes let through. The limit of 60 ends the
        // loop if some write is dropped every time.
        for (int cut = 0;; ++cut)
        {
            action.prepare(game);
            // Pushes out what prepare saved; otherwise those writes would use up part of the cut.
            SaveStore::S()->Flush();
            Folder().CutAfter(cut);
            Run(action.script);
            game.Relaunch();
            // Read after the relaunch, so that writes made while closing count too, and before the
            // folder is healed.
            const bool whole = Folder().Dropped() == 0;
            Folder().Heal();
            game.EnterGame();
            game.Wait(0.5);
            outcomes.push_back(action.seen());
            if (whole || cut > 60)
                break;
        }
        // A single outcome would mean that nothing was dropped even at cut 0, leaving no
        // interruption to test.
        ASSERT_GT(outcomes.size(), 1u);
        EXPECT_NE(outcomes.front(), outcomes.back()) << "the action changes what the player sees";
        for (std::size_t cut = 0; cut < outcomes.size(); ++cut)
            EXPECT_TRUE(outcomes[cut] == outcomes.front() || outcomes[cut] == outcomes.back())
                << "cut after " << cut << " writes: " << outcomes[cut] << ", not " << outcomes.front() << " nor "
                << outcomes.back();
    }
}
