/*
 * Sets up a race with known standings, then pictures the board, a prize and the closing screen.
 */
#include "events/leaderboard/UILeaderBoard.h"
#include "playerdata/DatasaveManager.h"
#include "progression/host/MainGameScene.h"
#include "shots/Shots.h"

SHOTS(LeaderBoard)
{
    game.StartEvent("Farm");
    game.StartAt("Zone0_2");
    FarmSave* race = DataManager::Save->Farm();
    race->Update();
    game.SkipTime(TimeSpan::FromDays(1.3));
    // Spreads the runners evenly in falling order: 100, 90.63, 81.26 and so on.
    for (size_t runner = 0; runner < race->Users.size(); ++runner)
        race->Users[runner]->SetComplete(100 - 9.37f * static_cast<float>(runner));
    DataManager::Save->User()->SetComplete(100);

    MainGameScene::S()->Show<UILeaderBoard>();
    game.Snap("UILeaderBoard");
    game.Tap("UILeaderBoard/gift");
    game.Snap("UILeaderBoard-prize");
    game.Back();
    // Skips exactly the time that the race has left, which brings on its end.
    game.SkipTime(race->TimeLeaderBoard());
    game.Snap("UIEndLeaderBoard", 2);
}
