/*
 * Pictures one station from unlocking to its last upgrade, then every kind of appliance side by
 * side. The first scene drives the real buttons with taps and holds, so each picture depends on
 * the upgrades made before it. The second builds its own sheet of machines and starts clips on
 * their skeletons directly.
 */
#include "core/resources/ResourceManager.h"
#include "core/types/DishType.h"
#include "engine/skeleton/Skeleton.h"
#include "restaurant/stations/Machine.h"
#include "script/Screen.h"
#include "shots/Shots.h"

SHOTS(Stations)
{
    game.StartAt("Zone0_1");
    game.Tap("Machines/unlock");
    game.Snap("UIUnlock");
    game.Tap("UIUnlock/imgButton");
    game.Snap("StationUnlocked", 0.35);

    // About half of the largest double: a huge balance that is still finite.
    game.SetState("User.Currency.Coin", 9e307);
    game.Tap("Machines/icon");
    game.Snap("UIUpgrade");
    // The station lights up at each level, and jolts at every stretch of a long hold.
    game.Tap("UIUpgrade/imgButton");
    game.Snap("StationLevelledUp", 0.04);
    const Node* station = Screen::FindVisible("Machines/VibrateObject");
    // Holds the button just until the station first turns away from exactly 0, so the picture
    // catches the jolt.
    game.HoldWhile(game.PointOf("UIUpgrade/imgButton"), [&] { return station->Rotation() == 0; });
    game.Snap("StationSpree", 0.1);
    game.Hold(game.PointOf("UIUpgrade/imgButton"), 1.3);
    game.Snap("UIUpgradeMilestone", 0.3);
    game.Hold(game.PointOf("UIUpgrade/imgButton"), 4);
    game.Snap("UIUpgradeMax", 0.3);
}

SHOTS(Appliances)
{
    constexpr int columns = 7;
    game.StartAt("Zone0_0");
    Node* sheet = NodeTemplate::Parse(R"(<SortingGroup order="900"><Image color="mist" size="40"/></SortingGroup>)")
                      .Instantiate();

    std::vector<Skeleton*> rigs;
    for (DishType dish : EnumValues<DishType>())
    {
        // Read before the rig is added, so it counts from 0: place 9 is column 2 of row 1, at x
        // -1.5 and y 5.82.
        const int place = static_cast<int>(rigs.size());
        Machine* machine = ResourceManager::S()->LoadMachine(static_cast<int>(dish)).Instantiate(sheet);
        const int row = place / columns;
        machine->SetPosition({(place % columns - 3) * 1.5f, 7.7f - static_cast<float>(row) * 1.88f});
        rigs.push_back(machine->GetNode()->GetInChildren<Skeleton>());
    }
    // Rigs name their clips differently, so each plays those of the list that it has, looped.
    const auto play = [&](std::initializer_list<const char*> clips) {
        for (Skeleton* rig : rigs)
            for (const char* clip : clips)
                if (rig->HasClip(clip))
                    rig->Play(clip, true);
    };
    play({"Idle", "0_Idle"});
    game.Snap("AppliancesIdle");
    play({"Atk", "0_Atk", "Idle_Special"});
    game.Snap("AppliancesAtWork", 0.4);
}
