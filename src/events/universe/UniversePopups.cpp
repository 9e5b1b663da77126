/*
 * Runs two popups of a side map, a timed offer and a one-time welcome. The offer remembers its
 * type in Show for the purchase in OnClick, and its countdown runs from Show until Hide or until
 * the event's time is up. The welcome records itself as seen when it is initialised, and hands
 * over to the next start popup when it closes.
 */
#include "events/universe/UniversePopups.h"

#include "core/events/Channels.h"
#include "core/math/Helper.h"
#include "core/resources/ResourceManager.h"
#include "database/DatabaseManager.h"
#include "engine/draw/Image.h"
#include "engine/draw/Text.h"
#include "engine/markup/Binder.h"
#include "engine/text/Localization.h"
#include "playerdata/DatasaveManager.h"
#include "progression/host/MainGameScene.h"
#include "progression/rewards/UILoot.h"
#include "shop/store/Products.h"

void UIOfferUniverse::Show(const Payload& payload)
{
    UIView::Show(payload);
    type = payload.Get<OfferType>();
    const OfferEntity& offer = DataManager::Base->Offer.Dictionary.At(type);
    imgIcon->sprite = LoadSprite("IconOfferUniverse2", DataManager::Save->RemoteConfig()->Universe);
    imgIcon->SetNativeSize();
    txtPriceSale->SetText(Products::Label(offer.Product));
    txtSale->SetText(Products::SaleLabel(offer.Sale));
    tick.RegisterTick({this, &UIOfferUniverse::Tick});
    cells.Show(offer.Rewards, lootContent);
}

void UIOfferUniverse::Hide()
{
    tick.RemoveTick();
    UIView::Hide();
}

void UIOfferUniverse::Tick()
{
    const TimeSpan left = DataManager::Save->RemoteConfig()->EventTime();
    // The text is still set after the tick is removed, so the last update shows the time as run
    // out.
    if (!left.IsPositive())
        tick.RemoveTick();
    txtTime->SetText(Helper::Show(left));
}

void UIOfferUniverse::OnClick()
{
    const OfferEntity* offer = Products::BuyOffer(type);
    // Without an offer in return nothing was bought, and the popup stays open for another try.
    if (!offer)
        return;
    // The rewards come from the offer table, not from this popup, so they can be handed out after
    // it is hidden.
    Hide();
    MainGameScene::S()->Loot->Loot(offer->Rewards);
    Channels::S()->evtBuyOfferSuccess.Raise(type);
    Products::Granted();
}

void UIOfferUniverse::Bind(Binder& binder)
{
    UIView::Bind(binder);
    BIND(txtTime);
    BIND(txtSale);
    BIND(txtPriceSale);
    BIND(imgIcon);
    BIND(lootContent);
    cells.Bind(binder);
    BIND_ACTION(OnClick);
}

void UIWelcomeUniverse::Init()
{
    UIView::Init();
    DataManager::Save->Universe()->Wellcome();
    DataManager::Save->Universe()->Save();
}

void UIWelcomeUniverse::Show(const Payload& payload)
{
    UIView::Show(payload);
    const Universe map = DataManager::Save->RemoteConfig()->Universe;
    txtTitle->SetText(Translate("Welcome to", Translate(EnumName(map))));
    imgIcon->sprite = LoadSprite("IconUniverse", map);
    imgIcon->SetNativeSize();
}

void UIWelcomeUniverse::Hide()
{
    UIView::Hide();
    // Closing the welcome is what lets the scene go on with its start popups.
    MainGameScene::S()->ShowStartPopup();
}

void UIWelcomeUniverse::Bind(Binder& binder)
{
    UIView::Bind(binder);
    BIND(txtTitle);
    BIND(imgIcon);
}

REGISTER_COMPONENT(UIOfferUniverse);
REGISTER_COMPONENT(UIWelcomeUniverse);
