/*
 * Walks through the shop's sections and the packs sold outside it, setting balances directly so
 * that prices and states are known. One game serves the whole series: purchases change what later
 * pictures show, so the order of the steps matters.
 */
#include "playerdata/DatasaveManager.h"
#include "progression/host/MainGameScene.h"
#include "shop/packs/UIPiggyBank.h"
#include "shop/store/UIShop.h"
#include "shots/Shots.h"

namespace
{
// Showing the shop and choosing the section in one go lets a picture start from whatever section
// was open before.
void SnapSection(Studio& game, ShopStatus section, std::string_view name)
{
    MainGameScene::S()->Show<UIShop>()->SetStatus(section);
    game.Snap(name, 1);
}
} // namespace

SHOTS(Shop)
{
    game.StartEvent("Lotto");
    game.StartAt("Zone0_2");
    game.Tap("UIDaily/btnClose");
    game.Tap("Main/Package");
    game.Snap("UIStarterPack");
    game.Back();
    UserSave* user = DataManager::Save->User();
    for (const int amount : {180, 1000})
    {
        // Two fillings of the same bank, named after the amount, as in UIPiggyBank-180.
        user->SetCurrency(CurrencyType::Piggy, amount);
        MainGameScene::S()->Show<UIPiggyBank>();
        game.Snap(fmt::format("UIPiggyBank-{}", amount), 1);
        game.Back();
    }

    user->SetCurrency(CurrencyType::Piggy, 320);
    user->SetCurrency(CurrencyType::Diamond, 50);
    SnapSection(game, ShopStatus::Package, "UIShop");
    game.Snap("UIShop-noAds", 3);
    game.Tap("UIRemoveAllAdsPackage/objBuy");
    game.Snap("UIShop-closet", 1);
    // Puts the balance back to a known 50 before the next purchase.
    user->SetCurrency(CurrencyType::Diamond, 50);
    game.Tap("UIBoostItemProfit/uIButtonCurrency");
    SnapSection(game, ShopStatus::PiggyBank, "UIShop-piggy");
    // Too little in it to break it open yet.
    game.Tap("UIPiggyBank/objBuy");
    game.Snap("UIToast-piggy", 0.4);
    SnapSection(game, ShopStatus::Boost, "UIShop-boosts");
    SnapSection(game, ShopStatus::Gem, "UIShop-gems");

    // 80 hours are 3 days and 8 hours; the clock moves on before the next event starts and the
    // level is entered anew.
    game.SkipTime(TimeSpan::FromHours(80));
    game.StartEvent("Moon");
    game.StartAt("Zone0_2");
    DataManager::Save->Shop()->Offers.At(OfferType::BigBoxMoon)->Count = 99;
    SnapSection(game, ShopStatus::Package, "UIShop-daily");
}
