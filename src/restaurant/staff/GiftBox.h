#pragma once

#include "core/types/FloorTypes.h"
#include "engine/scene/Prefab.h"

/// A worker still in its wrapping. It takes up a staff slot, and opens at a tap.
class GiftBox : public Component
{
public:
    void Set(HumanType kind);
    void Open();
    HumanType Type() const { return type; }

    void Bind(Binder& binder) override;

protected:
    void OnWake() override;

private:
    void ShowHand();
    void ShowHandAtLessonSpot();

    Prefab<> EffGiftBox;
    HumanType type{};
};
