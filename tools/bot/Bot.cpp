/*
 * Plays the game by touch: each step looks at the state, does at most one thing and waits a
 * moment. A tutorial's hand comes first, then open screens, and only when neither has cut in do
 * gifts, renovation, staff and purchases get their turn. Every step in play also watches for
 * progress, and a long stretch without any ends in a ScriptError. Waiting lets the game run on, so
 * the code asks again whether something has cut in before it relies on a popup. PlayLevels drives
 * one bot from scene to scene and reports each level that it leaves.
 */
#include "bot/Bot.h"

#include "bot/Purchases.h"
#include "core/math/Helper.h"
#include "core/tutorial/UITutorial.h"
#include "engine/draw/Camera.h"
#include "engine/scene/Scene.h"
#include "engine/time/GameTime.h"
#include "engine/ui/Button.h"
#include "playerdata/DatasaveManager.h"
#include "progression/host/MainGameScene.h"
#include "progression/renovation/UIRenovate.h"
#include "restaurant/actors/Worker.h"
#include "restaurant/registries/DictionaryMachine.h"
#include "restaurant/registries/DictionaryWorker.h"
#include "restaurant/staff/TouchHuman.h"
#include "restaurant/staff/UIBuy.h"
#include "restaurant/stations/Machines.h"
#include "script/Driver.h"
#include "script/Screen.h"
#include "script/ScriptError.h"

namespace
{
/// How long a person takes to see what a touch did.
constexpr double glance = 0.4;
// Seconds, here 900, that the scene and the prices on offer may stay the same before the bot gives
// up.
constexpr double patience = 15 * 60;
/// A purchase is still worth making when it pays back within this many times the best one's time.
constexpr double tolerance = 1.5;

using Vorn::Tutorial::UITutorial;

// The hand hangs from the thing that it points at, so its parent is the target. Null when there is
// no overlay or no visible hand. Needs the main scene to exist.
Node* HandTarget()
{
    const UITutorial* overlay = MainGameScene::S()->Find<UITutorial>();
    return overlay && overlay->Hand() && overlay->Hand()->IsActiveAndEnabled() ? overlay->Hand()->GetNode()->Parent()
                                                                               : nullptr;
}

/// The best purchase that can be paid for now, unless a much better one is worth saving for.
std::optional<Purchase> Choose()
{
    // The list is sorted by payback, so the first match is the best one affordable. With a best
    // payback of 1000, an affordable purchase at 1400 is made, but one at 1600 is not, and the bot
    // saves instead.
    const std::vector<Purchase> purchases = RankPurchases();
    for (const Purchase& purchase : purchases)
        if (purchase.IsAffordable() && purchase.Payback() <= purchases.front().Payback() * tolerance)
            return purchase;
    return std::nullopt;
}

int OpenStationCount()
{
    return static_cast<int>(std::ranges::count_if(DictionaryMachine::S()->Values(), &Machines::IsOpen));
}

// Only plain workers are merged; one with a Special is left alone.
bool IsPlain(const Worker* worker)
{
    return worker->Save()->Special == HumanSave::NoSpecial;
}

// With no next level or zone left, the check that elsewhere sends the bot to the renovate button
// means that the last level is finished.
bool IsCampaignOver()
{
    const UserSave* user = DataManager::Save->User();
    return MainGameScene::S() && !user->IsNextLevel() && !user->IsNextZone() && UIRenovate::CheckRenovate();
}
} // namespace

std::vector<UIView*> OpenScreens()
{
    std::vector<UIView*> screens;
    // Each screen goes in front of those found before it, so children A, B, C come out as C, B, A.
    for (const Node* node : MainGameScene::S()->GetNode()->Find("posPopup")->Children())
        if (UIView* view = node->Get<UIView>(); view && node->IsActive() && view->IsShown() && !node->Get<UITutorial>())
            screens.insert(screens.begin(), view);
    return screens;
}

void Bot::PlayFor(double seconds)
{
    // The clock is read only between steps, so the last step may run past the end.
    for (const double end = GameTime::RealNow() + seconds; GameTime::RealNow() < end;)
        Step();
}

void Bot::Step()
{
    if (!MainGameScene::S())
        return game.EnterGame();
    WatchProgress();
    // The chain stops at the first action that succeeds, so its order is the order of priority.
    // IsInterrupted is asked only after the hand and the screens had nothing to do.
    const bool acted =
        FollowHand() || DismissScreen() ||
        (!IsInterrupted() && (TapAny("GiftBox") || Renovate() || TendStaff() || TapAny("GoldPrb") || Buy()));
    game.Wait(acted ? glance : 1);
}

void Bot::WatchProgress()
{
    const double now = GameTime::RealNow();
    const std::vector<Purchase> purchases = RankPurchases();
    std::string progress = Scene::S()->Name();
    for (const Purchase& purchase : purchases)
        progress += fmt::format(" {}", purchase.cost);
    // The text holds the scene's name and each cost in order of rank, so a new level, a purchase
    // or a changed offer all count as progress. The first call differs from the empty text and so
    // takes both clocks off zero.
    if (std::exchange(lastProgress, progress) != progress)
    {
        lastAffordableAt = lastProgressAt = now;
        fruitlessMerge.clear();
    }

    // A renovation that is ready ends a drought as well. If something was last affordable at 100
    // and the time is 130, the drought stands at 30 seconds.
    if (std::ranges::any_of(purchases, &Purchase::IsAffordable) || UIRenovate::CheckRenovate())
        lastAffordableAt = now;
    longestDrought = std::max(longestDrought, now - lastAffordableAt);

    if (now - lastProgressAt > patience)
    {
        game.Shot("stuck.png");
        const TutorialSave* tutorial = DataManager::Save->Tutorial();
        throw ScriptError(fmt::format("stuck in {} at tutorial {} step {}{}: see stuck.png", Scene::S()->Name(),
                                      tutorial->CurTut, tutorial->CurStep, fruitlessMerge));
    }
}

bool Bot::IsInterrupted()
{
    // The order matters: the first test guards the other two, which use the scene. A missing scene
    // counts as an interruption, so callers stop touching things.
    return !MainGameScene::S() || MainGameScene::S()->LockTutorial || HandTarget();
}

bool Bot::FollowHand()
{
    const Ref<Node> target = HandTarget();
    if (!target)
        return false;
    // The hand may hang from a marker beside the control that it means.
    for (Ref<Node> node = target; node && node->Parent(); node = node->Parent())
    {
        if (const std::optional<Vec2> point = Screen::TapPoint(node))
        {
            game.Tap(*point);
            return true;
        }
        // Only the target, its parent and its grandparent are tried, and the root of the tree
        // never is.
        if (node != target && node != target->Parent())
            break;
    }
    // With a screen open this gives up, which hands the step to DismissScreen.
    return OpenScreens().empty() && game.TryTap(target);
}

bool Bot::DismissScreen()
{
    for (const UIView* screen : OpenScreens())
    {
        std::vector<Vec2> controls;
        std::optional<Vec2> close;
        for (const Button* button : screen->content->GetAllInChildren<Button>())
            if (const std::optional<Vec2> point = Screen::TapPoint(button->GetNode()))
            {
                controls.push_back(*point);
                close = !close && button->GetNode()->id == "btnClose" ? point : close;
            }
        // A screen without a reachable button is passed over for the one behind it. This also
        // keeps the remainder below from dividing by zero.
        if (controls.empty())
            continue;
        if (close)
            game.Tap(*close);
        else if (screen->IsBack && !MainGameScene::S()->LockTutorial && ++dismissals % 2 == 0)
            game.Back();
        else
            game.Tap(controls[dismissals++ / 2 % controls.size()]);
        return true;
    }
    return false;
}

bool Bot::Renovate()
{
    // TapAny stands last because it acts: the button is touched only when the other conditions
    // hold.
    if (DatasaveManager::IsOnSideMap() || !UIRenovate::CheckRenovate() || !TapAny("btnRenovate"))
        return false;
    game.Wait(glance);
    TapAny("UIRenovate/imgUnlock");
    return true;
}

bool Bot::Buy()
{
    const std::optional<Purchase> purchase = Choose();
    if (!purchase)
        return false;
    if (purchase->station)
        Invest(purchase->station);
    else if (TapAny("btnUpgrades"))
    {
        game.Wait(glance);
        if (!IsInterrupted())
            TapAny("UIUpgradeItem/imgBuy");
    }
    return true;
}

// Opens the station's popup, then presses its button. A station that is still closed gets one
// press to unlock it; an open one is held on to for level after level.
void Bot::Invest(Ref<Machines> station)
{
    const bool open = station->IsOpen();
    if (!game.TryTap(station->GetNode()->Find(open ? "icon" : "unlock")) &&
        !game.TryTap(station->GetNode()->Find("PosMachine")))
        return;
    game.Wait(glance);

    const std::string popup = open ? "UIUpgrade" : "UIUnlock";
    const std::vector<Node*> buttons = Screen::FindAll(popup + "/imgButton");
    const std::optional<Vec2> button = buttons.empty() ? std::nullopt : Screen::TapPoint(buttons.front());
    if (button && !IsInterrupted())
        game.HoldWhile(*button, [&] {
            // Choose runs anew while the button is held, so the hold ends as soon as another
            // purchase is the better one or the money runs out. For a closed station the condition
            // is false from the start.
            const std::optional<Purchase> next =
                open && !IsInterrupted() && OpenScreens().empty() ? Choose() : std::nullopt;
            return next && next->station == station && Screen::TapPoint(buttons.front());
        });
    // Goes back only while the popup's button is still there and nothing has cut in.
    if (!IsInterrupted() && !Screen::FindAll(popup + "/imgButton").empty())
        game.Back();
}

bool Bot::TendStaff()
{
    const std::vector<Node*> buttons = Screen::FindAll("UIBuy");
    if (buttons.empty() || buttons.front()->Get<UIBuy>()->Stock() == 0 || !Screen::TapPoint(buttons.front()))
        return false;
    const HumansSave* roster = DataManager::Save->Human();
    // While any kind has a free slot, opening a box is enough and no merge is tried.
    for (const HumanType kind : {HumanType::Waiter, HumanType::Chef, HumanType::Staff})
        if (!roster->CheckFull(kind))
            return TapAny("UIBuy");

    // Every slot is taken, and a box is ready to fill the one that a merge frees.
    const std::vector<Worker*> workers = DictionaryWorker::S()->All();
    for (Worker* worker : workers)
        for (Worker* partner : workers)
        {
            const int level = worker->Save()->Level;
            // After a refusal at level 3 with 5 stations open, workers of level 3 and above are
            // left alone until that count changes. The initial -1 matches no count.
            const bool capped = refusedMerge.second == OpenStationCount() && level >= refusedMerge.first;
            if (worker != partner && IsPlain(worker) && IsPlain(partner) && !capped &&
                worker->Data()->Type == partner->Data()->Type && level == partner->Save()->Level &&
                Merge(worker, partner))
                return true;
        }
    return false;
}

bool Bot::Merge(Ref<Worker> worker, Ref<Worker> partner)
{
    const UserSave* user = DataManager::Save->User();
    const std::optional<Vec2> grip = Screen::TapPoint(worker->GetNode());
    // Both workers must be within reach, and nothing is merged on the very first level.
    if (!grip || !Screen::TapPoint(partner->GetNode()) || (user->Zone == 0 && user->Level == 0))
        return false;
    // One that stands almost on the other cannot be slid far enough onto it to be carried at all: that is a tap, and
    // the pair waits until they have walked apart.
    const Vec2 goal = Screen::Centre(partner->GetNode());
    const float slide = Helper::SqrMagnitude(Camera::ScreenToWorld(*grip), Camera::ScreenToWorld(goal));
    if (slide <= TouchHuman::dragStartSqrDistance)
        return false;

    // Read before the drag, since the worker may be gone after it.
    const int level = worker->Save()->Level;
    const int staff = DictionaryWorker::S()->Count();
    // The partner keeps walking, so the goal is worked out afresh each time. If the partner
    // vanishes, the goal falls back to the grip.
    game.Drag(*grip, [&] { return partner ? Screen::Centre(partner->GetNode()) : *grip; });
    const bool refused = !Screen::FindAll("UICondition/content").empty();
    if (refused)
        refusedMerge = {level, OpenStationCount()};
    // A drop that the game swallows is tried again and again until the patience runs out; this tells why.
    const bool merged = DictionaryWorker::S()->Count() < staff;
    fruitlessMerge = merged || refused ? ""
                                       : fmt::format("; dragging a worker onto its like {:.0f} px away came to nothing",
                                                     Distance(*grip, goal));
    // True even when nothing merged: the drag used up this step.
    return true;
}

bool Bot::TapAny(std::string_view selector)
{
    const std::vector<Node*> nodes = Screen::FindAll(selector);
    for (const Node* node : nodes)
        if (const std::optional<Vec2> point = Screen::TapPoint(node))
        {
            game.Tap(*point);
            return true;
        }
    // When no match has a tap point, the first one still gets a TryTap, unless it belongs to the
    // UI layer.
    return !nodes.empty() && nodes.front()->layer != uiLayer && game.TryTap(nodes.front());
}

void PlayLevels(Driver& game, std::string_view scene, const LevelDone& done)
{
    game.EnterGame();
    // Checked before play begins, so that a misspelt name fails at once and not after the whole
    // campaign.
    if (!scene.empty() && !Scene::Exists(scene))
        throw ScriptError(fmt::format("there is no scene {}", scene));

    for (Bot bot(game); Scene::S()->Name() != scene;)
    {
        if (IsCampaignOver())
            break;
        const std::string level = Scene::S()->Name();
        const double began = GameTime::RealNow();
        // The level also ends with the campaign, when no further scene would come. `done`
        // therefore hears of the last level too.
        while (Scene::S()->Name() == level && !IsCampaignOver())
            bot.Step();
        if (done)
            done(level, (GameTime::RealNow() - began) / 60, bot);
    }
    if (!scene.empty() && Scene::S()->Name() != scene)
        throw ScriptError(fmt::format("the campaign ended without reaching {}", scene));
}

void PlayUntil(Driver& game, std::string_view scene, bool showWaits)
{
    PlayLevels(game, scene, [&](std::string_view level, double minutes, Bot& bot) {
        // Taking the drought resets it, so each level shows its own longest wait.
        fmt::print("{} {:.1f}{}\n", level, minutes,
                   showWaits ? fmt::format(" longest wait {:.0f} s", bot.TakeLongestDrought()) : "");
        // Shows each level at once, even when the output goes to a pipe or a file.
        std::fflush(stdout);
    });
    fmt::print("checksum {:016x}\n", game.Checksum());
}
