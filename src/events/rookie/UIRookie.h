#pragma once

#include "core/base/TickData.h"
#include "core/screens/UIView.h"

class ProgressBar;
class RecyclingList;
class Text;
class UIRewardRookie;
struct RookieMissionEntity;

/// The tab of one of the rookie event's days.
class UITabRookie : public Component
{
public:
    void Set(int day);
    void Active(int shownDay);
    void Bind(Binder& binder) override;

private:
    bool IsLocked() const;
    void OnClick();

    std::vector<Ref<Text>> txtNumber;
    Ref<Node> objActive;
    Ref<Node> objNormal;
    Ref<Node> objLock;
    int index = 0;
};

/// A new player's week of missions, whose points fill a bar of gifts.
class UIRookie : public UIView, public IPopup
{
public:
    void Show(const Payload& payload = {}) override;
    void Hide() override;
    /// Shows that day's missions.
    void Active(int day, bool onlyIfChanged);

    int Day() const { return active; }
    /// The shown day's missions: finished, then unfinished, then claimed.
    const std::vector<const RookieMissionEntity*>& Data() const { return data; }
    Node* PosPoint() const { return posPoint; }

    void Bind(Binder& binder) override;

private:
    void Tick();
    void OnReceived();
    void SetReward();
    void Sorting();

    int active = -1;
    Ref<Node> posPoint;
    Ref<Text> txtPoint;
    Ref<ProgressBar> progress;
    Ref<RecyclingList> dsv;
    std::vector<Ref<UITabRookie>> tabs;
    std::vector<Ref<UIRewardRookie>> rewards;
    Ref<Text> txtTime;
    std::vector<const RookieMissionEntity*> data;
    TickData tick{TimerType::RealtimeUpdate, 1};
};
