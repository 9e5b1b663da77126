#pragma once

#include "core/base/TickData.h"
#include "core/types/GameMode.h"
#include "engine/scene/Component.h"

class HumanManager;
class OutSideManager;
class PositionManager;
class StatManager;
class UpgradeManager;
class VipManager;

/// Leads to the level's managers, and makes the moves from this scene to the next.
class MainGameManager : public Component, public SceneInstance<MainGameManager>
{
public:
    Ref<HumanManager> Human;
    Ref<PositionManager> Position;
    Ref<UpgradeManager> Upgrade;
    Ref<VipManager> Vip;
    Ref<OutSideManager> OutSide;
    Ref<StatManager> Stats;

    /// Renovates: on to the next level or zone, when that is open.
    void NextLevel();
    /// Only while the running event has a side map.
    void LoadUniverse() { Travel(GameMode::Universe); }
    /// Asks before it leaves the side map.
    void ExitUniverse();
    void LoadNormal() { Travel(GameMode::Normal); }

    void Pause();
    void Play();
    bool IsPaused() const { return paused; }

    void Bind(Binder& binder) override;

protected:
    void OnWake() override;
    void OnStart() override;

private:
    void OnChangeAds();
    void CountPlayTime();
    void Travel(GameMode mode);
    void LeaveSideMap();

    TickData tick{TimerType::RealtimeUpdate, 1};
    float oldTimeScale = 1;
    bool paused = false;
};
