/*
 * Runs one station from its purchase through its levels. Set loads the table figures and the save,
 * then replays past purchases through the same Unlock and Upgrade that serve new ones. The force
 * flag tells the two apart: both change the scene and the runtime data, but a new purchase also
 * saves, reports, flashes and pays out. Buying a station raises an event on which the closed ones
 * decide whether to put up their lock sign.
 */
#include "restaurant/stations/Machines.h"

#include "core/app/DataliveManager.h"
#include "core/app/DataManager.h"
#include "core/base/Utils.h"
#include "core/behaviours/Effects.h"
#include "core/config/Constant.h"
#include "core/events/Channels.h"
#include "core/math/Helper.h"
#include "core/resources/ResourceManager.h"
#include "core/tutorial/Tutorial.h"
#include "database/DatabaseManager.h"
#include "engine/draw/Groups.h"
#include "engine/draw/Image.h"
#include "engine/markup/Binder.h"
#include "events/hub/UIIconEvent.h"
#include "platform/Random.h"
#include "playerdata/DatasaveManager.h"
#include "playerdata/services/AnalyticsManager.h"
#include "progression/host/MainGameScene.h"
#include "progression/hud/UIMainGame.h"
#include "progression/rewards/UIFixMain.h"
#include "progression/stations/UIUpgrade.h"
#include "progression/vip/UICollectionVip.h"
#include "restaurant/floor/PositionCook.h"
#include "restaurant/stations/Signs.h"

#include <algorithm>

namespace
{
/// The first step of each of these wants the finger elsewhere.
constexpr int tutCancel[] = {Tut::GiftBox,  Tut::SecondGiftBox, Tut::Merge, Tut::Tip,
                             Tut::Zephyrix, Tut::Miner,         Tut::Season};

bool IsBought(int dish)
{
    const auto save = DataManager::Save->Machine()->Dictionary.Get(dish);
    return save && save->IsOpen;
}

/// The level's first station is on sale from the start and the others after it, but no product before its source.
bool IsForSale(int dish)
{
    const int first = DataManager::Base->Zone.Level()->Machine.Keys().front();
    const int* source = Constant::Dependent.Find(dish);
    // If Dependent maps dish 7 to dish 3, then 7 goes on sale once 3 is bought; a dish without an
    // entry waits for the first station instead.
    return dish == first || IsBought(source ? *source : first);
}

void RefreshLeaderBoard()
{
    FarmSave* race = DataManager::Save->Farm();
    // Does nothing off the side map or once the leaderboard's time has run out, so callers need no
    // check of their own.
    if (!DatasaveManager::IsOnSideMap() || race->TimeLeaderBoard().TotalSeconds() <= 0)
        return;
    race->Calculator();
    race->Save();
}

void GrantDiamonds(float amount)
{
    MainGameScene* scene = MainGameScene::S();
    scene->Fix->Loot(CurrencyData(CurrencyType::Diamond, amount), scene->Upgrade->PosDiamond());

    const GameConfig& config = DataManager::Live->GameConfig;
    // The rate is held against a fresh random draw, so a higher rate pays out points more often.
    // The diamonds above do not depend on it.
    if (DataManager::Save->RemoteConfig()->EnablePointEvent() && config.RateUpgradePoint >= Random::Value())
        scene->Fix->Loot(CurrencyData(CurrencyType::Point, config.ValueUpgradePoint), scene->Upgrade->PosIconEvent(),
                         scene->Main->IconEvent->TranIcon());
}
} // namespace

void Machines::OnWake()
{
    RegisterTutorials();
    Channels::S()->evtOpenDish.AddListener({this, &Machines::OnOpenDish});
}

void Machines::RegisterTutorials()
{
    // Parts of the station can be lifted over the lock only while it is not drawn as one piece.
    const auto setSorting = [this](bool on) -> Callback { return {sort, [this, on] { sort->SetEnabled(on); }}; };
    // Markup may leave sort out. In the unlock lesson sorting comes back at the end, but in the
    // upgrade lesson it is already back at step 1.
    if (sort)
    {
        Tutorial::RegisterInit(Tut::UnlockStation, setSorting(false));
        Tutorial::RegisterComplete(Tut::UnlockStation, setSorting(true));
        Tutorial::RegisterInit(Tut::UpgradeStation, setSorting(false));
        Tutorial::RegisterNext(Tut::UpgradeStation, 1, setSorting(true));
    }
    Tutorial::RegisterInit(Tut::UpgradeStation, {this, &Machines::PointAtFirstSpot});
}

void Machines::PointAtFirstSpot()
{
    // The first spot is the one that Unlock opens, since data.Machine starts at 0, so an open
    // station has it whatever its level.
    Node* appliance = cooks.front()->PosMachine->GetNode();
    Tutorial::PointOnFloor(appliance, {appliance, icon});
}

void Machines::Set()
{
    data.Init();
    save = DataManager::Save->Machine()->Get(DishId());
    spDish->sprite = LoadSprite("Upgrade", static_cast<DishType>(DishId()));
    for (PositionCook* spot : cooks)
        spot->Set(this);
    // The sign is set before the replay because Unlock(true) takes it down again. The other way
    // round, a bought station would show its lock, as IsForSale stays true for the first dish
    // after it is bought.
    unlock->SetActive(IsForSale(DishId()));
    InitSave();
    // The signs come after the replay: active works out at once whether the next level is
    // affordable, and that cost depends on the replayed data.Level.
    active->Set(this);
    unlock->Set(this);
    upgrade->Set(this);
}

void Machines::InitSave()
{
    if (save->IsOpen)
        Unlock(true);
    // A save may be older than the table, and ahead of its last milestone.
    while (data.Level < std::min(save->Level, Entity()->Milestone.back()))
        Upgrade(true);
}

bool Machines::IsOpen() const
{
    return save && save->IsOpen;
}

bool Machines::IsMaxLevel() const
{
    return save && save->Level >= Entity()->Milestone.back();
}

double Machines::NextCost() const
{
    return IsOpen() ? data.GetUpgrade() : Entity()->Unlock;
}

bool Machines::CanAfford() const
{
    return !IsMaxLevel() &&
           Helper::Compare(DataManager::Save->User()->Currency.Get(Utils::LevelCurrency()), NextCost());
}

bool Machines::EnableOpen() const
{
    return unlock->GetNode()->IsActive();
}

void Machines::Unlock(bool force)
{
    unlock->SetActive(false);
    upgrade->SetActive(true);
    icon->SetActive(true);
    OpenSpot(force);
    if (force)
        return;

    // Has to come before evtOpenDish is raised. This station hears the event too, and OnOpenDish
    // would take it for a closed one and set its lock sign again.
    save->Open();
    Flash();
    AppManager::Analytics->OnUnlockMachine(DishId());
    DataManager::Save->Machine()->Save();
    RefreshLeaderBoard();
    StartRoutine(this, TemptMiner());
    Channels::S()->evtOpenDish.Raise(DishId());
}

Routine Machines::TemptMiner()
{
    // The miner answers the opening of a dish, so give his button time to appear.
    co_await Seconds(0.1);
    MainGameScene* scene = MainGameScene::S();
    if (const auto* visitors = scene->GetNode()->GetInChildren<UICollectionVip>())
        scene->Fix->Loot(DataManager::Live->GameConfig.CurrencyMiner, "Diamond", GetNode(), visitors->PosMiner());
}

void Machines::OnOpenDish()
{
    // There is no save before Set, and an open station has no use for the lock sign.
    if (!save || save->IsOpen)
        return;
    const int* source = Constant::Dependent.Find(DishId());
    // A dish without a source is free after any opening, while one with a source goes on waiting
    // for it. The sign is set before the badge is updated, because UpdateUI leaves a closed
    // station alone unless its sign is up.
    unlock->SetActive(!source || IsBought(*source));
    active->UpdateUI();
}

void Machines::OpenSpot(bool force)
{
    // The index is 0 when the station is unlocked, and Grant raises it before each further spot.
    cooks.at(data.Machine)->Unlock(force);
    Channels::S()->evtOpenMachine.Raise(DishId());
}

void Machines::Upgrade(bool force)
{
    // A purchase moves the saved and the runtime level together. A replay moves the runtime level
    // alone, since the save already counts it.
    if (!force)
    {
        save->LevelUp();
        DataManager::Save->Machine()->Save();
    }
    data.LevelUp();

    const std::vector<int>& milestones = Entity()->Milestone;
    // One call passes one milestone at most, which is enough while levels rise singly and
    // milestones ascend. With milestones 10 and 25 and Reward at -1, level 10 matches index 0;
    // Reward becomes 0 and 25 is next.
    if (const int next = data.Reward + 1; next < std::ssize(milestones) && data.Level >= milestones[next])
    {
        data.Reward = next;
        for (const UpgradeMachineData& reward : Entity()->Reward.at(next))
            Grant(reward, force);
        if (!force)
        {
            MainGameScene::S()->Upgrade->UpdateStar();
            RefreshLeaderBoard();
        }
    }
    if (!force)
    {
        Flash();
        AppManager::Analytics->OnUpgradeMachine(DishId(), data.Level);
    }
}

void Machines::Flash()
{
    for (FlashSkeletonAnimation* visual : GetNode()->GetAllInChildren<FlashSkeletonAnimation>())
        visual->Flash(FlashSkeletonAnimation::bought);
}

void Machines::Nudge()
{
    for (VibrateObject* visual : GetNode()->GetAllInChildren<VibrateObject>())
        visual->Vibrate();
}

void Machines::Grant(const UpgradeMachineData& reward, bool force)
{
    if (reward.Type == UpgradeMachineType::Profit)
        data.IncreaseProfit(reward.Value);
    else if (reward.Type == UpgradeMachineType::Machine)
        for (float left = reward.Value; left > 0 && data.Machine + 1 < std::ssize(cooks); --left)
        {
            // The reward's value counts spots, and those beyond the last are dropped. With 4
            // spots, Machine at 2 and a value of 2, index 3 opens and the loop ends with one left
            // over.
            ++data.Machine;
            OpenSpot(force);
        }

    // A replay must restore profit and spots, but diamonds were paid out at the purchase and must
    // not be paid twice.
    if (force)
        return;
    if (reward.Type == UpgradeMachineType::Diamond)
        GrantDiamonds(reward.Value);
    else
        MainGameScene::S()->Upgrade->Bonus(reward);
}

void Machines::OnClick()
{
    if (std::ranges::any_of(tutCancel, [](int tut) { return Tutorial::Check(tut, 1); }))
        return;

    // Between the two station lessons, while no lesson runs, an open station ignores taps, so its
    // popup cannot come up ahead of the upgrade lesson.
    const bool lessonAhead =
        Tutorial::IsComplete(Tut::UnlockStation) && !Tutorial::IsComplete(Tut::UpgradeStation) && !Tutorial::Current();
    if (!IsOpen())
        unlock->ShowPopup();
    else if (!lessonAhead)
        upgrade->ShowPopup();
}

void Machines::Bind(Binder& binder)
{
    BIND(spDish);
    BIND_OPTIONAL(sort);
    BIND(icon);
    BIND(cooks);
    BIND(unlock);
    BIND(upgrade);
    BIND(active);
    // Markup gives the dish as an enum value while the data keeps an int, so it is read into a
    // local and converted afterwards.
    DishType dish{};
    BIND_REQUIRED(dish);
    data.Dish.Id = static_cast<int>(dish);
    binder.Field("IsSmoke", data.Dish.IsSmoke);
}

REGISTER_COMPONENT(Machines);

void MachinesF::InitSave()
{
    Machines::InitSave();
    // The base replay calls Unlock only for a bought station, so this also settles the look of a
    // closed one.
    objOpen->SetActive(IsOpen());
}

void MachinesF::Unlock(bool force)
{
    Machines::Unlock(force);
    objOpen->SetActive(IsOpen());
}

Vec2 MachinesF::GetRandomPosition() const
{
    // With a limitPosition of (3, 2), the stray lies between -3 and 3 across and between -2 and 2
    // along the other axis.
    const Vec2 stray{Random::Range(-limitPosition.x, limitPosition.x),
                     Random::Range(-limitPosition.y, limitPosition.y)};
    return Position() + offsetPosition + stray;
}

void MachinesF::Bind(Binder& binder)
{
    Machines::Bind(binder);
    BIND(objOpen);
    BIND(offsetPosition);
    BIND(limitPosition);
}

REGISTER_COMPONENT(MachinesF);
