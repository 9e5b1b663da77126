#include "monkey/Monkey.h"

#include "core/math/Helper.h"
#include "engine/draw/Camera.h"
#include "engine/scene/Scene.h"
#include "engine/time/GameTime.h"
#include "playerdata/DatasaveManager.h"
#include "progression/host/MainGameScene.h"
#include "restaurant/actors/Worker.h"
#include "restaurant/registries/DictionaryWorker.h"
#include "script/Driver.h"
#include "script/Screen.h"
#include "script/ScriptError.h"

#include <cmath>

namespace
{
/// A pause that outlasts this many actions is one that the player cannot end.
constexpr int longestPause = 400;

Vec2 Anywhere()
{
    return referenceScreen * Vec2{Random::Value(), Random::Value()};
}

void TapAControl(Driver& game)
{
    std::vector<Vec2> points;
    for (const Node* node : Screen::FindAll("Button"))
        if (const std::optional<Vec2> point = Screen::TapPoint(node))
            points.push_back(*point);
    game.Tap(points.empty() ? Anywhere() : Helper::RandomValue(points));
}

void CarryAWorker(Driver& game)
{
    const std::vector<Worker*> workers = DictionaryWorker::S()->All();
    const auto someone = [&] { return Screen::Centre(Helper::RandomValue(workers)->GetNode()); };
    if (!workers.empty())
        game.Drag(someone(), Random::Value() < 0.5f ? someone() : Anywhere(), 0.3);
}

void Act(Driver& game)
{
    const int roll = Random::Range(0, 1000);
    if (game.HasQuit() || roll < 2)
    {
        game.Relaunch(Random::Value() < 0.5f ? 0 : Random::Range(0, 100));
        game.EnterGame();
    }
    else if (roll < 550)
        TapAControl(game);
    else if (roll < 750)
        game.Tap(Anywhere());
    else if (roll < 800)
        game.Drag(Anywhere(), Anywhere(), 0.2);
    else if (roll < 850 && MainGameScene::S())
        CarryAWorker(game);
    else if (roll < 920)
        game.Back();
    else
        game.Wait(Random::Range(0.0f, 3.0f));
    game.Frames(Random::Range(1, 12));
}

void CheckBalances()
{
    // A balance that was never set reads as -1.
    for (const auto& [type, amount] : DataManager::Save->User()->Currency)
        if (std::isnan(amount) || (amount < 0 && amount != -1))
            throw ScriptError(fmt::format("the {} balance is {}", EnumName(type), amount));
}
} // namespace

void RunMonkey(Driver& game, int actions)
{
    int lastRunning = 0;
    for (int action = 1; action <= actions; ++action)
    {
        Act(game);
        CheckBalances();
        if (GameTime::Scale() > 0)
            lastRunning = action;
        if (action - lastRunning > longestPause)
        {
            game.Shot("stuck.png");
            throw ScriptError(fmt::format("time has stood still since action {}: see stuck.png", lastRunning));
        }
    }
    fmt::print("{} actions, ending in {}\n", actions, Scene::S()->Name());
}
