/*
 * Keeps the stock of boxes behind the staff button and points a hand at that button when it goes
 * unused. In UIBuy a tick adds boxes until the stock is full, and a purchase takes one and starts
 * the tick again. UIHandBuy listens to the same channels: a new box, a new slot or a merge may
 * start its wait, while a purchase starts the wait over.
 */
#include "restaurant/staff/UIBuy.h"

#include "core/app/DataliveManager.h"
#include "core/events/Channels.h"
#include "core/events/EventBus.h"
#include "core/resources/PoolManager.h"
#include "core/tutorial/Tutorial.h"
#include "core/widgets/UIToast.h"
#include "engine/draw/Image.h"
#include "engine/draw/Text.h"
#include "engine/markup/Binder.h"
#include "engine/time/GameTime.h"
#include "playerdata/DatasaveManager.h"
#include "progression/host/MainGameScene.h"
#include "progression/level/MainGameManager.h"
#include "restaurant/registries/DictionaryStat.h"
#include "restaurant/staff/HumanManager.h"

void UIBuy::OnWake()
{
    RegisterListener(EventID::StartGameSuccess, {this, &UIBuy::OnStartGame});
    Channels::S()->evtBuyHumanSuccess.AddListener({this, &UIBuy::OnBought});
    Channels::S()->evtDeselectHuman.AddListener({this, &UIBuy::OfferLesson});
}

void UIBuy::OnStartGame()
{
    // Before that lesson is complete the button stays hidden and no box is produced; Teach can
    // still bring it out.
    content->SetActive(Tutorial::IsComplete(Tut::StaffReset));
    if (content->IsActive())
        Run();
    Tutorial::RegisterInit(Tut::StaffButton, {this, &UIBuy::Teach});
    Tutorial::Init(Tut::StaffButton);
}

void UIBuy::OfferLesson()
{
    if (Tutorial::Current() == 0)
        Tutorial::Init(Tut::StaffButton);
}

void UIBuy::Teach()
{
    // The lesson shows exactly one box and an empty bar. Refilling starts with Run, which OnBuy
    // registers as the lesson's next step.
    SetStock(1);
    imgProgress->fillAmount = 0;
    content->SetActive(true);
    Tutorial::PointOnScreen(content);
    Tutorial::ShowText("Tutorial/Click to appear staff");
}

void UIBuy::Run()
{
    t = 0;
    SetStock(current);
    tick.RegisterTick({this, &UIBuy::Refill});
}

void UIBuy::Refill()
{
    const GameConfig& config = DataManager::Live->GameConfig;
    // The stat divides the time: a GenTime of 10 with a stat of 2 gives a box every 5 seconds.
    const float period = config.GenTime / DictionaryStat::S()->Get(Stat::RecruitTime);
    t += GameTime::Delta();
    if (t > period && current < config.MaxBuy)
    {
        t = 0;
        SetStock(current + 1);
        Channels::S()->evtTimeSpawnHuman.Raise();
    }
    // Checked after the box is added, so the last one fills the bar and stops the tick in the same
    // call.
    const bool full = current >= config.MaxBuy;
    imgProgress->fillAmount = full ? 1 : t / period;
    if (full)
        tick.RemoveTick();
}

void UIBuy::SetStock(int value)
{
    current = value;
    txtNumber->SetText(fmt::format("{}/{}", current, DataManager::Live->GameConfig.MaxBuy));
}

void UIBuy::OnBuy()
{
    PostEvent(EventID::HideLeanUI);
    // The stock is not lowered here but in OnBought, once the purchase has been announced.
    if (current == 0)
        return UIToast::ShowTerm("Please wait a little longer");
    Tutorial::RegisterNext(Tut::StaffButton, 1, {this, &UIBuy::Run});
    Tutorial::Next(Tut::StaffButton, 1);
    MainGameManager::S()->Human->BuyHuman();
}

void UIBuy::OnBought()
{
    SetStock(std::max(0, current - 1));
    // The tick removes itself at a full stock, so taking a box has to register it again.
    tick.RegisterTick({this, &UIBuy::Refill});
}

void UIBuy::Bind(Binder& binder)
{
    BIND(content);
    BIND(txtNumber);
    BIND(imgProgress);
    BIND_ACTION(OnBuy);
}

void UIHandBuy::OnWake()
{
    Channels* channels = Channels::S();
    channels->evtTimeSpawnHuman.AddListener({this, &UIHandBuy::CheckHand});
    channels->evtIncreaseSlotHuman.AddListener({this, &UIHandBuy::CheckHand});
    channels->evtMergeHumanSuccess.AddListener({this, &UIHandBuy::CheckHand});
    channels->evtBuyHumanSuccess.AddListener({this, &UIHandBuy::Restart});
    Tutorial::RegisterComplete(Tut::Merge, {this, &UIHandBuy::CheckHand});
}

void UIHandBuy::CheckHand()
{
    if (!Tutorial::IsComplete(Tut::Merge))
        return;
    const HumansSave* roster = DataManager::Save->Human();
    if (roster->CheckFull(HumanType::Staff) && roster->CheckFull(HumanType::Chef) &&
        roster->CheckFull(HumanType::Waiter))
        DestroyHand();
    else if (!handle)
        handle = StartRoutine(this, ShowLater());
}

void UIHandBuy::DestroyHand()
{
    // Clearing the handle as well as stopping it is what lets CheckHand start a new wait.
    std::exchange(handle, {}).Stop();
    hand.Despawn();
}

void UIHandBuy::Restart()
{
    DestroyHand();
    CheckHand();
}

Routine UIHandBuy::ShowLater()
{
    co_await Seconds(DataManager::Live->GameConfig.TimeShowHand);
    // Started before the hand is spawned, so the countdown to hiding it runs from the moment it
    // appears.
    StartRoutine(this, HideLater());
    hand = PoolManager::Spawn(uiHand, GetNode());
    // Beside the button, as a lesson's hand is: over it, the hand would hide how many boxes are left.
    Node* button = GetNode()->Parent();
    hand->Aim(button, false);
    hand->HoldBeside(button);
    hand->Set(HandType::Click);
}

Routine UIHandBuy::HideLater()
{
    co_await Seconds(DataManager::Live->GameConfig.CountDownHand);
    // Hiding goes through Restart, so the hand returns after another wait for as long as a slot is
    // free.
    Restart();
}

void UIHandBuy::Bind(Binder& binder)
{
    BIND(uiHand);
}

REGISTER_COMPONENT(UIBuy);
REGISTER_COMPONENT(UIHandBuy);
