/*
 * Decides which popups a level opens at its start, which screen the back key reaches and when
 * popups give way to a tutorial. `OnStartGame` fills the queue `starts`, and `ShowStartPopup`
 * opens one entry for each call. `Show`, `ShowByClass` and `Hide` keep `backs` and `popups` in
 * step with the screens. The tick registered at the end of `OnStartGame` drives `CheckBack`, which
 * also does the hiding that was put off while a finger was down.
 */
#include "progression/host/MainGameScene.h"

#include "core/app/GameManager.h"
#include "core/config/Constant.h"
#include "core/events/Channels.h"
#include "core/events/EventBus.h"
#include "core/widgets/UIConfirm.h"
#include "core/widgets/UIToast.h"
#include "engine/draw/Canvas.h"
#include "engine/input/Input.h"
#include "engine/markup/Binder.h"
#include "engine/text/Localization.h"
#include "events/leaderboard/UIEndLeaderBoard.h"
#include "events/lotto/UIDaily.h"
#include "events/universe/UniversePopups.h"
#include "platform/Clock.h"
#include "platform/SaveStore.h"
#include "playerdata/DatasaveManager.h"
#include "progression/hud/UIButtonPackage.h"
#include "progression/hud/UIMainGame.h"
#include "progression/offline/UIOfflineReward.h"
#include "progression/renovation/UIWelcomeMap.h"
#include "progression/rewards/UIFixMain.h"
#include "progression/rewards/UILoot.h"
#include "progression/stations/UIUnlock.h"
#include "progression/stations/UIUpgrade.h"
#include "restaurant/actors/Human.h"
#include "restaurant/staff/UICondition.h"
#include "restaurant/staff/UIUnlockHuman.h"
#include "shop/chests/UIUnlockChest.h"
#include "shop/packs/UINavigation.h"

#include <fmt/format.h>
#include <utility>

void MainGameScene::OnWake()
{
    GameScene::OnWake();
    // Before anything in the level asks which event is running.
    DataManager::Save->RemoteConfig()->CheckEvent();
    RegisterListener(EventID::StartGameSuccess, {this, &MainGameScene::OnStartGame});
    RegisterListener(EventID::StartTutorial, {this, &MainGameScene::OnStartTutorial});
    Channels::S()->evtMergeHumanSuccess.AddListener({this, &MainGameScene::OnMergeHumanSuccess});
    Channels::S()->evtMergeHumanSuccessMax.AddListener({this, &MainGameScene::OnMergeHumanSuccessMax});
}

void MainGameScene::OnStartGame()
{
    if (const std::optional<OfflineEarnings> earnings = OfflineEarnings::Due())
        starts.emplace_back(this, [this, earnings] { Show<UIOfflineReward>(*earnings); });
    else
        DataManager::Save->SettleOfflineEarnings();
    // Entries open in the order they are queued, so offline earnings come before events, the
    // welcome, the chest and the package.
    QueueEventPopups();
    QueueWelcome();
    if (const std::shared_ptr<ChestData> chests = DataManager::Save->Chest()->GetReward())
        starts.emplace_back(this, [this, chests] { Show<UIUnlockChest>(*chests); });
    // `Main` is tested first, so a level without it leaves the flag set. Otherwise the flag is
    // cleared as it is read, and the package opens once.
    if (Main && std::exchange(GameManager::S()->IsShowPackage, false))
        starts.emplace_back(Main->Package.Get(), &UIButtonPackage::OnClick);
    // Must come after the other entries, since it puts its own in front of them.
    QueueKeptFiles();
    ShowStartPopup();
    tick.RegisterTick({this, &MainGameScene::CheckBack});
}

// First of all: a player who finds a new game must learn at once that the old one is not lost.
void MainGameScene::QueueKeptFiles()
{
    std::vector<std::string> damaged;
    std::string folder;
    for (const SaveStore::Kept& kept : SaveStore::S()->TakeKept())
    {
        // Each message goes to the front, so later ones overtake earlier ones. With an offline
        // reward waiting, a replaced set and then damaged records give the order damaged,
        // replaced, reward.
        if (kept.isSet)
            starts.emplace_front(this, [this, text = Translate("Save/Replaced", kept.folder)] { TellKept(text); });
        else if (kept.isJournal)
            starts.emplace_front(
                this, [this, text = Translate("Save/Unfinished", kept.name, kept.folder)] { TellKept(text); });
        else
        {
            // Damaged records are gathered, so that several of them make one box and not one each.
            damaged.push_back(kept.name);
            folder = kept.folder;
        }
    }
    if (!damaged.empty())
        starts.emplace_front(this, [this, text = Translate("Save/Damaged", fmt::format("{}", fmt::join(damaged, ", ")),
                                                           folder)] { TellKept(text); });
}

void MainGameScene::TellKept(const std::string& text)
{
    // Closing the box opens the next entry; without this callback the queue would stop here.
    UIConfirm::Tell("Save/Kept", text, {this, &MainGameScene::ShowStartPopup});
}

// A record that cannot be written, for want of room or of rights, is tried again and again; the progress since then is
// lost at a quit unless the player frees the folder. The tutorial's lock waits, as it may leave no way to the box.
void MainGameScene::CheckWrites()
{
    if (LockTutorial)
        return;
    if (const std::optional<std::string> folder = SaveStore::S()->TakeLongFailure(Clock::Trusted()))
        UIConfirm::Tell("Save/Kept", Translate("Save/Unwritten", *folder), [] {});
}

void MainGameScene::QueueEventPopups()
{
    RemoteConfigSave* remote = DataManager::Save->RemoteConfig();
    if (!remote->EnableEvent())
        return;
    if (UIDaily::IsDue())
        starts.emplace_back(this, [this] { Show<UIDaily>(); });

    FarmSave* race = DataManager::Save->Farm();
    const float complete = DataManager::Save->User()->complete;
    // With no universe running, any progress above 0 is enough to close the race. With one
    // running, the leaderboard's time must also have run out: progress 0.4 with an hour left
    // queues nothing.
    if (remote->Universe == Universe::None ? complete > 0 : complete != 0 && !race->TimeLeaderBoard().IsPositive())
    {
        race->EndLeaderboard();
        starts.emplace_back(this, [this] { Show<UIEndLeaderBoard>(); });
    }
}

void MainGameScene::QueueWelcome()
{
    if (DatasaveManager::IsOnSideMap() && DataManager::Save->Universe()->IsWellcome)
        starts.emplace_back(this, [this] { Show<UIWelcomeUniverse>(); });
    const UserSave* user = DataManager::Save->User();
    if (!DatasaveManager::IsOnSideMap() && user->FirtsMap && user->Level == 0)
        starts.emplace_back(this, [this] { Show<UIWelcomeMap>(); });
}

void MainGameScene::OnMergeHumanSuccess(Human* worker)
{
    if (DataManager::Save->Human()->CheckMerge(worker->Data()->Type, worker->Save()->Level))
        Show<UIUnlockHuman>(worker);
}

void MainGameScene::OnMergeHumanSuccessMax(const ConditionMergeHumanData& condition)
{
    Show<UICondition>(condition);
}

void MainGameScene::ShowStartPopup()
{
    if (starts.empty())
        return;
    // The callback is copied because `pop_front` destroys the original. It is removed before it
    // runs, so a call to `ShowStartPopup` from inside it takes the next entry and not the same one
    // again.
    const Callback open = starts.front();
    starts.pop_front();
    open();
}

UIView* MainGameScene::ShowByClass(const std::type_info& type, const Payload& payload)
{
    UIView* screen = GameScene::ShowByClass(type, payload);
    // A screen may close again within its own `Show`.
    if (dynamic_cast<IPopup*>(screen) && screen->IsShown())
    {
        // A popup shown again moves to the top instead of being listed twice: A, B becomes B, A
        // when A is shown.
        std::erase(popups, screen);
        popups.emplace_back(screen);
    }
    return screen;
}

void MainGameScene::Show(UIView* screen)
{
    GameScene::Show(screen);
    // Unlike a popup, a screen that is already listed keeps its place in the back order.
    if (screen->IsBack && std::find(backs.begin(), backs.end(), screen) == backs.end())
        backs.emplace_back(screen);
}

void MainGameScene::Hide(UIView* screen)
{
    GameScene::Hide(screen);
    std::erase(backs, screen);
    std::erase(popups, screen);
}

void MainGameScene::ShowFixed(UIView* screen, bool value)
{
    // `view` is the screen that hid the fixed part, and only that screen can bring it back. If A
    // hides it, a call from B to show it is ignored until A has done so.
    if (Fixed->IsActive() == value || view != (value ? screen : nullptr))
        return;
    view = value ? nullptr : screen;
    Fixed->SetActive(value);
}

void MainGameScene::SortFixed(bool value)
{
    if (Canvas* canvas = Fixed->Get<Canvas>())
        canvas->overrideSorting = value;
}

UIView* MainGameScene::TopPopup() const
{
    // The newest is at the end, so the search runs backwards, past popups that are gone or whose
    // content is not active.
    for (auto popup = popups.rbegin(); popup != popups.rend(); ++popup)
        if (*popup && (*popup)->content->IsActiveInScene())
            return *popup;
    return nullptr;
}

void MainGameScene::OnStartTutorial(int tut)
{
    if (Constant::TutorialNotHidePopup.contains(tut))
        return;
    // A press already begun on a popup is the player's: it goes through, and the popups close once the finger is up.
    if (Input::S()->IsPointerHeld())
    {
        // `CheckBack` sees this flag on the first tick without a finger down and closes the popups
        // then.
        hideAfterPress = true;
        return;
    }
    HidePopups();
}

void MainGameScene::HideForLesson(UIView* screen)
{
    // The screen may be gone by the time the finger is up, so `CheckBack` tests each entry before
    // hiding it.
    if (Input::S()->IsPointerHeld())
        hideAfterRelease.emplace_back(screen);
    else
        screen->Hide();
}

void MainGameScene::HidePopups()
{
    hideAfterPress = false;
    // Walks a copy, because hiding a popup can lead to `Hide`, which erases from `popups`.
    for (UIView* popup : std::vector(popups))
        if (popup)
            popup->Hide();
    popups.clear();
}

void MainGameScene::CheckBack()
{
    CheckWrites();
    if (!Input::S()->IsPointerHeld())
    {
        if (hideAfterPress)
            HidePopups();
        // The list is emptied before the walk, so a screen that queues another while hiding cannot
        // disturb the loop.
        for (const Ref<UIView>& screen : std::exchange(hideAfterRelease, {}))
            if (screen)
                screen->Hide();
    }
    // Only the back key is held back by the tutorial's lock; the put-off hiding above still
    // happens.
    if (LockTutorial || !Input::S()->BackWentDown())
        return;
    // Screens destroyed without a `Hide` leave empty references, which must go before the last
    // entry is used.
    std::erase(backs, nullptr);
    if (backs.empty())
        UIConfirm::AskQuit();
    else
        backs.back()->Back();
}

void MainGameScene::Bind(Binder& binder)
{
    GameScene::Bind(binder);
    BIND(Fixed);
    BIND(Toast);
    // A level's markup may leave these out, so they must be tested before use, as `OnStartGame`
    // does with `Main`.
    BIND_OPTIONAL(Main);
    BIND_OPTIONAL(Unlock);
    BIND_OPTIONAL(Upgrade);
    BIND_OPTIONAL(Fix);
    BIND_OPTIONAL(Loot);
    BIND_OPTIONAL(Navigation);
}

REGISTER_COMPONENT(MainGameScene);
