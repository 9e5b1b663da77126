#pragma once

#include "core/screens/UIView.h"
#include "engine/scene/ObjectPool.h"
#include "progression/vip/Vip.h"

#include <optional>

class Image;
class Text;
class UICurrency;
class Zephyrix;

/// A visitor's offer, paid after a rewarded ad. Closing it sends the visitor away. Its payload is the `Vip*`.
class UIRewards : public UIView, public IPopup
{
public:
    void Show(const Payload& payload) override;
    void Hide() override;
    void ButtonTake();

    void Bind(Binder& binder) override;

private:
    void Init() override;
    void TakeSuccess();
    /// The visitor, when she is one who outstays her popup.
    Zephyrix* Lingering() const;

    Ref<Text> titleTxt;
    Ref<Text> contentTxt;
    Ref<Image> avatar;
    Ref<UICurrency> currency;
    Ref<Node> objAds;
    Ref<Node> objTake;

    /// Empty once the visitor has left; the offer stands all the same.
    PooledRef<Vip> vip;
    /// Until it is paid.
    std::optional<VipData> offer;
    std::string remote = "a";
};
