/*
 * Keeps a bubble open over one station and leaves the purchase itself to subclasses. A subclass
 * calls Open, which stores the station that UpdateButton and CheckPrice read from then on, so
 * neither may run before the first Open. While the bubble is shown, changes of the level's
 * currency repaint its button. Floor touches and the back action close it through Cancel, while a
 * starting tutorial or the next Open goes straight to Hide.
 */
#include "progression/stations/StationPopup.h"

#include "core/base/Utils.h"
#include "core/config/Constant.h"
#include "core/events/EventBus.h"
#include "core/tutorial/Tutorial.h"
#include "core/types/DishType.h"
#include "core/widgets/UIToast.h"
#include "engine/draw/Image.h"
#include "engine/draw/Text.h"
#include "engine/input/FloorTouch.h"
#include "engine/markup/Binder.h"
#include "restaurant/stations/Machines.h"
#include "restaurant/stations/Signs.h"

#include <algorithm>

void StationPopup::OnWake()
{
    const auto pointAtButton = [this] {
        Tutorial::PointOnScreen(imgButton->GetNode(), LockType::Black, handOffset, {frame});
    };
    Tutorial::RegisterNext(tutorial, step, {this, pointAtButton});
    RegisterListener(EventID::StartTutorial, {this, &StationPopup::OnStartTutorial});
    RegisterListener(EventID::ChangeCurrency, {this, &StationPopup::OnChangeCurrency});
}

void StationPopup::OnStart()
{
    // Without a FingerDown in the scene the bubble still works, but a touch beside it does not
    // close it.
    if (FingerDown* floor = FingerDown::S())
        floor->onFingerDown.AddListener({this, &StationPopup::Cancel});
}

void StationPopup::Open(Vec2 position, Machines* station)
{
    // Hiding gives the station that was shown its badge back.
    Hide();
    // Assigned only after Hide, which needs the former station to resume its badge.
    machine = station;
    machine->Active()->Suspend();
    Show();
    txtName->SetTerm(fmt::format("Dish/{}", static_cast<DishType>(machine->DishId())));
    UpdateButton();
    CheckPosPopup(position);
}

void StationPopup::CheckPosPopup(Vec2 position)
{
    // With maxX at 300, a station at x = 350 gets its bubble at 300. The tail is still aimed at
    // 350 and then held within maxTailX, so the frame has to be placed first.
    const float x = std::clamp(position.x, -maxX, maxX);
    frame->SetPosition({x, position.y});
    bottom->SetPosition({position.x, bottom->Position().y});
    bottom->SetAnchoredPosition(
        bottom->AnchoredPosition().WithX(std::clamp(bottom->AnchoredPosition().x, -maxTailX, maxTailX)));
}

void StationPopup::UpdateButton()
{
    imgButton->sprite = machine->CanAfford() ? spActive : spUnActive;
}

bool StationPopup::CheckPrice() const
{
    const bool affordable = machine->CanAfford();
    if (!affordable)
        UIToast::ShowNotEnough(CurrencyType::Coin);
    return affordable;
}

void StationPopup::OnChangeCurrency(CurrencyType changed)
{
    // The check for being shown also keeps UpdateButton from reading a station before one was
    // opened.
    if (IsShown() && changed == Utils::LevelCurrency())
        UpdateButton();
}

void StationPopup::OnStartTutorial(int tut)
{
    // Calls Hide and not Cancel, so the bubble closes even if its own tutorial is not complete.
    if (!Constant::TutorialNotHidePopup.contains(tut))
        Hide();
}

void StationPopup::Cancel()
{
    if (Tutorial::IsComplete(tutorial))
        Hide();
}

void StationPopup::Hide()
{
    // Open calls this with nothing shown too, when machine may still be null. The early return
    // also keeps one Resume to each Suspend.
    if (!IsShown())
        return;
    // In this order, because the badge may start a tutorial, which hides popups.
    UIView::Hide();
    machine->Active()->Resume();
}

void StationPopup::Bind(Binder& binder)
{
    UIView::Bind(binder);
    BIND(frame);
    BIND(bottom);
    BIND(txtName);
    BIND(imgButton);
    BIND_REQUIRED(spActive);
    BIND_REQUIRED(spUnActive);
    BIND(handOffset);
    BIND(maxX);
    BIND(maxTailX);
    BIND_ACTION(Cancel);
}
