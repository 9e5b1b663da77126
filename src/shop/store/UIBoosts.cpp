/*
 * Fills the boost cells and sells them for diamonds. `UIBoosts::Show` gives each cell its index,
 * which `Entity` then uses to look up the row. `Set` hands the button a price, a condition and a
 * success handler; the handler is virtual, so a subclass grants its effect first and then calls
 * the base, which takes the diamonds and saves. The currency cell pays out at once, while the
 * profit cell follows a saved end time with a tick.
 */
#include "shop/store/UIBoosts.h"

#include "core/app/DataliveManager.h"
#include "core/audio/AudioManager.h"
#include "core/base/Utils.h"
#include "core/math/Helper.h"
#include "core/resources/ResourceManager.h"
#include "core/tutorial/Tutorial.h"
#include "core/widgets/UICurrency.h"
#include "database/DatabaseManager.h"
#include "engine/draw/Image.h"
#include "engine/draw/Text.h"
#include "engine/markup/Binder.h"
#include "engine/text/Localization.h"
#include "playerdata/DatasaveManager.h"
#include "playerdata/services/AnalyticsManager.h"
#include "progression/host/MainGameScene.h"
#include "progression/level/MainGameManager.h"
#include "progression/level/StatManager.h"
#include "progression/rewards/UILoot.h"
#include "restaurant/registries/DictionaryMachine.h"
#include "restaurant/registries/DictionaryStat.h"

const BoostEntity& UIBoostItem::Entity() const
{
    return DataManager::Base->Boost.List.at(row);
}

void UIBoostItem::Set(int id)
{
    row = id;
    // Row 0 is pictured by the name of the coin currency, the others by their number, so row 3
    // loads "3".
    imgIcon->sprite = LoadSprite("Boost", id == 0 ? Utils::GetCurrency(CurrencyType::Coin) : std::to_string(id));
    imgIcon->SetNativeSize();
    uIButtonCurrency->Set(Entity().Price);
    uIButtonCurrency->Set({this, &UIBoostItem::BuySuccess}, {this, &UIBoostItem::BuyCondition});
    uIButtonCurrency->UpdateUI();
}

bool UIBoostItem::BuyCondition()
{
    return Helper::Compare(DataManager::Save->User()->Currency.Get(CurrencyType::Diamond), Entity().Price);
}

void UIBoostItem::BuySuccess()
{
    DataManager::Save->User()->DecreaseCurrency(CurrencyType::Diamond, Entity().Price);
    DataManager::Save->User()->Save();
}

void UIBoostItem::Bind(Binder& binder)
{
    BIND(uIButtonCurrency);
    BIND(imgIcon);
}

void UIBoostItemCurrency::Set(int id)
{
    UIBoostItem::Set(id);
    // With a base of 100, an income of 50 and a value of 10 this is 100 + 50 * 10 = 600. The sum
    // is kept in the member, so `Grant` pays what the label shows even if the income has changed
    // since.
    currency = DataManager::Live->GameConfig.BaseBoostCurcency + DictionaryMachine::S()->AllCurrency() * Entity().Value;
    uICurrency->Set(CurrencyData(Utils::LevelCurrency(), currency));
    Tutorial::RegisterNext(Tut::Shop, 2, {this, &UIBoostItemCurrency::OfferFree});
}

void UIBoostItemCurrency::OfferFree()
{
    // The free button takes the place of the priced one until `BuyFree` swaps them back.
    btnFree->SetActive(true);
    uIButtonCurrency->SetActive(false);
    Tutorial::PointOnScreen(btnFree, LockType::Black, {}, {btnFree, GetNode()});
}

void UIBoostItemCurrency::Grant()
{
    MainGameScene::S()->Loot->Loot(CurrencyData(Utils::LevelCurrency(), currency));
    AudioManager::Play("Expense_Coin");
}

void UIBoostItemCurrency::BuySuccess()
{
    Grant();
    UIBoostItem::BuySuccess();
    AppManager::Analytics->SpendGem("OpenBoostCurrency");
}

void UIBoostItemCurrency::BuyFree()
{
    // Pays the same sum as a purchase, but leaves the diamonds alone.
    Grant();
    btnFree->SetActive(false);
    uIButtonCurrency->SetActive(true);
    Tutorial::Next(Tut::Shop, 3);
}

void UIBoostItemCurrency::Bind(Binder& binder)
{
    UIBoostItem::Bind(binder);
    BIND(uICurrency);
    BIND(btnFree);
    BIND_ACTION(BuyFree);
}

void UIBoostItemProfit::Set(int id)
{
    UIBoostItem::Set(id);
    txtXvalue->SetText(Translate("Stat_Title/FoodProfit", Entity().Value));
    // Registered even when no boost is running: a tick that finds no time left draws the idle look
    // and removes itself.
    tick.RegisterTick({this, &UIBoostItemProfit::Tick});
}

void UIBoostItemProfit::Tick()
{
    // `LastTime` serves as the end of the boost. With 90 seconds to go the cell counts those down
    // and hides the button; at zero or below it shows the full duration and the button again.
    const TimeSpan left = Clock::Until(DataManager::Save->Shop()->Boosts.At(row)->LastTime);
    const bool running = left.IsPositive();
    objActive->SetActive(running);
    uIButtonCurrency->SetActive(!running);
    txtTime->SetText(Helper::Show(running ? left : TimeSpan::FromSeconds(Entity().Time)));
    txtTime->color = running ? clActive : clInActive;
    if (!running)
        tick.RemoveTick();
}

void UIBoostItemProfit::BuySuccess()
{
    const BoostEntity& boost = Entity();
    // The saved boost and the live stat get the same duration, so the countdown matches the
    // effect.
    DataManager::Save->Shop()->Boosts.At(row)->Buy(boost.Time);
    DataManager::Save->Shop()->Save();
    MainGameManager::S()->Stats->AddStat({Stat::FoodProfit, static_cast<float>(boost.Value)}, boost.Time);
    // The tick removed itself while the cell was idle, so without this the countdown would not
    // start.
    tick.RegisterTick({this, &UIBoostItemProfit::Tick});
    UIBoostItem::BuySuccess();
    AppManager::Analytics->SpendGem(fmt::format("OpenBoostProfit{}", boost.Value));
}

void UIBoostItemProfit::Bind(Binder& binder)
{
    UIBoostItem::Bind(binder);
    BIND(txtXvalue);
    BIND(txtTime);
    BIND(objActive);
    BIND_REQUIRED(clActive);
    BIND_REQUIRED(clInActive);
}

void UIBoosts::Show(const Payload&)
{
    UIView::Show();
    // The order of `items` decides what each cell sells. There must not be more cells than table
    // rows, because `Entity` looks the row up with `at`.
    for (int row = 0; row < std::ssize(items); ++row)
        items[row]->Set(row);
}

void UIBoosts::Bind(Binder& binder)
{
    UIView::Bind(binder);
    BIND(items);
}

REGISTER_COMPONENT(UIBoostItemCurrency);
REGISTER_COMPONENT(UIBoostItemProfit);
REGISTER_COMPONENT(UIBoosts);
