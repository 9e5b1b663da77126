#pragma once

#include "core/base/TickData.h"
#include "engine/scene/ObjectPool.h"
#include "engine/time/Routine.h"
#include "platform/DateTime.h"

class Image;
class NodeAnimator;
class Text;
class Vip;

/// A visitor's button on the HUD, in a ring that empties as the stay runs out.
class UIButtonVip : public Component
{
public:
    void Set(Vip* vip);
    /// Adds to the miner's price, and fills the ring again.
    void SetPrice(double amount);
    void OnClick();

    void Bind(Binder& binder) override;

private:
    void OnDisable() override;
    void StartCountdown();
    void Tick();
    Routine RegisterVibrate();
    void Vibrate();
    void StopTicks();

    Ref<Image> fill;
    Ref<Image> icon;
    Ref<Image> button;
    Ref<NodeAnimator> anim;
    Ref<Node> objPrice;
    Ref<Text> txtPrice;

    TickData tick{TimerType::RealtimeUpdate};
    TickData vibrate;
    RoutineHandle firstVibration;
    PooledRef<Vip> key;
    double staySeconds = 1;
    DateTime timeDis;
    double price = 0;
};
