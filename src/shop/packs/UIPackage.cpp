/*
 * Runs the shop's carousel of packs and the card for the lasting profit bonus. UpdateUI asks
 * IsOnDisplay about each view, so packs that replace one another are not shown together; it runs
 * on Show and after the purchases that change the answer. The carousel turns by itself: each
 * change of selection starts Advance, whose Next leads to the following change.
 */
#include "shop/packs/UIPackage.h"

#include "core/app/DataliveManager.h"
#include "core/events/Channels.h"
#include "core/events/EventBus.h"
#include "engine/draw/Text.h"
#include "engine/markup/Binder.h"
#include "engine/text/Localization.h"
#include "engine/ui/Carousel.h"
#include "playerdata/DatasaveManager.h"
#include "progression/host/MainGameScene.h"
#include "restaurant/registries/DictionaryStat.h"
#include "shop/packs/PackCards.h"
#include "shop/store/Products.h"
#include "shop/store/UIShop.h"

namespace
{
/// The daily pack stands in for the starter pack, and the closet for the pack that removes the ads.
bool IsOnDisplay(const UIView* view)
{
    const auto* card = dynamic_cast<const UIPackageItem*>(view);
    // Views that are not pack cards have no stock or offer to check, so they stay on display.
    if (!card)
        return true;
    switch (card->Type)
    {
    case PackageType::StarterPack:
        return UIStarterPack::IsOnOffer();
    case PackageType::Daily:
        // The exact opposite of the starter pack's condition, so one of the two is on display at
        // any time.
        return !UIStarterPack::IsOnOffer();
    case PackageType::RemoveAllAds:
        return UIPackageItem::IsInStock(PackageType::RemoveAllAds);
    case PackageType::ClosetPack:
        return !UIPackageItem::IsInStock(PackageType::RemoveAllAds);
    default:
        return true;
    }
}
} // namespace

void UIAllProfit::Show(const Payload&)
{
    UIView::Show();
    // The bonus is sold once; after that the card hides itself whenever it is shown.
    if (DataManager::Save->Shop()->CountAllProfit != 0)
        return Hide();
    txtXvalue->SetText(Translate("All Profit Forever", DataManager::Live->GameConfig.AllProfit));
    txtPrice->SetText(Products::Label(Products::AllProfit));
}

void UIAllProfit::OnClick()
{
    ShopSave* save = DataManager::Save->Shop();
    save->BuyAllProFit();
    save->Save();
    // Brings the bonus into the running game, beside the purchase recorded in the save.
    PostEvent(EventID::AddStat, StatData{Stat::FoodProfit, DataManager::Live->GameConfig.AllProfit});
    MainGameScene::S()->Hide<UIShop>();
    Products::Granted();
}

void UIAllProfit::Bind(Binder& binder)
{
    UIView::Bind(binder);
    BIND(txtPrice);
    BIND(txtXvalue);
    BIND_ACTION(OnClick);
}

void UIPackage::OnEnable()
{
    Channels::S()->evtBuyPackageSuccess.AddListener({this, &UIPackage::OnBuyPackageSuccess});
}

void UIPackage::OnDisable()
{
    handle.Stop();
    // Must name the same object and method as in OnEnable to take that listener out.
    Channels::S()->evtBuyPackageSuccess.RemoveListener({this, &UIPackage::OnBuyPackageSuccess});
}

void UIPackage::Show(const Payload&)
{
    UIView::Show();
    UpdateUI();
    // Returns to the page of the last visit, within the pages there are now. With 4 pages, a
    // remembered 5 becomes 3; with none, the -1 is raised to 0.
    sc->Select(std::max(0, std::min(active, sc->Count() - 1)));
}

void UIPackage::UpdateUI()
{
    allProfit->Show();
    for (UIView* view : views)
    {
        if (IsOnDisplay(view))
            view->Show();
        else
            view->Hide();
    }
}

void UIPackage::OnBuyPackageSuccess(PackageType type)
{
    // The closet pack takes this pack's place, so its content is updated before UpdateUI shows it.
    if (type == PackageType::RemoveAllAds)
        DataManager::Save->Shop()->UpdateCloset();
    // Only these two purchases alter what IsOnDisplay returns.
    if (type == PackageType::RemoveAllAds || type == PackageType::StarterPack)
        UpdateUI();
}

void UIPackage::OnSelectionChange()
{
    // Drops the wait begun for the previous page, so a page the player has just swiped to stays
    // for the full time.
    handle.Stop();
    handle = StartRoutine(this, Advance());
    active = sc->Selected();
}

Routine UIPackage::Advance()
{
    co_await Seconds(DataManager::Live->GameConfig.TimeScrollPackage);
    sc->Next();
}

void UIPackage::Bind(Binder& binder)
{
    UIView::Bind(binder);
    BIND(allProfit);
    BIND(sc);
    BIND(views);
    BIND_ACTION(OnSelectionChange);
}

REGISTER_COMPONENT(UIAllProfit);
REGISTER_COMPONENT(UIPackage);
