#pragma once

#include "engine/draw/Image.h"
#include "shop/packs/UIPackageItem.h"

class ProgressBar;
class Skeleton;
class Text;

/// The pack that pays out what upgrades have put into it, once it is half full. It is a shop section and a popup.
class UIPiggyBank : public UIPackageItem
{
public:
    void Show(const Payload& payload = {}) override;
    void OnClick() override;
    void Bind(Binder& binder) override;

private:
    void BuySuccess() override;
    void UpdateUI();

    bool isPopup = false;
    Ref<Text> txtPrice;
    Ref<Node> objFull;
    Ref<Node> objPut;
    Ref<ProgressBar> progress;
    Sprite spProgress;
    Sprite spComplete;
    Ref<Text> txtMid;
    Ref<Text> txtMax;
    Ref<Text> txtCur;
    Ref<Skeleton> sg;
    Ref<Image> imgBtnBuy;
    Sprite spActiveBuy;
    Sprite spInActiveBuy;
};
