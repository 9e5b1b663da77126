/*
 * Sells the boxes of the offer table, and swaps each for an event's version while that event runs.
 * UpdateUI derives the box from key and the current event and stores it in type, which the stock
 * display and the purchase then use. During an event Tick counts the time down and, at its end,
 * calls UpdateUI to bring back the ordinary box.
 */
#include "shop/packs/UIOffer.h"

#include "core/math/Helper.h"
#include "core/resources/ResourceManager.h"
#include "database/DatabaseManager.h"
#include "engine/draw/Image.h"
#include "engine/draw/Text.h"
#include "engine/markup/Binder.h"
#include "playerdata/DatasaveManager.h"
#include "progression/host/MainGameScene.h"
#include "progression/rewards/UILoot.h"
#include "shop/store/Products.h"

void UIBoxItem::Show(const Payload&)
{
    UIView::Show();
    UpdateUI();
}

void UIBoxItem::OnDisable()
{
    // Stops the countdown however the box gets disabled, as there is no Hide here to do it.
    tick.RemoveTick();
    cells.Clear();
}

void UIBoxItem::UpdateUI()
{
    RemoteConfigSave* remote = DataManager::Save->RemoteConfig();
    const bool inEvent = remote->Universe != Universe::None && remote->EventTime().IsPositive();
    // The key Small gives SmallBox outside an event, and SmallBox followed by the event's name
    // during one. The same name picks the table row, the icon and the title.
    const std::string name = fmt::format("{}Box{}", key, inEvent ? EnumName(remote->Universe) : "");
    ParseValue(name, type);

    const OfferEntity& offer = DataManager::Base->Offer.Dictionary.At(type);
    imgIcon->sprite = LoadSprite("IconBox", name);
    txtTitle->SetTerm(name);
    txtPrice->SetText(Products::Label(offer.Product));
    txtSale->SetText(Products::SaleLabel(offer.Sale));
    cells.Show(offer.Rewards, lootContent);
    ShowStock();
    objTime->SetActive(inEvent);
    if (inEvent)
        tick.RegisterTick({this, &UIBoxItem::Tick});
}

void UIBoxItem::ShowStock()
{
    // Stock is counted for the current type, so an event's box has its own count and limit.
    const bool inStock =
        DataManager::Save->Shop()->Offers.At(type)->Count < DataManager::Base->Offer.Dictionary.At(type).Limit;
    objBuy->SetActive(inStock);
    objBought->SetActive(!inStock);
}

void UIBoxItem::Tick()
{
    const TimeSpan left = DataManager::Save->RemoteConfig()->EventTime();
    if (left.IsPositive())
        return txtTime->SetText(Helper::Show(left));
    // Removed before UpdateUI, which registers the tick again only if an event is still running.
    tick.RemoveTick();
    UpdateUI();
}

void UIBoxItem::OnClick()
{
    const OfferEntity* offer = Products::BuyOffer(type);
    // Without an offer nothing was bought, so nothing is handed out.
    if (!offer)
        return;
    ShowStock();
    MainGameScene::S()->Loot->Loot(offer->Rewards);
    Products::Granted();
}

void UIBoxItem::Bind(Binder& binder)
{
    UIView::Bind(binder);
    BIND(key);
    // Reports a wrong key at binding, and gives type a value before the first UpdateUI.
    if (!ParseValue(key + "Box", type))
        binder.Fail("key must be Small or Big");
    BIND(imgIcon);
    BIND(txtTitle);
    BIND(txtPrice);
    BIND(txtSale);
    BIND(objBuy);
    BIND(objBought);
    BIND(objTime);
    BIND(txtTime);
    BIND(lootContent);
    cells.Bind(binder);
    BIND_ACTION(OnClick);
}

void UIOffer::Show(const Payload&)
{
    UIView::Show();
    for (UIBoxItem* box : boxes)
        box->Show();
}

void UIOffer::Bind(Binder& binder)
{
    UIView::Bind(binder);
    BIND(boxes);
}

REGISTER_COMPONENT(UIBoxItem);
REGISTER_COMPONENT(UIOffer);
