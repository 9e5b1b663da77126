#include "script/Levels.h"
#include "script/Staging.h"
#include "shots/Shots.h"

SHOTS(Levels)
{
    game.StartAt("Zone0_0");
    game.Snap("Zone0_0-new", 4);
    for (const LevelScene& level : LevelScenes())
    {
        game.StartAt(level.name);
        Staging::BuyEverything(1000);
        Staging::HireFullStaff();
        game.Snap(level.name, 47);
    }
}
