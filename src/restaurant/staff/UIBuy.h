#pragma once

#include "core/base/TickData.h"
#include "core/tutorial/Hand.h"
#include "engine/scene/ObjectPool.h"
#include "engine/time/Routine.h"

class Image;
class Text;

/// The staff button: a small stock of free gift boxes that refills over time.
class UIBuy : public Component
{
public:
    void OnBuy();
    int Stock() const { return current; }

    void Bind(Binder& binder) override;

protected:
    void OnWake() override;

private:
    void OnStartGame();
    void OnBought();
    /// Starts the lesson, unless another is running: a team that was full may have made room since.
    void OfferLesson();
    void Teach();
    void Run();
    void Refill();
    void SetStock(int value);

    Ref<Node> content;
    Ref<Text> txtNumber;
    Ref<Image> imgProgress;
    int current = 0;
    /// Seconds toward the next box.
    float t = 0;
    TickData tick;
};

/// Points at the staff button now and then, for as long as a staff slot is free.
class UIHandBuy : public Component
{
public:
    void Bind(Binder& binder) override;

protected:
    void OnWake() override;

private:
    void CheckHand();
    void DestroyHand();
    void Restart();
    Routine ShowLater();
    Routine HideLater();

    Prefab<Vorn::Tutorial::UIHand> uiHand;
    PooledRef<Vorn::Tutorial::Hand> hand;
    /// Stays set while the hand is shown.
    RoutineHandle handle;
};
