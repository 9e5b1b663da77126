#pragma once

#include "core/loot/Payloads.h"
#include "core/screens/UIView.h"

class Canvas;
class Image;
class Text;

/// Offers the chests that came as rewards, one after the other, until none is left. Its payload is a `ChestData`.
class UIUnlockChest : public UIView
{
public:
    void Show(const Payload& payload) override;
    void Unlock();

    void Bind(Binder& binder) override;

private:
    void CheckTutorial();
    /// Offers the next pending chest, or else lets the start-up popups go on.
    void CheckReward();

    Ref<Text> txtName;
    Ref<Text> txtItem;
    Ref<Image> imgChest;
    Ref<Node> objButtonUnlock;
    Ref<Canvas> canvas;
    ChestData data;
};
