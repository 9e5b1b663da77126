/*
 * Lets a bot play from a new save and checks how far the tutorials get, whether they survive a
 * relaunch at each step, and whether equal setups end in equal states.
 */
#include "bot/Bot.h"
#include "engine/scene/Scene.h"
#include "playerdata/DatasaveManager.h"
#include "support/GameTest.h"

#include <set>

using NewPlayer = GameTest;

TEST_F(NewPlayer, FinishesTheFirstTutorialsAndRenovatesTwice)
{
    game.EnterGame();
    // Noted before each renovation, which would mark them as finished anyway.
    std::vector<int> finished[2];
    // Overwritten at each step, so each entry ends as the list from just before the level rose.
    // The loop stops at level 2, which keeps the index at 0 or 1.
    for (Bot bot(game); DataManager::Save->User()->Level < 2; bot.Step())
        finished[DataManager::Save->User()->Level] = DataManager::Save->Tutorial()->Complete;
    EXPECT_THAT(finished[0], testing::IsSupersetOf({1, 2, 3, 5, 31}));
    EXPECT_THAT(finished[1], testing::IsSupersetOf({4, 611, 8, 11}));
}

TEST_F(NewPlayer, CanQuitAtEveryStepOfATutorialAndStillGoOn)
{
    game.EnterGame();
    std::set<std::pair<int, int>> interrupted;
    for (std::optional<Bot> bot(std::in_place, game); Scene::S()->Name() != "Zone0_5"; bot->Step())
    {
        const TutorialSave* tutorial = DataManager::Save->Tutorial();
        // `second` is true only for a pair not met before, so each step is interrupted once and
        // the game can move on.
        if (tutorial->CurTut != 0 && interrupted.emplace(tutorial->CurTut, tutorial->CurStep).second)
        {
            game.Relaunch();
            game.EnterGame();
            // The old bot was made before the relaunch, so a new one takes over.
            bot.emplace(game);
        }
    }
    EXPECT_GE(interrupted.size(), 12);
}

TEST_F(NewPlayer, TheSameSeedGivesTheSameGame)
{
    std::set<std::string> outcomes;
    for (int run = 0; run < 2; ++run)
    {
        std::destroy_at(&game);
        // Rebuilt in place, so each run starts afresh and the fixture still has a live object to
        // destroy.
        std::construct_at(&game, DefaultSetup(), VirtualClock().Trusted());
        Bot(game).PlayFor(400);
        outcomes.insert(game.State().Dump());
    }
    // Equal dumps collapse into one entry of the set.
    EXPECT_EQ(outcomes.size(), 1);
}
