/*
 * Shows the ticket pack with a countdown to the end of the event. Show starts the tick and Hide
 * stops it, and the offer closes itself when the time runs out or the pack is bought.
 */
#include "events/lotto/UIOfferLotto.h"

#include "core/math/Helper.h"
#include "database/DatabaseManager.h"
#include "engine/draw/Text.h"
#include "engine/markup/Binder.h"
#include "engine/text/Localization.h"
#include "playerdata/DatasaveManager.h"

void UIOfferLotto::Show(const Payload&)
{
    PackCard::Show();
    tick.RegisterTick({this, &UIOfferLotto::Tick});
}

void UIOfferLotto::Hide()
{
    tick.RemoveTick();
    PackCard::Hide();
}

void UIOfferLotto::Tick()
{
    const TimeSpan left = DataManager::Save->RemoteConfig()->EventTime();
    if (!left.IsPositive())
    {
        Hide();
        HideNavigation();
    }
    txtTime->SetText(Translate("End in:", Helper::Show(left)));
}

void UIOfferLotto::BuySuccess()
{
    // Stops the countdown before the purchase is carried out, so no tick can close the offer
    // midway.
    Hide();
    PackCard::BuySuccess();
    HideNavigation();
}

void UIOfferLotto::Bind(Binder& binder)
{
    PackCard::Bind(binder);
    BIND(txtTime);
}

REGISTER_COMPONENT(UIOfferLotto);
