#pragma once

#include "core/base/TickData.h"
#include "core/screens/UIView.h"
#include "core/types/RewardTypes.h"
#include "platform/DateTime.h"

#include <optional>

class Image;
class Text;
class UICurrency;

/// What the restaurant has earned while the player was away.
struct OfflineEarnings
{
    /// For a level that has just started; nothing when there is no offer to make.
    static std::optional<OfflineEarnings> Due();

    double Amount = 0;
    /// The time away, as far as it counts.
    TimeSpan Time;
    TimeSpan Cap;
};

/// Offers the `OfflineEarnings` of its payload, doubled for an ad, and pays them however it is closed.
class UIOfflineReward : public UIView
{
public:
    void Show(const Payload& payload) override;
    void Hide() override;
    void Double();
    /// Shows the piece of equipment that lengthens the cap.
    void Increase();

    void Bind(Binder& binder) override;

private:
    void Init() override;
    void CheckAdReady();

    Ref<UICurrency> uiCurrency;
    Ref<Text> txtTime;
    Ref<Text> txtTitle;
    Ref<Node> btnLoading;
    Ref<Image> Icon;
    Ref<Image> barTime;

    double currency = 0;
    CurrencyType type = CurrencyType::Coin;
    int mul = 1;
    TickData tick;
};
