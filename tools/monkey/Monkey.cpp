#include "monkey/Monkey.h"

#include "core/math/Helper.h"
#include "engine/draw/Camera.h"
#include "engine/draw/DrawList.h"
#include "engine/input/Input.h"
#include "engine/scene/Scene.h"
#include "engine/time/GameTime.h"
#include "playerdata/DatasaveManager.h"
#include "progression/host/MainGameScene.h"
#include "progression/level/MainGameManager.h"
#include "restaurant/actors/Worker.h"
#include "restaurant/registries/DictionaryWorker.h"
#include "restaurant/staff/GiftBox.h"
#include "restaurant/staff/HumanManager.h"
#include "script/Driver.h"
#include "script/Screen.h"
#include "script/ScriptError.h"

#include <cmath>
#include <set>

namespace
{
/// A pause, or a screen on which no touch reaches a control, may last a while; this many actions, it cannot.
constexpr int longestStuck = 400;
/// The floor and the roster part while a worker is hired or merged, or a scene changes; never for longer.
constexpr int longestMismatch = 30;
/// A drag ends with its finger, give or take a frame.
constexpr int longestLostDrag = 2;

/// A state that play may pass through but must leave. It fails once it has held for more than `limit` actions.
class Watch
{
public:
    Watch(std::string_view what, int limit) : what(what), limit(limit) {}

    void Observe(int action, bool holds, std::string_view detail = {})
    {
        if (!holds)
            since = -1;
        else if (since < 0)
            since = action;
        else if (action - since > limit)
            throw ScriptError(fmt::format("{} since action {}{}{}", what, since, detail.empty() ? "" : ": ", detail));
    }

private:
    std::string_view what;
    int limit;
    int since = -1;
};

/// What the monkey sees before it acts: a point for each control that a tap reaches.
std::vector<Vec2> Look()
{
    const std::vector<DrawItem> items = DrawList::Build();
    std::vector<Vec2> controls;
    for (const Node* node : Screen::Controls())
        if (const std::optional<Vec2> point = Screen::TapPoint(node, items))
            controls.push_back(*point);
    return controls;
}

Vec2 Anywhere()
{
    return referenceScreen * Vec2{Random::Value(), Random::Value()};
}

void CarryAWorker(Driver& game)
{
    const std::vector<Worker*> workers = DictionaryWorker::S()->All();
    const auto someone = [&] { return Screen::Centre(Helper::RandomValue(workers)->GetNode()); };
    if (!workers.empty())
        game.Drag(someone(), Random::Value() < 0.5f ? someone() : Anywhere(), 0.3);
}

void Act(Driver& game, const std::vector<Vec2>& controls)
{
    const auto aControl = [&] { return controls.empty() ? Anywhere() : Helper::RandomValue(controls); };
    const int roll = Random::Range(0, 1000);
    if (game.HasQuit() || roll < 2)
    {
        game.Relaunch(Random::Value() < 0.5f ? 0 : Random::Range(0, 100));
        game.EnterGame();
    }
    else if (roll < 500)
        game.Tap(aControl());
    else if (roll < 550)
        // Some buttons act again and again while they are held.
        game.Hold(aControl(), Random::Range(0.3f, 3.0f));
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
    const UserSave* user = DataManager::Save->User();
    const auto check = [](std::string_view name, double amount) {
        if (!std::isfinite(amount) || (amount < 0 && amount != UserSave::Ungranted))
            throw ScriptError(fmt::format("the {} balance is {}", name, amount));
    };
    for (const auto& [type, amount] : user->Currency)
        check(EnumName(type), amount);
    for (const auto& [type, amount] : user->Keys)
        check(EnumName(type), amount);
}

/// How the workers and gift boxes on the floor differ from those in the mode's roster; empty when they agree.
std::string RosterMismatch()
{
    const MainGameManager* level = MainGameManager::S();
    if (!level || !level->Human || !DataManager::Save)
        return {};
    const HumansSave* roster = DataManager::Save->Human();
    const std::vector<Ref<GiftBox>> boxes = Scene::S()->World()->GetAllInChildren<GiftBox>();

    std::vector<std::string> differences;
    for (const HumanType kind : {HumanType::Waiter, HumanType::Chef, HumanType::Staff})
    {
        std::set<std::string> saved;
        if (const HumansSave::Roster* workers = roster->Dictionary.Find(kind))
            for (const auto& [identity, worker] : *workers)
                saved.insert(identity);
        std::set<std::string> onFloor;
        for (const auto& [identity, worker] : *DictionaryWorker::S())
            if (worker && worker->IsActiveAndEnabled() && worker->Data()->Type == kind)
                onFloor.insert(identity);
        const auto wrapped = std::ranges::count_if(boxes, [&](const Ref<GiftBox>& box) { return box->Type() == kind; });

        if (saved != onFloor)
            differences.push_back(
                fmt::format("{} {} saved, {} on the floor", saved.size(), EnumName(kind), onFloor.size()));
        if (wrapped != roster->GiftBox.Get(kind))
            differences.push_back(
                fmt::format("{} {} boxes saved, {} on the floor", roster->GiftBox.Get(kind), EnumName(kind), wrapped));
    }
    return fmt::format("{}", fmt::join(differences, "; "));
}

/// Each of these ends play for good, though it may rightly hold for a moment.
struct Watches
{
    Watch frozen{"time has stood still", longestStuck};
    Watch slowed{"time has run slow without a drag", longestLostDrag};
    Watch deaf{"no touch has reached a control", longestStuck};
    Watch lostDrag{"a worker has been carried without a finger", longestLostDrag};
    Watch roster{"the staff on the floor have not matched the roster", longestMismatch};

    void Observe(int action, const std::vector<Vec2>& controls)
    {
        CheckBalances();
        const bool fingerUp = !Input::S()->IsPointerHeld();
        const HumanManager* staff = MainGameManager::S() ? MainGameManager::S()->Human.Get() : nullptr;
        frozen.Observe(action, GameTime::Scale() == 0);
        slowed.Observe(action, GameTime::Scale() > 0 && GameTime::Scale() < 1 && fingerUp);
        deaf.Observe(action, controls.empty());
        lostDrag.Observe(action, fingerUp && ((staff && staff->IsDragging()) || Input::S()->Selected()));
        const std::string mismatch = RosterMismatch();
        roster.Observe(action, !mismatch.empty(), mismatch);
    }
};
} // namespace

void RunMonkey(Driver& game, int actions)
{
    Watches watches;
    std::vector<Vec2> controls = Look();
    int action = 1;
    try
    {
        for (; action <= actions; ++action)
        {
            Act(game, controls);
            controls = Look();
            watches.Observe(action, controls);
            // A long run shows how far it got, should it die.
            if (action % 1000 == 0)
            {
                fmt::print("{} actions\n", action);
                std::fflush(stdout);
            }
        }
    }
    catch (const ScriptError& error)
    {
        game.Shot("stuck.png");
        throw ScriptError(fmt::format("action {}: {}; see stuck.png", action, error.what()));
    }
    fmt::print("{} actions, ending in {}, checksum {:016x}\n", actions, Scene::S()->Name(), game.Checksum());
}
