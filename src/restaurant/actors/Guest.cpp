/*
 * Carries a guest from its arrival to its departure: it walks to its place, queues to order, waits
 * for its dishes, pays portion by portion and leaves when nothing is owed. The subclass supplies
 * the table through Dinner and the way out through Leave. What is still owed sits in dishData,
 * keyed by dish id, and its running empty is what triggers the tip and the departure.
 */
#include "restaurant/actors/Guest.h"

#include "core/app/DataliveManager.h"
#include "core/base/Utils.h"
#include "core/tutorial/Tutorial.h"
#include "database/DatabaseManager.h"
#include "engine/markup/SceneBuilder.h"
#include "platform/Random.h"
#include "playerdata/DatasaveManager.h"
#include "restaurant/actors/ChatHuman.h"
#include "restaurant/actors/HumanParts.h"
#include "restaurant/actors/MoveHuman.h"
#include "restaurant/floor/PositionDinner.h"
#include "restaurant/floor/PositionManager.h"
#include "restaurant/registries/DictionaryHuman.h"
#include "restaurant/registries/DictionaryMachine.h"
#include "restaurant/registries/DictionaryStat.h"
#include "restaurant/tips/PositionTip.h"
#include "restaurant/widgets/UIOrder.h"
#include "restaurant/widgets/UIProgress.h"

namespace
{
constexpr const char* helloZone = "TriggerHello";
}

void Guest::Set(const InitHumanData& init)
{
    // The base call comes first: it fills in the identity and, through InitData, the base speed
    // that ApplySpeed works from.
    Human::Set(init);
    ApplySpeed();
    DictionaryCustomer::S()->Add(data.Identity, this);
}

void Guest::InitData(const InitHumanData& init)
{
    Human::InitData(init);
    data.BaseMoveSpeed =
        DataManager::Live->GameConfig.BaseMoveSpeed * DataManager::Base->Zone.Level()->CustomerSpeed * Pace();
}

void Guest::CalculatorSpeed()
{
    const float speed = data.BaseMoveSpeed * DictionaryStat::S()->Get(Stat::CustomerSpeed);
    // The cap applies before the booster, so a boosted guest may exceed it. With a speed of 3, a
    // cap of 2.5, a boost of 2 and a booster rate of 0.8, the result is 2.5 * 2 * 0.8 = 4.
    data.MoveSpeed->Value = Boosted(std::min(speed, DataManager::Live->GameConfig.MaxMoveSpeed));
}

void Guest::ForceDestroy()
{
    // A guest may be destroyed before it reaches its place, and a greeting left registered would
    // still be there when the actor is reused.
    cl->RemoveTrigger(helloZone, {this, &Guest::Greet});
    DictionaryCustomer::S()->Remove(data.Identity);
    Human::ForceDestroy();
    SetStatus(CustomerStatus::None);
}

void Guest::MoveToDinner(Node* place, Callback arrived)
{
    SetStatus(CustomerStatus::MoveToDinner);
    cl->RegisterTrigger(helloZone, {this, &Guest::Greet});
    move->Move(place, std::move(arrived));
}

void Guest::Greet()
{
    chat->Show(ChatType::CustomerMoveToDinner);
}

void Guest::WaitTakeOrder()
{
    // The greeting is for the way in only; left registered, it would sound again if the guest
    // crossed the zone on its way out.
    cl->RemoveTrigger(helloZone, {this, &Guest::Greet});
    SetStatus(CustomerStatus::WaitTakeOrder);
    TakeOrder();
}

void Guest::TakeOrder()
{
    PositionManager::S()->AddTakeOrderCustomers(this);
}

void Guest::ProgressOrder(SharedSpeed speed, Callback complete)
{
    // The ring and the order take the place of a greeting that is still up.
    chat->Hide();
    const DictionaryStat* stats = DictionaryStat::S();
    // Both stats are rates, so they divide the time: an OrderTime of 6 with rates of 1.5 and 2
    // takes 6 / 3 = 2.
    const float haste = stats->Get(Stat::OrderTime) * stats->Get(Stat::SpeedUp);
    progress->Set(DataManager::Live->GameConfig.OrderTime / haste, std::move(speed), std::move(complete));
}

void Guest::StopProgressOrder()
{
    progress->Stop();
}

void Guest::HideProgressOrder()
{
    progress->Hide();
}

void Guest::OrderComplete(const std::vector<SharedDish>& lines)
{
    for (const SharedDish& line : lines)
        dishData.Add(line->Id, line);
    order->Set(Dinner()->Order);
    order->Set(lines);
    SetStatus(CustomerStatus::WaitDish);
}

void Guest::Pay(const SharedDish& dish)
{
    // The lookup comes before any money moves, so a dish that is not owed brings in nothing. The
    // local copy also keeps the line alive after it is removed below.
    const SharedDish line = dishData.Get(dish->Id);
    if (!line)
        return Log::Info("Here");

    UserSave* user = DataManager::Save->User();
    user->IncreaseCurrency(Utils::LevelCurrency(), dish->GetPrice());
    user->Save();

    line->Price = dish->Price;
    // A line for two portions goes to 1 and stays after the first payment; the second takes it to
    // 0 and removes it, and the guest leaves if no other line is open.
    --line->Amount;
    order->Remove(line);
    if (line->Amount == 0)
        dishData.Remove(line->Id);
    if (dishData.IsEmpty())
    {
        // The tip is laid while the seat is still this guest's, since Leave may hand it on; the
        // status is set first because Leave counts on it.
        Tip();
        SetStatus(CustomerStatus::MoveToDoor);
        Leave();
    }
    DataManager::Save->AchievementLotto()->Tracking(LottoMissionType::Customer, 1);
    DataManager::Save->Rookie()->Tracking(RookieMissionType::Customer, 1);
}

void Guest::Tip() const
{
    const GameConfig& config = DataManager::Live->GameConfig;
    const DictionaryStat* stats = DictionaryStat::S();
    // The tutorial about tips needs one on the table, and in coins.
    const bool teaching = Tutorial::Init(Tut::Tip);
    // The level's chance and the stat add up: 0.2 and 0.1 give 0.3, so a draw of 0.25 leaves a tip
    // and one of 0.5 does not.
    const float chance = teaching ? 1 : DataManager::Base->Zone.Level()->Tip + stats->Get(Stat::TipChance);
    if (chance < Random::Value())
        return;

    // Every call draws afresh, and only for an event that is on. If the point draw fails, a
    // running lotto gets a draw of its own, and gold is what remains. While teaching, both are
    // refused, which leads to gold.
    const auto drawsEventTip = [&] { return !teaching && config.RateTipPoint >= Random::Value(); };
    RemoteConfigSave* events = DataManager::Save->RemoteConfig();
    PositionTip* spot = Dinner()->PosTip;
    if (events->EnablePointEvent() && drawsEventTip())
        spot->AddTipEvent(config.ValueTipPoint, CurrencyType::Point);
    else if (events->IsRunning(Vorn::Remote::EventType::Lotto) && drawsEventTip())
        spot->AddTipEvent(config.ValueTipLotto, CurrencyType::Ticket);
    else
        spot->AddGold(DictionaryMachine::S()->AllCurrency() * config.ValueTip * stats->Get(Stat::TipValue));
}

void Guest::MoveToDoor(Vec2 exit)
{
    chat->Show(ChatType::CustomerMoveToDoor);
    move->Move(exit, {this, &Guest::MoveToDoorComplete});
}

void Guest::Bind(Binder& binder)
{
    Human::Bind(binder);
    BIND(order);
    BIND(progress);
}
