/*
 * Lets the player pick a dish, then applies a factor to it until the skill ends. `Play` opens the
 * popup, and the choice comes back as `Skill`, or as `Cancel` when there is none. `Complete` and
 * `Stop` both go through `Withdraw`, which reverses whatever was applied.
 */
#include "specials/skills/DishChoiceSkills.h"

#include "core/config/GameConfig.h"
#include "progression/host/MainGameScene.h"
#include "progression/hud/UIMainGame.h"
#include "restaurant/actors/ChatHuman.h"
#include "restaurant/actors/Worker.h"
#include "restaurant/actors/WorkerParts.h"
#include "restaurant/floor/PositionManager.h"
#include "restaurant/registries/DictionaryMachine.h"
#include "specials/popups/UIChoose.h"
#include "specials/popups/UIChoosed.h"

void DishChoiceSkill::Play()
{
    BaseSkill::Play();
    Dish = -1;
    MainGameScene::S()->Show<UIChoose>(this);
}

void DishChoiceSkill::Skill(int dish)
{
    Dish = dish;
    // Kept, so that `Withdraw` reverses exactly what was applied, even if `Factor()` has changed
    // by then.
    post = Factor();
    Favour(*post);
}

void DishChoiceSkill::Cancel()
{
    Playing = false;
    worker->Skill()->Enable();
}

void DishChoiceSkill::Complete()
{
    BaseSkill::Complete();
    Withdraw();
}

void DishChoiceSkill::Stop()
{
    BaseSkill::Stop();
    Withdraw();
}

void DishChoiceSkill::Withdraw()
{
    // Emptying `post` first makes a second call harmless, such as `Stop` after `Complete`, and
    // skips the undo when no dish was chosen.
    if (const std::optional<float> factor = std::exchange(post, std::nullopt))
        Undo(*factor);
    MainGameScene::S()->Main->Choosed->Remove(this);
}

void DishChoiceSkill::ShowChat(bool myself, const std::vector<Human*>&)
{
    if (myself && post)
        worker->Chat()->ShowChatIncreaseProfit(Id(), Dish, *post);
}

SpecialSkill13::SpecialSkill13(Worker* worker) : DishChoiceSkill(worker, Config().FoodSpeedFireMan) {}

void SpecialSkill13::Favour(float factor)
{
    DictionaryMachine::S()->CookingTime(Dish, factor);
}

SpecialSkill15::SpecialSkill15(Worker* worker) : DishChoiceSkill(worker, Config().OrderFlightAttendant) {}

void SpecialSkill15::Favour(float factor)
{
    // A share is added, not multiplied: 20 percent goes in as 0.2. The default `Undo`, which
    // passes 1 / factor, would not reverse that, hence the override below.
    PositionManager::S()->IncreaseOrder({Dish, factor / 100});
}

void SpecialSkill15::Undo(float factor)
{
    PositionManager::S()->DecreaseOrder({Dish, factor / 100});
}

SpecialSkill16::SpecialSkill16(Worker* worker) : DishChoiceSkill(worker, Config().FoodSpeedPirate) {}

void SpecialSkill16::Favour(float factor)
{
    DictionaryMachine::S()->Profit(Dish, factor);
}

SpecialSkill17::SpecialSkill17(Worker* worker) : DishChoiceSkill(worker, Config().FoodSpeedNinja) {}

void SpecialSkill17::Favour(float factor)
{
    DictionaryMachine::S()->Upgrade(Dish, factor);
}
