#include "bot/Bot.h"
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

    game.StartAt("Zone0_2");
    Tutorial::RemoveActive(Tut::Chest);
    std::erase(DataManager::Save->Tutorial()->Complete, Tut::Chest);
    MainGameScene::S()->Loot->Loot(ChestData(ChestType::Wooden, 1));
    game.Snap("UITutorial-chest");
}
