/*
 * Brings in the side map's offer and the rookie event once the game has started and their
 * tutorials are complete, at once or by a completion handler. From then on a countdown ticks each
 * second, shows the time left and retires the button at zero. A click hides the main HUD before it
 * opens the event's screen.
 */
#include "progression/hud/EventButtons.h"

#include "core/config/Constant.h"
#include "core/events/Channels.h"
#include "core/events/EventBus.h"
#include "core/resources/ResourceManager.h"
#include "core/tutorial/Tutorial.h"
#include "database/DatabaseManager.h"
#include "engine/draw/Image.h"
#include "engine/markup/Binder.h"
#include "events/rookie/UIRookie.h"
#include "events/universe/UniversePopups.h"
#include "playerdata/DatasaveManager.h"
#include "playerdata/services/AnalyticsManager.h"
#include "progression/host/MainGameScene.h"
#include "progression/hud/UIMainGame.h"

void UIButtonOffer::Listen()
{
    const Universe map = DataManager::Save->RemoteConfig()->Universe;
    // Set before the purchase listener is added, because `Refresh` looks up both the number bought
    // and the limit by this type.
    type = Constant::Universe2Offer.At(map);
    imgIcon->sprite = LoadSprite("IconOfferUniverse", map);
    imgIcon->SetNativeSize();
    RegisterListener(EventID::StartGameSuccess, {this, &UIButtonOffer::OnStartGame});
    Channels::S()->evtBuyOfferSuccess.AddListener({this, &UIButtonOffer::Refresh});
}

void UIButtonOffer::OnStartGame()
{
    if (Tutorial::IsComplete(Tut::UniverseOffer))
        Open();
    else
        Tutorial::RegisterComplete(Tut::UniverseOffer, {this, &UIButtonOffer::Open});
}

// Serves both the tick and the purchase event, so a sold-out offer goes away at once and not a
// second later. With a limit of 3, a count of 2 keeps the countdown going and a count of 3 retires
// the button.
void UIButtonOffer::Refresh()
{
    if (DataManager::Save->Shop()->Offers.At(type)->Count >= DataManager::Base->Offer.Dictionary.At(type).Limit)
        Retire();
    else
        CountDown(DataManager::Save->RemoteConfig()->EventTime());
}

void UIButtonOffer::OnClick()
{
    MainGameScene::S()->Main->Hide();
    MainGameScene::S()->Show<UIOfferUniverse>(type);
}

void UIButtonOffer::Bind(Binder& binder)
{
    HudButton::Bind(binder);
    BIND(imgIcon);
}

void UIButtonRookie::Listen()
{
    RegisterListener(EventID::StartGameSuccess, {this, &UIButtonRookie::OnStartGame});
}

void UIButtonRookie::OnStartGame()
{
    // Only this path goes through `BeginEvent`, which opens the event in the save as the tutorial
    // completes. On later starts the tutorial is already complete, and the event is resumed
    // without being opened again.
    if (Tutorial::IsComplete(Tut::Rookie))
        Open();
    else
        Tutorial::RegisterComplete(Tut::Rookie, {this, &UIButtonRookie::BeginEvent});
}

void UIButtonRookie::BeginEvent()
{
    DataManager::Save->Rookie()->Open();
    Open();
}

void UIButtonRookie::Open()
{
    // Comes before the countdown, whose first tick runs at once and reads the event's end time
    // from the same save.
    DataManager::Save->Rookie()->CheckDay();
    StartCountdown({this, &UIButtonRookie::Tick});
}

void UIButtonRookie::Tick()
{
    CountDown(Clock::Until(DataManager::Save->Rookie()->LastTime));
}

void UIButtonRookie::OnClick()
{
    MainGameScene::S()->Main->Hide();
    MainGameScene::S()->Show<UIRookie>();
    AppManager::Analytics->OnClickIconRookie();
}

REGISTER_COMPONENT(UIButtonOffer);
REGISTER_COMPONENT(UIButtonRookie);
