/*
 * Draws the Piggy balance against a configured capacity and sells it from half of that on. A click
 * writes the balance into the pack's reward and goes to the base `Buy`, which comes back through
 * `BuySuccess` to empty the bank. Section and popup share the code and differ by `isPopup`.
 */
#include "shop/packs/UIPiggyBank.h"

#include "core/app/DataliveManager.h"
#include "core/math/Helper.h"
#include "core/widgets/UIToast.h"
#include "database/DatabaseManager.h"
#include "engine/draw/Text.h"
#include "engine/markup/Binder.h"
#include "engine/skeleton/Skeleton.h"
#include "engine/ui/ProgressBar.h"
#include "playerdata/DatasaveManager.h"
#include "shop/store/Products.h"

namespace
{
double Content()
{
    return DataManager::Save->User()->Currency.Get(CurrencyType::Piggy);
}

double Threshold()
{
    // A capacity of 500 puts the bank on sale at 250.
    return DataManager::Live->GameConfig.MaxPiggyBank * 0.5;
}
} // namespace

void UIPiggyBank::Show(const Payload&)
{
    UIPackageItem::Show();
    txtPrice->SetText(Products::Label(Entity().Product));
    UpdateUI();
}

void UIPiggyBank::UpdateUI()
{
    const double amount = Content();
    const double capacity = DataManager::Live->GameConfig.MaxPiggyBank;
    const bool full = amount >= capacity;
    const bool forSale = amount >= Threshold();

    txtCur->SetText(Helper::Show(amount));
    txtMid->SetText(Helper::Show(Threshold()));
    txtMax->SetText(Helper::Show(capacity));
    progress->SetValue(static_cast<float>(amount / capacity));
    progress->bar->sprite = full ? spComplete : spProgress;
    // The popup drops `objPut` at half, when its buy button appears; the section keeps it until
    // the bank is full.
    objPut->SetActive(isPopup ? !forSale : !full);
    objFull->SetActive(full);
    sg->Play(full ? "idle_full" : "idle_normal", true);
    if (isPopup)
        imgBtnBuy->SetActive(forSale);
    else
        imgBtnBuy->sprite = forSale ? spActiveBuy : spInActiveBuy;
}

void UIPiggyBank::OnClick()
{
    // The balance counts, not the bar: that trails behind it, and more may have landed since it was drawn.
    if (Content() < Threshold())
        return UIToast::ShowTerm("You need to collect this item!");
    // Changes the table row itself, since `Buy` loots `Entity().Rewards`. It must come before
    // `Buy`, and the first reward must be a currency.
    Entity().Rewards.front().As<CurrencyData>()->Value = Content();
    Buy();
}

void UIPiggyBank::BuySuccess()
{
    // Reached only when `Buy` passed the limit, so a refused purchase keeps the balance.
    DataManager::Save->User()->SetCurrency(CurrencyType::Piggy, 0);
    UpdateUI();
    UIPackageItem::BuySuccess();
}

void UIPiggyBank::Bind(Binder& binder)
{
    UIPackageItem::Bind(binder);
    BIND(isPopup);
    BIND(txtPrice);
    BIND(objFull);
    BIND(objPut);
    BIND(progress);
    BIND_REQUIRED(spProgress);
    BIND_REQUIRED(spComplete);
    BIND(txtMid);
    BIND(txtMax);
    BIND(txtCur);
    BIND(sg);
    BIND(imgBtnBuy);
    BIND(spActiveBuy);
    BIND(spInActiveBuy);
}

REGISTER_COMPONENT(UIPiggyBank);
