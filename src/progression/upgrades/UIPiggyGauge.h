#pragma once

#include "core/types/ShopTypes.h"
#include "engine/draw/Sprite.h"
#include "engine/scene/Prefab.h"

class Image;
class ProgressBar;
class Skeleton;
class Text;
class UIToastItem;

/// The piggy bank under the list of upgrades: how full it is, and the way to its pack.
class UIPiggyGauge : public Component
{
public:
    /// Sends tokens flying to the piggy, which credit the amount as they land.
    void Feed(double amount);
    void OnPiggy();
    void Bind(Binder& binder) override;

private:
    enum class PiggyStatus
    {
        None,
        Normal,
        Full
    };

    void OnWake() override;
    void OnEnable() override { Refresh(); }
    void OnDisable() override;
    /// Gives whether the bank is full.
    bool ShowAmount();
    void Refresh();
    void OnGain(double amount);
    void OnBuyPackage(PackageType type);
    void OnComplete(const std::string& clip);

    Ref<Node> objFull;
    Ref<ProgressBar> progress;
    Ref<Text> txtCur;
    Ref<Node> posPiggy;
    Sprite spProgress;
    Sprite spComplete;
    Ref<Skeleton> sg;
    Ref<Node> objNormalToFull;
    Ref<Node> posToast;
    Prefab<UIToastItem> itemPrb;
    PiggyStatus status = PiggyStatus::None;
    /// Whether the piggy is ready to refuse another gain.
    bool isCancel = false;
};
