/*
 * Fills the shop's list of chests and wires the buttons that open them. Showing the list calls Set
 * on each item, which writes the common picture, name and amount and then adds its own ways in: a
 * timer with a free chest and videos, or a price and a key through OfferChest. These all end in
 * UIChestItem::Open, which hands over to the chest screen and brings the shop back when that
 * closes. The cost or the timer is always dealt with before the chest opens.
 */
#include "shop/chests/UIChests.h"

#include "core/events/Channels.h"
#include "core/events/EventBus.h"
#include "core/math/Helper.h"
#include "core/resources/ResourceManager.h"
#include "core/widgets/UICurrency.h"
#include "core/widgets/UIToast.h"
#include "database/DatabaseManager.h"
#include "engine/draw/Text.h"
#include "engine/markup/Binder.h"
#include "engine/text/Localization.h"
#include "playerdata/DatasaveManager.h"
#include "playerdata/services/AnalyticsManager.h"
#include "progression/host/MainGameScene.h"
#include "progression/rewards/RewardedAd.h"
#include "shop/chests/UIChest.h"
#include "shop/chests/UIInforChest.h"
#include "shop/store/UIShop.h"

REGISTER_COMPONENT(UIButtonKey);
REGISTER_COMPONENT(UIChestAds);
REGISTER_COMPONENT(UIChestCurrency);
REGISTER_COMPONENT(UIChestCurrencyGolden);
REGISTER_COMPONENT(UIChests);

void UIButtonKey::Bind(Binder& binder)
{
    BIND(content);
    BIND_REQUIRED(type);
    BIND(txtContent);
    BIND(imgIcon);
    BIND_OPTIONAL(obj);
    BIND_ACTION(OnClick);
}

void UIButtonKey::OnEnable()
{
    // Key changes are followed only while the button is enabled. Enabling does not refresh by
    // itself; the next Set or event does.
    RegisterListener(EventID::ChangeKey, {this, &UIButtonKey::Refresh});
}

void UIButtonKey::OnDisable()
{
    RemoveListener(EventID::ChangeKey, {this, &UIButtonKey::Refresh});
}

void UIButtonKey::Set(Callback onSuccess)
{
    success = std::move(onSuccess);
    Refresh();
}

void UIButtonKey::Refresh()
{
    const double keys = DataManager::Save->User()->Keys.Get(type);
    // With 3 keys the content shows "3/1" and `obj`, if bound, is hidden; with 0 it is the other
    // way round.
    content->SetActive(keys > 0);
    if (obj)
        obj->SetActive(keys <= 0);
    imgIcon->sprite = LoadSprite("Key", type);
    txtContent->SetText(Helper::Show(keys) + "/1");
}

void UIButtonKey::OnClick()
{
    // The key is taken and saved before the chest opens. Set must have run by now, because
    // `success` is called without a test.
    DataManager::Save->User()->DecreaseKey(type, 1);
    DataManager::Save->User()->Save();
    success();
}

void OfferChest(ChestType type, UIButtonCurrency* button, UIButtonKey* key, Callback open, Callback refused)
{
    // A copy, which both lambdas capture by value, because they run long after this function has
    // returned.
    const CurrencyData price = *DataManager::Base->Chest.Dictionary.At(type).Own.Price();
    const auto buySuccess = [=] {
        DataManager::Save->User()->DecreaseCurrency(price);
        DataManager::Save->User()->Save();
        open();
        AppManager::Analytics->SpendGem(fmt::format("OpenChest{}", type));
    };
    const auto buyCondition = [=] {
        // The balance is read at each call, not when the button is wired, so currency earned in
        // the meantime counts.
        return Helper::Compare(DataManager::Save->User()->Currency.Get(price.Type), price.Value);
    };
    button->Set({button, buySuccess}, {button, buyCondition}, std::move(refused));
    button->Set(price);
    button->UpdateUI();
    // Moving is fine here, since buySuccess took its own copy of `open` when it was created.
    key->Set(std::move(open));
}

void UIChestItem::Bind(Binder& binder)
{
    binder.Field("chest", type);
    BIND(imgIcon);
    BIND(txtName);
    BIND(txtItem);
    BIND_ACTION(Infor);
}

void UIChestItem::Set()
{
    imgIcon->sprite = LoadSprite("Chest", type);
    txtName->SetTerm(fmt::format("Name_Chest/{}", type));
    txtItem->SetText(Translate("Item", DataManager::Base->Chest.Dictionary.At(type).Amount));
}

void UIChestItem::Open()
{
    UIChest::OpenBought(type, [] { MainGameScene::S()->Show<UIShop>(); });
}

void UIChestItem::Infor()
{
    MainGameScene::S()->Show<UIInforChest>(type);
}

void UIChestAds::Bind(Binder& binder)
{
    UIChestItem::Bind(binder);
    BIND(txtTime);
    BIND(objTime);
    BIND(objFree);
    BIND(objAds);
    BIND(objNotReady);
    BIND_ACTION(Free);
    BIND_ACTION(Ads);
    BIND_ACTION(NotReady);
}

void UIChestAds::Set()
{
    UIChestItem::Set();
    tick.RegisterTick({this, &UIChestAds::Tick});
}

// Shows exactly one of three buttons. While time is left, Ads at 2 gives the video button and Ads
// at 0 the "not ready" one, both with the countdown. Once the time is up, only the free button
// remains.
void UIChestAds::Tick()
{
    const ChestsSave* save = DataManager::Save->Chest();
    const TimeSpan left = Clock::Until(save->LastOpenTime);
    const bool waiting = left.IsPositive();
    objTime->SetActive(waiting);
    objAds->SetActive(waiting && save->Ads > 0);
    objNotReady->SetActive(waiting && save->Ads <= 0);
    objFree->SetActive(!waiting);
    txtTime->SetText(Helper::Show(left));
}

void UIChestAds::Free()
{
    // The timer moves on before the chest opens, so the shop does not come back with the same free
    // chest.
    DataManager::Save->Chest()->NextOpenTime();
    Open();
    Channels::S()->evtOpenChestFree.Raise();
    AppManager::Analytics->OnOpenFreeChest();
}

void UIChestAds::Ads()
{
    // The click by itself opens nothing: the video is counted and the chest opened in the callback
    // given to WatchAd.
    WatchAd("R_UnlockChest", {this, [this] {
                                  DataManager::Save->Chest()->OpenAds();
                                  Open();
                                  AppManager::Analytics->OnOpenAdsChest();
                              }});
}

void UIChestAds::NotReady()
{
    UIToast::ShowTerm("Not Ready");
}

void UIChestCurrency::Bind(Binder& binder)
{
    UIChestItem::Bind(binder);
    BIND(uIButtonCurrency);
    BIND(uIButtonKey);
}

void UIChestCurrency::Set()
{
    UIChestItem::Set();
    // No `refused` callback is passed, so it stays empty here; the season chest does pass one.
    OfferChest(type, uIButtonCurrency, uIButtonKey, {this, &UIChestCurrency::Open});
}

void UIChestCurrencyGolden::Bind(Binder& binder)
{
    UIChestCurrency::Bind(binder);
    BIND(txtDesc);
}

void UIChestCurrencyGolden::Set()
{
    UIChestCurrency::Set();
    // Read once per Set, not followed live. The count catches up when the list is shown again.
    txtDesc->SetText(Translate("Desc Golden Chest", DataManager::Save->Chest()->CountEquipmentGolden));
}

void UIChests::Bind(Binder& binder)
{
    UIView::Bind(binder);
    BIND(items);
}

void UIChests::Show(const Payload& payload)
{
    UIView::Show(payload);
    // Set is virtual, so each showing rewires every item in its own way and picks up current
    // prices and counts.
    for (UIChestItem* item : items)
        item->Set();
}
