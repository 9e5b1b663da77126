#pragma once

#include "core/screens/UIView.h"
#include "progression/rewards/UIItem.h"

/// Tells the player's final place in the race, and pays its prize however it is closed.
class UIEndLeaderBoard : public UIView
{
public:
    void Show(const Payload& payload = {}) override;
    void Hide() override;
    void Back() override { Take(); }
    void Bind(Binder& binder) override;

private:
    void Take();

    Ref<Text> txtRank;
    Ref<Node> contentLoot;
    RewardCells cells;
};
