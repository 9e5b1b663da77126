/*
 * Pictures the staff of one fully upgraded floor. The level is never restarted, so the waits add
 * up and each picture builds on the state that the ones before it left.
 */
#include "engine/text/Localization.h"
#include "restaurant/actors/ChatHuman.h"
#include "restaurant/actors/Worker.h"
#include "restaurant/actors/WorkerParts.h"
#include "restaurant/registries/DictionaryStat.h"
#include "restaurant/registries/DictionaryWorker.h"
#include "script/Screen.h"
#include "script/Staging.h"
#include "shots/Shots.h"

SHOTS(Actors)
{
    game.StartAt("Zone0_2");
    game.Wait(1);
    Staging::BuyEverything(1);
    Staging::HireFullStaff();
    game.Snap("ActorsNapping", 4);
    // Comes on top of the 4 before it, so about 18 after the hiring.
    game.Snap("ActorsAtWork", 14);
    // A plate that keeps to the waiter's hand, and what a guest has paid, rising.
    for (const auto& [behaviour, name] : {std::pair{"LockPositionObject", "Carrying"}, {"MoveForwardObject", "Paid"}})
    {
        // The moment depends on how play goes, so it is awaited and not timed.
        game.WaitUntil([&] { return Screen::FindVisible(behaviour) != nullptr; }, name, 60);
        game.Snap(name, 0.3);
    }

    DictionaryStat::S()->AddStat(Stat::SpeedUp, 2);
    DictionaryWorker::S()->Get(0)->Level()->Up();
    DictionaryWorker::S()->Get(1)->Chat()->SetChat(Translate(ChatHuman::Term(ChatType::Cooking, 4)));
    game.Snap("ActorsBoosted", 0.35);
}
