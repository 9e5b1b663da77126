#pragma once

#include "core/base/TickData.h"
#include "core/types/ShopTypes.h"
#include "core/types/Stat.h"
#include "engine/scene/Node.h"

class Text;

/// The HUD's booster: an ad buys some minutes in which one stat is multiplied. With ads removed it is on for good.
/// Of its variants, only the one that the remote configuration names appears.
class UIMultiplier : public Component
{
public:
    void Click();
    /// Adds the minutes of one activation.
    void Booster();

    void Bind(Binder& binder) override;

protected:
    struct Variant
    {
        std::string_view remoteValue;
        Stat boosted;
        std::string_view term;
    };

    explicit UIMultiplier(Variant variant) : variant(variant) {}

private:
    void OnWake() override;
    void OnStartGame();
    void OnChangeStat(Stat changed);
    void OnBuyPackage(PackageType pack);

    void SetValue();
    void AddStat();
    void RemoveStat();
    void StartCountdown();
    void CountDown();
    void RefreshLook();

    Variant variant;
    Ref<Node> content;
    Ref<Node> objTime;
    Ref<Node> objInf;
    Ref<Node> objRunning;
    Ref<Text> txtTime;
    Ref<Text> txtTimeProgress;
    Ref<Text> txtValue;

    TickData tick{TimerType::RealtimeUpdate, 1};
    float value = 0;
    /// The factor that is applied now; 0 for none.
    float stat = 0;
};

/// Multiplies the profit of every dish.
class UIBoost : public UIMultiplier
{
public:
    UIBoost() : UIMultiplier({"0", Stat::FoodProfit, "Boost"}) {}
};

/// Speeds the whole restaurant up.
class UISpeedUp : public UIMultiplier
{
public:
    UISpeedUp() : UIMultiplier({"1", Stat::SpeedUp, "Speed Up"}) {}
};
