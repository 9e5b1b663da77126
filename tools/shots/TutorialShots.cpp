#include "bot/Bot.h"
#include "core/app/DataliveManager.h"
#include "core/loot/Payloads.h"
#include "core/tutorial/Tutorial.h"
#include "playerdata/DatasaveManager.h"
#include "progression/host/MainGameScene.h"
#include "progression/rewards/UILoot.h"
#include "shots/Shots.h"

namespace
{
/// Lets the bot play a new game until that step of that tutorial shows its hand.
void PlayUntilStep(Bot& bot, int tut, int step)
{
    const TutorialSave* record = DataManager::Save->Tutorial();
    for (int steps = 0; record->CurTut != tut || record->CurStep != step; ++steps)
    {
        if (steps > 5000)
            throw std::runtime_error(fmt::format("tutorial {} never reached step {}", tut, step));
        bot.Step();
    }
}
} // namespace

// The hand of each lesson presses beside what it points at, so that its label or price stays in sight.
SHOTS(Hands)
{
    game.EnterGame();
    Bot bot(game);
    PlayUntilStep(bot, Tut::UnlockStation, 2);
    game.Snap("UITutorial-station");
    PlayUntilStep(bot, Tut::Upgrades, 1);
    game.Snap("UITutorial-upgrades");
    PlayUntilStep(bot, Tut::Renovate, 1);
    game.Snap("UITutorial-renovate");
    PlayUntilStep(bot, Tut::Renovate, 2);
    game.Snap("UIRenovate-first");

    // A full team is told to open a station first; once a merge has made room, the staff lesson begins.
    game.StartAt("Zone0_1");
    game.SetState("Tutorial.Complete", Json::Parse("[1,2,3,4,5,7,31,61,62]"));
    game.Relaunch();
    game.EnterGame();
    game.Wait(4);
    game.Tap("btnStaff");
    game.Snap("UIToast-team", 0.3);
    game.Tap("Machines/unlock");
    game.Wait(0.5);
    game.Tap("UIUnlock/imgButton");
    game.Wait(2);
    game.Drag(game.PointOf("Staff#0"), game.PointOf("Staff#1"));
    game.Snap("UITutorial-staff");

    // The merge hint says what its glide means.
    game.StartAt("Zone1_0");
    game.Wait(DataManager::Live->GameConfig.TimeShowHandMerge + 0.5);
    game.Snap("UITutorial-merge");

    game.StartAt("Zone0_2");
    Tutorial::RemoveActive(Tut::Chest);
    std::erase(DataManager::Save->Tutorial()->Complete, Tut::Chest);
    MainGameScene::S()->Loot->Loot(ChestData(ChestType::Wooden, 1));
    game.Snap("UITutorial-chest");
}

// A lesson's hand and words wait for the popup in front of what they point at.
SHOTS(Waits)
{
    // The first lesson's step comes while the opening popup is up: it points once the popup is closed.
    game.EnterGame();
    game.Wait(10);
    game.Snap("UIWelcomeMap-lesson-waits");

    // The merge hint's glide and words stay behind the settings.
    game.StartAt("Zone1_0");
    game.Tap("btnSetting");
    game.Wait(DataManager::Live->GameConfig.TimeShowHandMerge + 0.5);
    game.Snap("UISetting-merge-waits");
}
