/*
 * Runs the level scene's lifetime: music and banner at the start, play-time milestones, pausing,
 * and the moves to another scene. Each move stops what is running, changes the save first, then
 * begins loading the next scene with time frozen. The loading screen receives a callback that
 * unfreezes time, sets the game mode and activates the new scene. The order matters, because the
 * scene to load is worked out from the save.
 */
#include "progression/level/MainGameManager.h"

#include "core/app/AppManager.h"
#include "core/app/DataliveManager.h"
#include "core/app/GameManager.h"
#include "core/app/MonoScene.h"
#include "core/audio/AudioManager.h"
#include "core/config/Constant.h"
#include "core/events/EventBus.h"
#include "core/loading/Transitions.h"
#include "core/loading/UILoading.h"
#include "core/widgets/UIConfirm.h"
#include "database/DatabaseManager.h"
#include "engine/markup/Binder.h"
#include "engine/time/GameTime.h"
#include "playerdata/cloud/CloudSaveManager.h"
#include "playerdata/DatasaveManager.h"
#include "playerdata/services/AdsManager.h"
#include "playerdata/services/AnalyticsManager.h"
#include "progression/host/MainGameScene.h"
#include "progression/level/StatManager.h"
#include "progression/level/UpgradeManager.h"
#include "progression/vip/VipManager.h"
#include "restaurant/floor/PositionManager.h"
#include "restaurant/staff/HumanManager.h"
#include "restaurant/street/OutSideManager.h"

namespace
{
constexpr float LoadingSeconds = 1;

/// Freezes this scene while the next one loads. The result lets that one in, in the given mode.
Callback HoldScene(const std::string& name, GameMode mode)
{
    MonoScene::S()->LoadAsync(name);
    GameTime::SetScale(0);
    // Until this callback runs the game stays at time scale 0, so whoever gets it has to call it
    // once the wait is over.
    return {GameManager::S(), [mode] {
                GameTime::SetScale(1);
                GameManager::S()->Mode = mode;
                MonoScene::S()->Active(0);
            }};
}
} // namespace

void MainGameManager::OnWake()
{
    Claim(this);
    RegisterListener(EventID::ChangeAds, {this, &MainGameManager::OnChangeAds});
}

void MainGameManager::OnStart()
{
    if (DataManager::Save->General()->Ads && AppManager::Ads)
        AppManager::Ads->ShowBanner();
    tick.RegisterTick({this, &MainGameManager::CountPlayTime});
    // A zone without an entry in the music table starts no loop here.
    if (const int zone = DataManager::Save->User()->Zone; Constant::Music.Contains(zone))
        AudioManager::S()->PlayLoop(std::to_string(Constant::Music.At(zone)));
}

void MainGameManager::OnChangeAds()
{
    // With the Ads flag still set the banner is merely hidden; once the flag is off it is
    // destroyed.
    if (DataManager::Save->General()->Ads)
        AppManager::Ads->HideBanner();
    else
        AppManager::Ads->DestroyBanner();
}

void MainGameManager::CountPlayTime()
{
    const GameConfig& config = DataManager::Live->GameConfig;
    GeneralSave* general = DataManager::Save->General();
    const double seconds = general->TimeIn().TotalSeconds();
    // The extra second lets the last milestone through before the tick ends. With Between 300 and
    // MaxBetween 4, the fourth is due after 1200 and the tick goes after 1201.
    if (seconds > static_cast<double>(config.Between * config.MaxBetween + 1))
        tick.RemoveTick();
    if (seconds > static_cast<double>(config.Between * (general->CountBetween() + 1)))
    {
        // Stores how many whole intervals have passed instead of adding one, so a long gap is
        // reported once. With Between 300 and a count of 2, 1900 seconds pass the mark of 900, the
        // count becomes 6 and the next mark is 2100.
        general->SetCountBetween(static_cast<std::uint64_t>(seconds) / config.Between);
        AppManager::Analytics->OnBetween();
    }
}

void MainGameManager::NextLevel()
{
    UserSave* user = DataManager::Save->User();
    // A successful call has already moved the record on, and a refused one leaves before anything
    // is stopped or loaded.
    if (!user->NextLevel())
        return;

    GameManager::S()->KillAll();
    DataManager::Save->Renovate();

    // Read after the record has moved, so this is the scene of the new level. Level 0 below then
    // means that a new zone was entered, which gets the map screen instead of the plain one.
    const Callback done = HoldScene(GameManager::SavedLevelScene(), GameMode::Normal);
    if (user->Level == 0)
        MainGameScene::S()->Show<UILoadingMap>(ZoneTrip{user->Zone, done});
    else
        MainGameScene::S()->Show<UILoading>()->Loading(LoadingSeconds, done, true);
    AppManager::Analytics->OnLevelUp();
    AppManager::Cloud->PostUserData();
}

void MainGameManager::Travel(GameMode mode)
{
    GameManager::S()->KillAll();
    DataManager::Save->ChangeMode();
    const Universe map = DataManager::Save->RemoteConfig()->Universe;
    const bool outward = mode == GameMode::Universe;
    // Outward, the map's enum name is also the scene name, so the two must stay equal. Building
    // the trip already starts the load and stops time, before a loading screen is shown.
    const SideMapTrip trip{outward, HoldScene(outward ? EnumName(map) : GameManager::SavedLevelScene(), mode)};
    if (map == Universe::Farm)
        MainGameScene::S()->Show<UILoadingFarm>(trip);
    else if (map == Universe::Moon)
        MainGameScene::S()->Show<UILoadingMoon>(trip);
}

void MainGameManager::ExitUniverse()
{
    UIConfirm::Ask("Title Confirm Exit Universe", "Des Confirm Exit Universe", {this, &MainGameManager::LeaveSideMap});
}

void MainGameManager::LeaveSideMap()
{
    if (FarmSave* race = DataManager::Save->Farm(); race->TimeLeaderBoard().TotalSeconds() > 0)
    {
        // The race is settled and saved while its board still has time left, and before LoadNormal
        // switches the save's mode.
        race->Calculator();
        race->Save();
    }
    LoadNormal();
}

void MainGameManager::Pause()
{
    // Only the first of several pauses stores the scale. A second one would otherwise store the 0
    // set below, and Play could bring back a frozen game in the middle of a drag.
    if (!std::exchange(paused, true))
        oldTimeScale = GameTime::Scale();
    GameTime::SetScale(0);
}

void MainGameManager::Play()
{
    paused = false;
    // The slow motion of a drag that ended meanwhile must not come back.
    GameTime::SetScale(Human->IsDragging() ? oldTimeScale : 1);
}

void MainGameManager::Bind(Binder& binder)
{
    BIND(Human);
    BIND(Position);
    BIND(Upgrade);
    BIND(Vip);
    BIND(OutSide);
    BIND(Stats);
}

REGISTER_COMPONENT(MainGameManager);
