#pragma once

#include "core/screens/UIView.h"
#include "engine/draw/Image.h"
#include "progression/rewards/UIItem.h"

/// A day of the check-in's calendar.
class UIDailyItem : public Component
{
public:
    /// Counted from 0.
    void Set(int day);
    void Complete() { complete->SetActive(true); }
    void Bind(Binder& binder) override;

private:
    Ref<Text> txtDay;
    Ref<Node> lootContent;
    Ref<Image> frame;
    Ref<Node> complete;
    Sprite spActive;
    Sprite spUnActive;
    RewardCells cells;
};

/// The lotto's check-in, which gives one reward a day. It is one of the start-up popups.
class UIDaily : public UIView
{
public:
    /// Whether today's reward waits.
    static bool IsDue();

    void Hide() override;
    void Bind(Binder& binder) override;

private:
    void Init() override;
    void TakeSuccess();

    Ref<Node> group1_6Tf;
    Prefab<UIDailyItem> item;
    Ref<UIDailyItem> item7;
    Ref<Image> btnClaim;
    Sprite spActive;
    Sprite spInActive;
    std::vector<Ref<UIDailyItem>> lstUIItem;
};
