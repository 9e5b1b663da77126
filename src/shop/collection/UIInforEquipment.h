#pragma once

#include "core/screens/UIView.h"
#include "engine/base/Delegate.h"
#include "engine/draw/Sprite.h"
#include "engine/scene/ObjectPool.h"

class Canvas;
class Image;
class Text;
class UICurrency;

/// Which piece of equipment to show, and why.
struct EquipmentInfo
{
    /// Draw orders, which also say where the popup was opened from.
    static constexpr int ordinary = -1;
    static constexpr int preview = 401;
    static constexpr int overOfflineReward = 502;

    int id = 0;
    /// Runs when the popup closes.
    Callback callback{};
    /// The card has just been received; and the collection took it, rather than have it turned into diamonds.
    bool isLoot = false;
    bool isSuccess = false;
    int sort = ordinary;
};

/// Shows what a piece of equipment does, and sells its next level. Its payload is an `EquipmentInfo`.
class UIInforEquipment : public UIView, public IPopup
{
public:
    void Show(const Payload& payload) override;
    void Hide() override;

    void LevelUp();
    void Unlock() { SendToShop("You need to collect this item!"); }
    void FindX() { SendToShop("You need to collect more of this item!"); }

    void Bind(Binder& binder) override;

private:
    void Init() override;
    void SetLevel();
    void SetProgress();
    void SetReceived();
    bool CanPay() const;
    void SendToShop(std::string_view reason) const;

    Ref<Canvas> canvas;
    Ref<Text> txtName;
    Ref<Image> imgName;
    Ref<Image> imgFrame;
    Ref<Text> txtDesc;
    Ref<Image> imgIcon;
    Ref<Text> txtLevel;
    Ref<Image> imgProgress;
    Ref<Text> txtProgress;
    Ref<Node> objBtnLevelUp;
    Ref<Node> objBtnUnlock;
    Ref<Node> objBtnReceived;
    Ref<Node> objMax;
    Ref<Node> objProgress;
    Ref<Text> txtCurrency;
    Ref<Image> imgLevelUp;
    Sprite spNormal;
    Sprite spNotEnough;
    Ref<Text> txtStatBonus;
    Ref<Text> txtValueBonus;
    Ref<Node> posEffUpgrade;
    Prefab<> effUpgradePrb;
    PooledRef<Node> effUpgrade;
    Ref<Node> objDiamond;
    Ref<UICurrency> uiCurrency;

    EquipmentInfo info;
    double price = 0;
};
