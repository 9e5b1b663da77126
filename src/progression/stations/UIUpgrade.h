#pragma once

#include "engine/scene/ObjectPool.h"
#include "progression/stations/StationPopup.h"

class AutoDestroyObject;
class ButtonLongPressStepListener;
class UIBonus;
class UICurrency;
class UIStar;
struct UpgradeMachineData;

/// Shows how far a station has come, and sells its levels for as long as the button is held.
class UIUpgrade : public StationPopup
{
public:
    UIUpgrade();

    void Set(Vec2 position, Machines* station);
    void Hide() override;
    /// Buys one level; ask `ConditionUpgrade` first, which tells the player why not.
    void Upgrade();
    bool ConditionUpgrade();

    void UpdateStar();
    /// Announces one reward of a milestone.
    void Bonus(const UpgradeMachineData& reward);
    /// Where a milestone's diamonds and event points set off.
    Node* PosDiamond() const { return posDiamond; }
    Node* PosIconEvent() const { return posIconEvent; }
    void Bind(Binder& binder) override;

protected:
    void OnWake() override;

private:
    void OnStartGameSuccess();
    void SetUI();
    void SetUpgrade();
    void SetIconEvent();
    void SetImgSkill();
    void ClearStars();
    void CheckTutorial();

    Ref<Node> posDiamond;
    Ref<Node> posIconEvent;
    Ref<Text> txtLevel;
    Ref<Image> imgProgress;
    Sprite spNormal;
    Sprite spComplete;
    Ref<Node> posStar;
    Prefab<UIStar> starPrb;
    Ref<UICurrency> price;
    Ref<Text> txtTime;
    Ref<UICurrency> upgrade;
    Ref<Image> imgCooking;
    Sprite spCooking;
    Sprite spUnCooking;
    Ref<Node> effFireClock;
    Ref<Node> objCurrency;
    Ref<Node> objPrice;
    Ref<Node> objMax;
    Ref<Image> objEvent;
    Ref<Node> posBonus;
    Prefab<UIBonus> bonusPrb;
    Ref<Node> posEffUpgrade;
    Prefab<AutoDestroyObject> effUpgradePrb;
    Prefab<AutoDestroyObject> effUpgradeLevelPrb;
    Ref<ButtonLongPressStepListener> btnUpgrade;

    PooledRef<AutoDestroyObject> effUpgrade;
    std::vector<Ref<UIStar>> stars;
    /// Which row of milestones the stars stand for; -1 with no stars.
    int milestone = -1;
};
