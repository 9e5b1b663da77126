#pragma once

#include "core/base/TickData.h"
#include "core/screens/UIView.h"
#include "progression/rewards/UIItem.h"

class RecyclingList;
struct LoginData;

/// The standings of a side map's race, with the prize of each place.
class UILeaderBoard : public UIView, public IPopup
{
public:
    /// The first three places have a prize each, and all others share the fourth. Places count from 0.
    static int PrizeOf(int place) { return std::clamp(place, 0, 3); }
    static const LootList& RewardsOf(int place);

    void Show(const Payload& payload = {}) override;
    void Hide() override;

    /// Indices into the race's runners, best first.
    const std::vector<int>& Data() const { return data; }
    /// Opens the tip that lists a prize.
    void ClickGift(const LootList& rewards, Node* target);
    void HideReward();

    void Bind(Binder& binder) override;

private:
    void Init() override;
    void Refresh();
    void Tick();
    void OnLogin(const LoginData* account);

    Ref<RecyclingList> dsc;
    Ref<Text> txtTimeEnd;
    Ref<Text> txtYourTime;
    Ref<Node> objPopupReward;
    Ref<Node> objHide;
    Ref<Node> lootContent;
    std::vector<int> data;
    RewardCells cells;
    TickData tick{TimerType::RealtimeUpdate, 1};
};
