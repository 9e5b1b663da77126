#pragma once

#include "progression/level/MainGameManager.h"
#include "restaurant/actors/MoveHuman.h"
#include "restaurant/actors/Worker.h"
#include "restaurant/registries/DictionaryWorker.h"
#include "restaurant/staff/HumanManager.h"
#include "support/GameTest.h"

/// A real level, and ways to get hold of the people on it.
class ActorTest : public GameTest
{
protected:
    static constexpr const char* staffLevel = "Zone0_1";
    static constexpr const char* chefLevel = "Zone0_2";
    static constexpr const char* carLevel = "Zone0_4";

    void Start(std::string_view scene)
    {
        game.StartAt(scene);
        game.Frames(3);
    }

    static HumanManager* Humans() { return MainGameManager::S()->Human; }

    /// A worker whom the dispatcher leaves alone.
    static Worker* Bystander(HumanType type = HumanType::Staff)
    {
        Worker* worker = Humans()->SpawnWorker(type);
        worker->SetWorkStatus(WorkerStatus::None);
        worker->Move()->WakeUp();
        return worker;
    }

    /// The first actor of the registry that comes to pass the test.
    template <class Registry, class Test>
    auto* Await(Test test, double limitSeconds = 90)
    {
        game.WaitUntil([&] { return Registry::S()->First(test) != nullptr; }, "such an actor", limitSeconds);
        return Registry::S()->First(test);
    }
};
