/*
 * Shows a station's level, milestones, earnings and next cost, and buys levels while the button is
 * held. Set opens the bubble and fills it in; each Upgrade then levels the station, redraws texts
 * and progress through SetUI, takes the cost and raises evtUpgradeMachine. Upgrade does not call
 * UpdateStar itself, which is public. The stars and the upgrade effect are pooled, and Hide gives
 * them back.
 */
#include "progression/stations/UIUpgrade.h"

#include "core/app/DataliveManager.h"
#include "core/app/DataManager.h"
#include "core/base/Utils.h"
#include "core/behaviours/AutoDestroyObject.h"
#include "core/events/Channels.h"
#include "core/events/EventBus.h"
#include "core/input/ButtonLongPressListener.h"
#include "core/resources/PoolManager.h"
#include "core/resources/ResourceManager.h"
#include "core/tutorial/Tutorial.h"
#include "core/widgets/SmallWidgets.h"
#include "core/widgets/UICurrency.h"
#include "core/widgets/UIToast.h"
#include "database/ZoneTable.h"
#include "engine/draw/Text.h"
#include "engine/markup/Binder.h"
#include "engine/text/Format.h"
#include "engine/text/Localization.h"
#include "playerdata/DatasaveManager.h"
#include "progression/stations/UIStar.h"
#include "restaurant/registries/DictionaryMachine.h"
#include "restaurant/registries/DictionaryWorker.h"
#include "restaurant/stations/Machines.h"
#include "specials/skills/BaseSkill.h"

#include <algorithm>

namespace
{
/// The special characters whose skills work on one dish.
constexpr int fasterCooking = 13;
constexpr int higherProfit = 16;
constexpr int cheaperLevels = 17;

// A null skill means that the character is not playing and counts as no help. A skill for dish 3
// changes nothing on the bubble of dish 5.
bool IsHelping(int special, int dish)
{
    const BaseSkill* skill = DictionaryWorker::S()->IsSpecialPlaying(special);
    return skill && skill->Dish == dish;
}
} // namespace

UIUpgrade::UIUpgrade() : StationPopup(Tut::UpgradeStation, 1) {}

void UIUpgrade::OnWake()
{
    StationPopup::OnWake();
    RegisterListener(EventID::StartGameSuccess, {this, &UIUpgrade::OnStartGameSuccess});
    const GameConfig& config = DataManager::Live->GameConfig;
    btnUpgrade->SetTime(config.TimeDelayPress, config.DecreaseDelayPress);
    // The button gets ConditionUpgrade along with Upgrade, because Upgrade itself tests neither
    // the balance nor the top level.
    btnUpgrade->Set({this, &UIUpgrade::Upgrade}, {this, &UIUpgrade::ConditionUpgrade});
    // A long hold is a spree: the station jolts at every stretch of it.
    btnUpgrade->Step({this, [this] { machine->Nudge(); }}, {this, [this] { return machine != nullptr; }});
}

// Offers both tutorials when a game starts; otherwise CheckTutorial offers them only after a
// purchase.
void UIUpgrade::OnStartGameSuccess()
{
    if (DictionaryMachine::S()->CheckTutShop())
        Tutorial::Init(Tut::Shop);
    if (DictionaryMachine::S()->CheckTutBooster())
        Tutorial::Init(Tut::Booster);
}

void UIUpgrade::Set(Vec2 position, Machines* station)
{
    // Has to come first, since the calls below read machine.
    Open(position, station);
    // Labels may be left from the station shown before.
    for (UIBonus* label : posBonus->GetAllInChildren<UIBonus>())
        label->ForceDestroy();
    price->Set(Utils::LevelCurrency());
    upgrade->Set(Utils::LevelCurrency());
    SetUI();
    UpdateStar();
    SetIconEvent();
    // Runs after both prices were given their currency, because it may swap their icons for an
    // arrow.
    SetImgSkill();
}

void UIUpgrade::Hide()
{
    effUpgrade.Despawn();
    // Open reaches this override as well, so each Set starts with milestone at -1 and UpdateStar
    // builds its row anew.
    ClearStars();
    StationPopup::Hide();
}

void UIUpgrade::SetUI()
{
    const MachineData* data = machine->Data();
    // Level counts from 0: a stored 24 is shown as 25.
    txtLevel->SetText(Translate("Level", data->Level + 1));

    const std::vector<int>& levels = machine->Entity()->Milestone;
    // Reward is the index of the last milestone reached, or -1 before the first. With milestones
    // {10, 25, 50}, Reward 0 and Level 16, the bar shows (16 - 10) / (25 - 10) = 0.4. At the top
    // level the division is skipped, so that Reward + 1 is not read past the last milestone.
    const int from = data->Reward >= 0 ? levels[data->Reward] : 0;
    imgProgress->fillAmount =
        machine->IsMaxLevel() ? 1 : float(data->Level - from) / float(levels[data->Reward + 1] - from);
    SetUpgrade();
}

void UIUpgrade::SetUpgrade()
{
    MachineData* data = machine->Data();
    // Must precede the reading of Dish.Base, so that the label shows the current price.
    data->UpdatePrice();
    price->Set(data->Dish.Base);
    upgrade->Set(data->GetUpgrade());
    txtTime->SetText(Translate("Station/CookingTime", data->GetCookingTime()));
    UpdateButton();

    const bool isUpgrade = !machine->IsMaxLevel();
    imgProgress->sprite = isUpgrade ? spNormal : spComplete;
    objPrice->SetActive(isUpgrade);
    objCurrency->SetActive(isUpgrade);
    objMax->SetActive(!isUpgrade);
}

void UIUpgrade::UpdateStar()
{
    // With 12 milestones, 5 to a row and Reward 6, reached is 7 and goal 7, so row 1 is shown with
    // its first two stars lit. Row 2 would get only 12 - 10 = 2 stars. On reaching the fifth
    // milestone, goal becomes 5 and the view moves on to row 1 with no star lit.
    const auto& rewards = machine->Entity()->Reward;
    const int total = static_cast<int>(rewards.size());
    const int perRow = DataManager::Live->GameConfig.MaxStars;
    const int reached = machine->Data()->Reward + 1;

    // The row shown is the one with the milestone to strive for, and in the end the last.
    const int goal = std::min(reached, total - 1);
    // Stars are spawned again only when the row changes; otherwise the same ones are just lit or
    // dimmed.
    if (const int row = goal / perRow; row != milestone)
    {
        ClearStars();
        milestone = row;
        while (std::ssize(stars) < std::min(perRow, total - row * perRow))
            stars.emplace_back(PoolManager::Spawn(starPrb, posStar))->Set(row);
    }
    for (int i = 0; i < std::ssize(stars); ++i)
        stars[i]->Set(milestone * perRow + i < reached);
    // At the top level the goal stays the last milestone, and so does the mark.
    posDiamond->SetActive(std::ranges::count(rewards[goal], UpgradeMachineType::Diamond, &UpgradeMachineData::Type) >
                          0);
}

void UIUpgrade::ClearStars()
{
    // The member is emptied before the stars go back to the pool, so it never holds one that was
    // already returned.
    for (UIStar* star : std::exchange(stars, {}))
        PoolManager::Despawn(star);
    // No row has this number, so the next UpdateStar is sure to build one.
    milestone = -1;
}

void UIUpgrade::SetIconEvent()
{
    const bool running = DataManager::Save->RemoteConfig()->EnablePointEvent();
    objEvent->SetActive(running);
    if (running)
        objEvent->sprite = LoadSprite("Currency", Utils::GetCurrency(CurrencyType::Point));
}

// An arrow replaces the currency's icon on the figure that a helping character affects: the dish's
// price for higherProfit, the cost of a level for cheaperLevels.
void UIUpgrade::SetImgSkill()
{
    const int dish = machine->DishId();
    const bool faster = IsHelping(fasterCooking, dish);
    imgCooking->sprite = faster ? spCooking : spUnCooking;
    effFireClock->SetActive(faster);

    const std::string money = Utils::GetCurrency(Utils::LevelCurrency());
    const bool cheaper = IsHelping(cheaperLevels, dish);
    price->SetIcon(IsHelping(higherProfit, dish) ? "Arrow" : money, true);
    upgrade->SetIcon(cheaper ? "Arrow" : money, !cheaper);
}

bool UIUpgrade::ConditionUpgrade()
{
    // The top level is tested first, so a finished station never brings up the message about
    // missing coins.
    if (!machine->IsMaxLevel())
        return CheckPrice();
    UIToast::ShowTerm("Maximum upgrade");
    return false;
}

void UIUpgrade::Upgrade()
{
    const MachineData* data = machine->Data();
    // Cost and reward are copied before the station levels up, because data points at its live
    // record. Afterwards GetUpgrade would speak of the next level, and Reward could no longer be
    // compared.
    const double cost = data->GetUpgrade();
    const int reward = data->Reward;
    machine->Upgrade(false);

    // A held button can buy again while the last effect still plays, so that one is returned
    // before another is spawned.
    effUpgrade.Despawn();
    effUpgrade = PoolManager::Spawn(data->Reward > reward ? effUpgradeLevelPrb : effUpgradePrb, posEffUpgrade);
    SetUI();

    UserSave* user = DataManager::Save->User();
    user->DecreaseCurrency(Utils::LevelCurrency(), cost);
    user->Save();
    CheckTutorial();
    Channels::S()->evtUpgradeMachine.Raise(*data);
}

void UIUpgrade::CheckTutorial()
{
    const GameConfig& config = DataManager::Live->GameConfig;
    const int level = machine->Data()->Level;
    Tutorial::Next(Tut::UpgradeStation, 2);
    // Compared with >=, so Init is called again at each purchase past the threshold, not just at
    // the one that reaches it.
    if (level >= config.TutorialBooster)
        Tutorial::Init(Tut::Booster);
    if (level >= config.TutorialShop && machine->DishId() == static_cast<int>(DishType::Soda))
        Tutorial::Init(Tut::Shop);

    // These only open a feature, and are over at once.
    for (const auto& [tut, from] : {std::pair{Tut::UniverseOffer, config.TutorialUniverse},
                                    {Tut::Rookie, config.TutorialRookie},
                                    {Tut::HelperButton, config.TutorialHelper}})
        if (level >= from)
        {
            Tutorial::Init(tut);
            Tutorial::Next(tut, 1);
        }
}

void UIUpgrade::Bonus(const UpgradeMachineData& reward)
{
    // Spawned under posBonus, where the next Set looks for leftover labels.
    PoolManager::Spawn(bonusPrb, posBonus)->Set(reward);
}

void UIUpgrade::Bind(Binder& binder)
{
    StationPopup::Bind(binder);
    BIND(posDiamond);
    BIND(posIconEvent);
    BIND(txtLevel);
    BIND(imgProgress);
    BIND_REQUIRED(spNormal);
    BIND_REQUIRED(spComplete);
    BIND(posStar);
    BIND(starPrb);
    BIND(price);
    BIND(txtTime);
    BIND(upgrade);
    BIND(imgCooking);
    BIND_REQUIRED(spCooking);
    BIND_REQUIRED(spUnCooking);
    BIND(effFireClock);
    BIND(objCurrency);
    BIND(objPrice);
    BIND(objMax);
    BIND(objEvent);
    BIND(posBonus);
    BIND(bonusPrb);
    BIND(posEffUpgrade);
    BIND(effUpgradePrb);
    BIND(effUpgradeLevelPrb);
    BIND(btnUpgrade);
}

REGISTER_COMPONENT(UIUpgrade);
