#pragma once

#include "core/base/TickData.h"
#include "core/screens/UIView.h"
#include "engine/time/Routine.h"
#include "progression/rewards/UIItem.h"

/// A cell of the wheel.
class UIItemSpinLotto : public Component
{
public:
    void Set(int row);
    void Light(bool on) { objLight->SetActive(on); }
    /// Blinks until `UnCollect`, which leaves the light on.
    void Collect();
    void UnCollect();
    void Bind(Binder& binder) override;

private:
    void OnDisable() override { tick.RemoveTick(); }
    void EffLight() { Light(!objLight->IsActive()); }

    Ref<Node> objLight;
    Ref<Node> lootContent;
    RewardCells cells;
    TickData tick{TimerType::Update, 0.1f};
};

/// The wheel: a light runs round a ring of rewards and stops on the one that was drawn. It sits on its own `content`,
/// so that it hears of being hidden, and gives back the tickets of a spin that did not end.
class UISpinLotto : public UIView
{
public:
    void Show(const Payload& payload = {}) override;
    void Bind(Binder& binder) override;

private:
    void Init() override;
    void OnDisable() override;
    void Spin();
    Routine RunLight();
    void MoveLight(int cell);
    void Reward();
    void EndSpin();

    std::vector<Ref<UIItemSpinLotto>> items;
    Ref<Text> txtTicket;
    /// Set for as long as the player is owed a reward.
    RoutineHandle handle;
    /// The drawn cell, and the lit one.
    int reward = 0;
    int index = 0;
    /// The running sums of the rows' shares.
    std::vector<float> rate;
};
