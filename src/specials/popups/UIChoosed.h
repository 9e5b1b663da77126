#pragma once

#include "core/base/TickData.h"
#include "engine/scene/Prefab.h"

#include <map>

class DishChoiceSkill;
class Image;

/// The timer of one chosen dish. It completes the skill when it is full.
class UIChoosedItem : public Component
{
public:
    void Set(DishChoiceSkill* running);
    void OnClick();

    void Bind(Binder& binder) override;

private:
    static constexpr float step = 0.03f;

    void Tick();
    void OnDisable() override { tick.RemoveTick(); }

    Ref<Image> imgIcon;
    Ref<Image> imgProgress;
    TickData tick{TimerType::RealtimeUpdate, step};
    float t = 0;
    float time = 0;
    Ref<DishChoiceSkill> skill;
};

/// The HUD's place for the timers of chosen dishes.
class UIChoosed : public Component
{
public:
    void Choose(DishChoiceSkill* skill);
    /// Harmless for a skill without a timer.
    void Remove(const DishChoiceSkill* skill);

    void Bind(Binder& binder) override;

private:
    Prefab<UIChoosedItem> itemPrb;
    std::map<const DishChoiceSkill*, Ref<UIChoosedItem>> items;
};
