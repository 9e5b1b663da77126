/*
 * Starts the data and then the services, looks for a cloud save, and clears running work before a
 * level is loaded. The cloud check is a chain of callbacks: a login if the player has none, then
 * the version, then the user data. An empty version or an empty snapshot ends the chain and hides
 * the waiting screen. A snapshot with readable records goes into the save, and Active then loads
 * the saved level.
 */
#include "core/app/GameManager.h"

#include "core/app/AppManager.h"
#include "core/app/DataManager.h"
#include "core/app/MonoScene.h"
#include "core/base/TimerManager.h"
#include "core/events/Observer.h"
#include "core/loading/UIWaitting.h"
#include "core/tutorial/TutorialManager.h"
#include "engine/Engine.h"
#include "engine/markup/Binder.h"
#include "engine/scene/Scene.h"
#include "engine/time/GameTime.h"
#include "engine/time/Tween.h"
#include "platform/Log.h"
#include "playerdata/cloud/CloudSaveManager.h"
#include "playerdata/cloud/LoginManager.h"
#include "playerdata/DatasaveManager.h"

namespace
{
// The main loop divides a second by this: 1'000'000 / 120 gives frames of 8333 microseconds.
constexpr int frameRate = 120;
constexpr int packOfferTutorial = 101;
} // namespace

void GameManager::Bind(Binder& binder)
{
    BIND_OPTIONAL(Waitting);
    BIND(isCloud);
}
REGISTER_COMPONENT(GameManager);

void GameManager::OnWake()
{
    Claim(this);
    Engine::S()->keepScreenAwake = true;
    Engine::S()->targetFrameRate = frameRate;
    Scene::S()->KeepAcrossScenes(GetNode());
}

void GameManager::OnStart()
{
    // The data comes first, because the lines below read the save.
    DataManager::S()->Init();
    AppManager::S()->Init();
    IsShowPackage = std::ranges::count(DataManager::Save->Tutorial()->Complete, packOfferTutorial) > 0;
    if (!isCloud)
        return;

    // Both listeners are in place before the first request goes out, so even an immediate answer
    // is heard.
    AppManager::Cloud->OnGetVersionCloud.AddListener({this, &GameManager::OnGetVersionHandle});
    AppManager::Cloud->OnGetUserDataCloud.AddListener({this, &GameManager::OnGetUserDataCloud});
    if (DataManager::Save->User()->Logged())
    {
        GetVersion();
        return;
    }
    // This stays for the run, so that a sign-in from any screen leads to a new check.
    AppManager::Login->OnLogin.AddListener({this, &GameManager::OnLoginHandler});
    AppManager::Login->Login();
}

void GameManager::OnDestroy()
{
    KillAll();
}

void GameManager::KillAll()
{
    Log::Info("Kill All");
    // The tokens in the air end with their tweens.
    if (DataManager::Save)
        DataManager::Save->User()->SettlePromises();
    // Existing is used here instead of S, because this also runs from OnDestroy, where tidying up
    // must not create a manager.
    if (TimerManager* timer = TimerManager::Existing())
        timer->Clear();
    if (Observer* bus = Observer::Existing())
        bus->ClearAllListener();
    if (TutorialManager* tutorials = TutorialManager::Existing())
        tutorials->Clear();
    StopAllRoutines();
    Tween::KillAll();
}

void GameManager::Active()
{
    KillAll();
    MonoScene::S()->Load(SavedLevelScene());
}

std::string GameManager::SavedLevelScene()
{
    const UserSave* user = DataManager::Save->User();
    // Zone 2 and level 5 give "Zone2_5".
    return fmt::format("Zone{}_{}", user->Zone, user->Level);
}

void GameManager::OnLoginHandler(const LoginData* data)
{
    // Kept as a copy, because it is needed only when the user data arrives, in a later callback. A
    // null login clears the one kept before.
    login = data ? std::optional(*data) : std::nullopt;
    GetVersion();
}

void GameManager::GetVersion()
{
    // The request goes out either way; the waiting screen appears only if a cloud is configured.
    SetWaiting(CloudSaveManager::IsConfigured());
    AppManager::Cloud->GetVersion();
}

void GameManager::OnGetVersionHandle(const VersionCloud* version)
{
    SetWaiting(version != nullptr);
    if (version)
        AppManager::Cloud->GetUserData();
}

void GameManager::OnGetUserDataCloud(const UserDataCloud* snapshot)
{
    // Hidden before the checks, so that no early return leaves the waiting screen up.
    SetWaiting(false);
    if (!snapshot)
        return;
    if (!DatasaveManager::HasRecords(*snapshot))
    {
        Log::Warning("the cloud copy holds no record that can be read; the save stays as it is");
        return;
    }

    // The answer may find the player anywhere: on a side map, dragging a worker, or behind a loading screen.
    Mode = GameMode::Normal;
    GameTime::SetScale(1);
    // A release that is still counting down then finds no held scene to activate over the restored
    // level.
    MonoScene::S()->DropHeldLoad();

    // The level is loaded again on both paths; a false result skips only the tutorial and login
    // steps.
    if (!DataManager::Save->OverwriteCurrentUserData(*snapshot))
        return Active();
    TutorialManager::S()->ClearActive();
    // Set only if a sign-in during this run delivered data; a player who was already logged in has
    // none here.
    if (login)
        AppManager::Login->SetDataLogin(&*login);
    Active();
}

void GameManager::SetWaiting(bool waiting)
{
    // The waiting screen is optional in the markup, so it may be absent.
    if (!Waitting)
        return;
    if (waiting)
        Waitting->Show(UIWaitting::untilHidden);
    else
        Waitting->Hide();
}
