/*
 * Asks the player for a dish on behalf of a skill, then shows the choice while it runs. A tap on
 * an item reaches `UIChoose::Choose`, which only marks the dish; `Apply` commits it, starts the
 * skill, adds its HUD timer and opens `UIApply`. Closing without `Apply` makes `Settle` cancel the
 * skill. `UIApply` takes no turns: a new `Show` simply replaces the skill and the end time.
 */
#include "specials/popups/UIChoose.h"

#include "core/math/Helper.h"
#include "core/resources/PoolManager.h"
#include "core/resources/ResourceManager.h"
#include "core/types/DishType.h"
#include "core/widgets/UIToast.h"
#include "engine/draw/Image.h"
#include "engine/draw/Text.h"
#include "engine/markup/Binder.h"
#include "engine/text/Localization.h"
#include "platform/Clock.h"
#include "progression/host/MainGameScene.h"
#include "progression/hud/UIMainGame.h"
#include "restaurant/floor/PositionManager.h"
#include "specials/cards/Specials.h"
#include "specials/popups/UIChoosed.h"
#include "specials/skills/DishChoiceSkills.h"

REGISTER_COMPONENT(UIChooseItem);
REGISTER_COMPONENT(UIChoose);
REGISTER_COMPONENT(UIApply);

void UIChooseItem::Bind(Binder& binder)
{
    BIND(imgIcon);
    BIND(objLight);
    BIND_ACTION(OnClick);
}

void UIChooseItem::Set(int dish, UIChoose* screen)
{
    id = dish;
    main = screen;
    imgIcon->sprite = LoadSprite("Upgrade", static_cast<DishType>(dish));
    Active(false);
}

void UIChooseItem::OnClick()
{
    // `UIApply` sets its item without a screen, so a tap there does nothing.
    if (main)
        main->Choose(id);
}

void UIChoose::Bind(Binder& binder)
{
    UIView::Bind(binder);
    BIND(txtTitle);
    BIND(txtDesc);
    BIND(imgBtnStart);
    BIND_REQUIRED(spActive);
    BIND_REQUIRED(spInActive);
    BIND(itemPrb);
    BIND(container);
    BIND_ACTION(Apply);
}

void UIChoose::Present()
{
    const DishChoiceSkill* skill = Current<DishChoiceSkill*>();
    // Without a skill there is nothing to ask, so the turn ends at once and the next payload can
    // follow.
    if (!skill)
        return Hide();
    txtTitle->SetText(Specials::SkillName(skill->Id()));
    txtDesc->SetText(Translate(fmt::format("Choose/{}", skill->Id()), skill->Factor()));
    // Forgets the dish of an earlier turn; otherwise `Apply` would accept a dish that was not
    // tapped this time.
    choose = none;
    imgBtnStart->sprite = spInActive;
    for (const int dish : PositionManager::S()->Dish())
    {
        items[dish] = PoolManager::Spawn(itemPrb, container);
        items[dish]->Set(dish, this);
    }
}

void UIChoose::Choose(int dish)
{
    choose = dish;
    imgBtnStart->sprite = spActive;
    for (const auto& [id, item] : items)
        item->Active(id == dish);
}

void UIChoose::Apply()
{
    // The inactive sprite does not block the button, so a tap without a chosen dish has to be
    // caught here. The screen stays open.
    if (choose == none)
        return UIToast::ShowTerm("You need to choose a dish!");
    if (DishChoiceSkill* skill = Current<DishChoiceSkill*>())
    {
        // `Settle` reads this flag during `Hide` below to tell a committed choice from a dismissed
        // one.
        apply = true;
        // The skill gets the dish before the HUD timer and `UIApply` are set up, because both read
        // `skill->Dish`.
        skill->Skill(choose);
        MainGameScene::S()->Main->Choosed->Choose(skill);
        MainGameScene::S()->Show<UIApply>(UIApply::Choice{skill, skill->ExitTime()});
    }
    Hide();
}

void UIChoose::Settle()
{
    // The flag is exchanged before the skill is tested, so it is reset for the next turn even when
    // the skill is gone.
    if (DishChoiceSkill* skill = Current<DishChoiceSkill*>(); !std::exchange(apply, false) && skill)
        skill->Cancel();
    for (UIChooseItem* item : std::exchange(items, {}).Values())
        PoolManager::Despawn(item);
}

void UIApply::Bind(Binder& binder)
{
    UIView::Bind(binder);
    BIND(txtTitle);
    BIND(txtDesc);
    BIND(txtTime);
    BIND(applyItem);
}

void UIApply::Show(const Payload& payload)
{
    UIView::Show(payload);
    const auto choice = payload.Get<Choice>();
    skill = choice.skill;
    txtTitle->SetText(Specials::SkillName(skill->Id()));
    const std::string dish = Translate(fmt::format("Dish/{}", static_cast<DishType>(skill->Dish)));
    txtDesc->SetText(Translate(fmt::format("Choose/{}-Apply", skill->Id()), dish, skill->Factor()));
    applyItem->Set(skill->Dish, nullptr);
    // Keeps an end time rather than a counter, so late or missed ticks do not stretch the
    // countdown. With 18 seconds left, it ends 18 seconds from now.
    lastTime = Clock::Trusted().AddSeconds(choice.secondsLeft);
    tick.RegisterTick({this, &UIApply::Tick});
}

void UIApply::Tick()
{
    const TimeSpan left = Clock::Until(lastTime);
    txtTime->SetText(Helper::Show(left));
    if (!left.IsPositive())
        Hide();
}

void UIApply::Hide()
{
    UIView::Hide();
    tick.RemoveTick();
    // The skill is taken out as it is tested, so the line is spoken once, and a second `Hide`
    // stays silent.
    if (const Ref<DishChoiceSkill> speaker = std::exchange(skill, nullptr))
        speaker->ShowChat(true);
}
