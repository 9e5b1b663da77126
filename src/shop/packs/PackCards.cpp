/*
 * Draws the pack cards of the shop and carries out what is special about buying each. PackCard
 * fills in prices, discount and rewards in Show, and in BuySuccess redraws the stock before
 * UIPackageItem goes on with the purchase. The subclasses add their own steps around these two and
 * still call them: a countdown, a saved flag or a spawned figure.
 */
#include "shop/packs/PackCards.h"

#include "core/math/Helper.h"
#include "core/resources/PoolManager.h"
#include "core/resources/ResourceManager.h"
#include "database/DatabaseManager.h"
#include "engine/draw/Text.h"
#include "engine/markup/Binder.h"
#include "playerdata/DatasaveManager.h"
#include "progression/host/MainGameScene.h"
#include "shop/store/Products.h"

namespace
{
TimeSpan StarterTimeLeft()
{
    // LastTime is the moment the offer ends, so the result is no longer positive once it has
    // passed.
    return Clock::Until(DataManager::Save->Shop()->Packages.At(PackageType::StarterPack)->LastTime);
}
} // namespace

void PackCard::Show(const Payload&)
{
    UIPackageItem::Show();
    const PackageEntity& pack = Entity();
    // With two price labels, txtPrice takes the price before the discount and txtPriceSale the
    // real one. With a single label, txtPrice takes the real price.
    if (txtPriceSale)
    {
        txtPrice->SetText(Products::LabelBefore(pack.Product, pack.Sale));
        txtPriceSale->SetText(Products::Label(pack.Product));
    }
    else
        txtPrice->SetText(Products::Label(pack.Product));
    txtSale->SetText(Products::SaleLabel(pack.Sale));
    cells.Show(pack.Rewards, lootContent);
    ShowStock();
}

void PackCard::ShowStock()
{
    // A card without a sold-out mark leaves its buy button as it is.
    if (!objBought)
        return;
    objBuy->SetActive(IsInStock(Type));
    objBought->SetActive(!IsInStock(Type));
}

void PackCard::BuySuccess()
{
    ShowStock();
    UIPackageItem::BuySuccess();
}

void PackCard::Bind(Binder& binder)
{
    UIPackageItem::Bind(binder);
    BIND(txtSale);
    BIND(txtPrice);
    BIND_OPTIONAL(txtPriceSale);
    BIND(objBuy);
    BIND_OPTIONAL(objBought);
    BIND(lootContent);
    cells.Bind(binder);
}

bool UIStarterPack::IsOnOffer()
{
    // The offer ends with the purchase or with the time, whichever comes first.
    return IsInStock(PackageType::StarterPack) && StarterTimeLeft().IsPositive();
}

void UIStarterPack::Show(const Payload&)
{
    PackCard::Show();
    // Paired with RemoveTick in Hide, so the countdown runs only while the card is shown.
    tick.RegisterTick({this, &UIStarterPack::Tick});
}

void UIStarterPack::Hide()
{
    tick.RemoveTick();
    PackCard::Hide();
}

void UIStarterPack::ShowPopup()
{
    MainGameScene::S()->Show<UIStarterPack>();
}

void UIStarterPack::Tick()
{
    const TimeSpan left = StarterTimeLeft();
    txtTime->SetText(left.IsPositive() ? Helper::Show(left) : "0");
    if (!left.IsPositive())
        tick.RemoveTick();
}

void UIStarterPack::BuySuccess()
{
    // Stops the countdown as well, before the purchase is passed on.
    Hide();
    PackCard::BuySuccess();
    HideNavigation();
}

void UIStarterPack::Bind(Binder& binder)
{
    PackCard::Bind(binder);
    BIND(txtTime);
    BIND_ACTION(ShowPopup);
}

void UIRemoveAllAdsPackage::BuySuccess()
{
    // Saved first, so whatever the base class sets off already finds the new setting.
    DataManager::Save->General()->SetReward(false);
    DataManager::Save->General()->Save();
    PackCard::BuySuccess();
}

void UIClosetPackage::Show(const Payload&)
{
    PackCard::Show();
    // The figure of the previous showing goes back to the pool, or they would pile up at
    // posSpecial.
    if (special)
        PoolManager::Despawn(special.Get());
    // Looked up at every showing, as the day may have rolled over since the last.
    const LootList& rewards = Entity().Rewards;
    // The pack's rewards must include a Special entry, as its id picks the figure: 7 loads
    // Special/7.
    const auto cards = std::ranges::find(rewards, LootType::Special, &Vorn::Loot::LootData::Type);
    const int idSpecial = cards->As<SpecialRwData>()->Id;
    special = PoolManager::Spawn(ResourceManager::S()->LoadGraphic(fmt::format("Special/{}", idSpecial)), posSpecial);
}

void UIClosetPackage::Bind(Binder& binder)
{
    PackCard::Bind(binder);
    BIND(posSpecial);
}

REGISTER_COMPONENT(UIStarterPack);
REGISTER_COMPONENT(UIDailyPackage);
REGISTER_COMPONENT(UIRemoveAllAdsPackage);
REGISTER_COMPONENT(UIClosetPackage);
