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

SHOTS(SideColumns)
{
    // The side columns at their longest, with the helper's offer up, over a drive-through and over the farm.
    for (const char* scene : {"Zone0_4", "Farm"})
    {
        game.StartAt(scene);
        Staging::BuyEverything(1000);
        Staging::HireFullStaff();
        game.Wait(40);
        Staging::OfferHelper();
        game.Snap(fmt::format("{}-helper", scene), 2);
    }
}
