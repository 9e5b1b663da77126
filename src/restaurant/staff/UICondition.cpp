/*
 * Explains a refused merge with a picture and a text, and takes the player to what would lift the
 * limit. Show keeps the payload, because UpgradeBtn later uses the same condition to choose
 * between a station and the renovation view.
 */
#include "restaurant/staff/UICondition.h"

#include "core/camera/ConfigCamera.h"
#include "core/resources/ResourceManager.h"
#include "database/ZoneTable.h"
#include "engine/draw/Image.h"
#include "engine/draw/Text.h"
#include "engine/markup/Binder.h"
#include "engine/text/Localization.h"
#include "playerdata/DatasaveManager.h"
#include "progression/host/MainGameScene.h"
#include "progression/renovation/UIRenovate.h"
#include "restaurant/registries/DictionaryMachine.h"
#include "restaurant/stations/Machines.h"

namespace
{
std::string NextRestaurant()
{
    const UserSave* user = DataManager::Save->User();
    if (user->IsNextLevel())
        return fmt::format("{}_{}", user->Zone, user->Level + 1);
    // From zone 1, level 2 this gives "1_3" if the zone has another level, else "2_0", or "0_0"
    // when there is no further zone either.
    return fmt::format("{}_0", user->IsNextZone() ? user->Zone + 1 : 0);
}
} // namespace

void UICondition::Show(const Payload& payload)
{
    UIView::Show(payload);
    condition = payload.Get<ConditionMergeHumanData>();
    // Levels count from 0, so a refused worker at level 4 is shown as 5.
    txtTitle->SetText(Translate("Unlock Level Staff", condition.Level + 1));
    if (condition.IdMachine == ConditionMergeHumanData::AllOpen)
    {
        imgDish->sprite = LoadSprite("Renovate", NextRestaurant());
        txtCondition->SetTerm("Unlock food stand to unlock");
        return;
    }
    const auto dish = static_cast<DishType>(condition.IdMachine);
    imgDish->sprite = LoadSprite("Upgrade", dish);
    txtCondition->SetText(Translate("Condition Unlock Level Max", Translate(fmt::format("Dish/{}", dish))));
}

void UICondition::UpgradeBtn()
{
    Hide();
    // The station's own OnClick is handed to the camera move, so the player ends up where a tap on
    // that station would lead.
    if (Machines* station = DictionaryMachine::S()->Get(condition.IdMachine))
        ConfigCamera::S()->MoveY(station->Entity()->PositonY, {station, &Machines::OnClick});
    // From a side map, renovating would move the restaurant on behind the player's back.
    else if (condition.IdMachine == ConditionMergeHumanData::AllOpen && !DatasaveManager::IsOnSideMap())
    {
        MainGameScene::S()->Show<UIRenovate>();
    }
}

void UICondition::Bind(Binder& binder)
{
    UIView::Bind(binder);
    BIND(txtTitle);
    BIND(txtCondition);
    BIND(imgDish);
    BIND_ACTION(UpgradeBtn);
}

REGISTER_COMPONENT(UICondition);
