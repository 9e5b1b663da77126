/*
 * Keeps a HUD timer for each chosen dish. `UIChoosed` spawns a pooled item per skill and finds it
 * again by the skill's pointer; the item advances its own progress and completes the skill when
 * the time is up.
 */
#include "specials/popups/UIChoosed.h"

#include "core/resources/PoolManager.h"
#include "core/resources/ResourceManager.h"
#include "core/types/DishType.h"
#include "engine/draw/Image.h"
#include "engine/markup/Binder.h"
#include "progression/host/MainGameScene.h"
#include "specials/popups/UIChoose.h"
#include "specials/skills/DishChoiceSkills.h"

REGISTER_COMPONENT(UIChoosedItem);
REGISTER_COMPONENT(UIChoosed);

void UIChoosedItem::Bind(Binder& binder)
{
    BIND(imgIcon);
    BIND(imgProgress);
    BIND_ACTION(OnClick);
}

void UIChoosedItem::Set(DishChoiceSkill* running)
{
    skill = running;
    imgIcon->sprite = LoadSprite("Upgrade", static_cast<DishType>(skill->Dish));
    // Items come from a pool, so the progress of an earlier use has to be cleared.
    t = 0;
    time = skill->ExitTime();
    tick.RegisterTick({this, &UIChoosedItem::Tick});
}

void UIChoosedItem::Tick()
{
    imgProgress->fillAmount = t / time;
    // Time is counted in ticks of `step`: a skill of 3 seconds needs about 100 of them.
    t += step;
    if (t >= time)
        skill->Complete();
}

void UIChoosedItem::OnClick()
{
    // Passes on what remains: with a `time` of 30 and `t` at 12, the popup counts down from 18.
    MainGameScene::S()->Show<UIApply>(UIApply::Choice{skill, time - t});
}

void UIChoosed::Bind(Binder& binder)
{
    BIND(itemPrb);
}

void UIChoosed::Choose(DishChoiceSkill* skill)
{
    items[skill] = PoolManager::Spawn(itemPrb, GetNode());
    items[skill]->Set(skill);
}

void UIChoosed::Remove(const DishChoiceSkill* skill)
{
    if (const auto entry = items.extract(skill))
        PoolManager::Despawn(entry.mapped().Get());
}
