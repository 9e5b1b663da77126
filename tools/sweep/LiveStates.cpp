#include "sweep/LiveStates.h"

#include "bot/Bot.h"
#include "core/loot/Payloads.h"
#include "platform/Clock.h"
#include "playerdata/DatasaveManager.h"
#include "progression/host/MainGameScene.h"
#include "progression/rewards/UILoot.h"
#include "restaurant/actors/Worker.h"
#include "restaurant/actors/WorkerParts.h"
#include "restaurant/registries/DictionaryWorker.h"
#include "script/Driver.h"
#include "script/Screen.h"
#include "script/ScriptError.h"
#include "script/Staging.h"
#include "specials/skills/BaseSkill.h"

#include <fmt/ranges.h>

namespace
{
void CloseScreens(Driver& game)
{
    for (int tries = 0; tries < 8 && !OpenScreens().empty(); ++tries)
    {
        game.Back();
        game.Wait(0.4);
    }
}

bool IsHelperOnDuty()
{
    const HelperSave* helper = DataManager::Save->Helper();
    return helper->Helper && helper->LastTimeExistSpecial > Clock::Trusted();
}

bool IsBoosterOn()
{
    return DataManager::Save->Multiplier()->TimeBoost() > TimeSpan();
}

bool IsShopBoostOn()
{
    return std::ranges::any_of(DataManager::Save->Shop()->Boosts.Values(),
                               [](const auto& boost) { return boost->LastTime > Clock::Trusted(); });
}

bool IsSkillPlaying()
{
    return std::ranges::any_of(DictionaryWorker::S()->All(), [](const Worker* worker) {
        return worker->BaseSkill() && worker->BaseSkill()->Playing;
    });
}

/// Waits a while for something to show, as a player who looks out for it.
bool AwaitVisible(Driver& game, std::string_view selector, double seconds)
{
    for (double waited = 0; waited < seconds; waited += 0.5)
    {
        if (Screen::FindVisible(selector))
            return true;
        game.Wait(0.5);
    }
    return false;
}

/// The stand-in for a video lasts a few seconds of real time.
void WatchVideo(Driver& game)
{
    game.Wait(4);
}

/// The button offers a helper a little while after the level starts, and for a little while.
void InviteHelper(Driver& game)
{
    if (AwaitVisible(game, "btnHelper", 30) && TapIfThere(game, "btnHelper/content") &&
        TapIfThere(game, "UIHelper/objBtnIn4") && TapIfThere(game, "objInvite"))
        WatchVideo(game);
    CloseScreens(game);
}

void RunBooster(Driver& game)
{
    if (TapIfThere(game, "UIBoost/content") || TapIfThere(game, "UISpeedUp/content"))
        WatchVideo(game);
    CloseScreens(game);
}

void BuyShopBoost(Driver& game)
{
    if (TapIfThere(game, "Shop"))
        TapIfThere(game, "UIBoostItemProfit/uIButtonCurrency");
    game.Wait(1);
    CloseScreens(game);
}

/// A skill is ready once its cooldown has passed since the special came on the floor.
void AwaitSkill(Driver& game)
{
    AwaitVisible(game, "objSkill", 400);
}

/// A skill that works on the floor, rather than one that asks in a popup, so that the chest can open beside it.
void PlaySkill(Driver& game)
{
    constexpr int asking[] = {0, 1, 4, 6, 10, 11, 16};
    std::vector<Node*> skills = Screen::FindAll("objSkill");
    std::stable_partition(skills.begin(), skills.end(), [&](const Node* node) {
        const Worker* worker = node->GetInParents<Worker>();
        return worker && std::ranges::find(asking, worker->Save()->Special) == std::end(asking);
    });
    if (std::ranges::any_of(skills, [&](Node* node) { return game.TryTap(node); }))
        game.WaitUntil([] { return IsSkillPlaying() || !Screen::FindVisible("UIPlaySkill"); }, "the skill to play", 10);
}

} // namespace

bool PlaySkillNow(Driver& game)
{
    // A new game starts each skill's cooldown anew, and it outlasts the play: the skills are made ready at once.
    for (Worker* worker : DictionaryWorker::S()->All())
        if (worker->BaseSkill() && !worker->BaseSkill()->Playing && worker->Skill() && !worker->Skill()->IsActive())
            worker->Skill()->Enable();
    CloseScreens(game);
    PlaySkill(game);
    return IsSkillPlaying();
}

/// Stops while the chest's cards are coming out: some shown, some still to come.
bool HalfOpenChest(Driver& game)
{
    MainGameScene::S()->Loot->Loot(ChestData(ChestType::Golden, 1));
    game.Wait(1);
    if (!TapIfThere(game, "objButtonUnlock"))
        return false;
    Bot bot(game);
    for (int steps = 0; steps < 30; ++steps)
    {
        if (!Screen::FindAll("miniPos/UIChestReward").empty())
            return Screen::FindVisible("UIChest") != nullptr;
        bot.Step();
    }
    return false;
}

std::vector<std::string> Timed()
{
    return {"helper", "booster", "shop-boost", "skill", "chest"};
}

std::vector<std::string> Running(bool skill, bool chest)
{
    const bool running[] = {IsHelperOnDuty(), IsBoosterOn(), IsShopBoostOn(), skill, chest};
    const std::vector<std::string> names = Timed();
    std::vector<std::string> live;
    for (std::size_t i = 0; i < names.size(); ++i)
        if (running[i])
            live.push_back(names[i]);
    return live;
}

bool TapIfThere(Driver& game, std::string_view selector)
{
    const std::vector<Node*> nodes = Screen::FindAll(selector);
    if (nodes.empty() || !game.TryTap(nodes.front()))
        return false;
    game.Wait(0.6);
    return true;
}

std::vector<LiveState> LiveStates()
{
    return {{"Zone3_6", "Noel"},     {"Zone2_0", "Lotto"}, {"Zone0_5", "Jerwelry"},
            {"Zone2_6", "Universe"}, {"Moon", "Moon"},     {"Farm", "Farm"}};
}

std::pair<std::vector<std::string>, DateTime> Stage(const LiveState& state, AppSetup setup, DateTime now)
{
    Driver game(std::move(setup), now);
    game.StartEvent(state.event);
    // A side map needs a restaurant to go home to.
    if (state.IsSideMap())
        game.StartAt("Zone0_5");
    game.StartAt(state.scene);
    game.SetState("User.Currency.Diamond", 50000);
    Staging::BuyEverything(25);
    Staging::HireFullStaff();
    // No chests waiting: they would keep each variant's game busy opening them.
    Staging::GiveCollection(false);
    CloseScreens(game);

    // The slowest first: a skill's cooldown outlasts a booster.
    AwaitSkill(game);
    InviteHelper(game);
    RunBooster(game);
    BuyShopBoost(game);
    PlaySkill(game);
    const bool skill = IsSkillPlaying();
    const std::vector<std::string> live = Running(skill, HalfOpenChest(game));
    std::vector<std::string> idle;
    std::ranges::copy_if(Timed(), std::back_inserter(idle),
                         [&](const std::string& what) { return std::ranges::count(live, what) == 0; });
    if (!idle.empty())
        throw ScriptError(fmt::format("{}: no {} runs", state.Name(), fmt::join(idle, ", ")));
    return {live, game.GetClock().Trusted()};
}
