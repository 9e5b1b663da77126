/*
 * Fills a point shop's cell from one table row and sells that row's reward for points. Set stores
 * the row, hands the price and two callbacks to the button, and draws the cell. BuyCondition
 * compares the player's points with the price, and BuySuccess records the sale, takes the points,
 * saves, and pays out. The subclasses supply Announce, which tells their own event channel and the
 * analytics about the reward.
 */
#include "events/points/PointItems.h"

#include "core/app/AppManager.h"
#include "core/events/Channels.h"
#include "core/math/Helper.h"
#include "core/widgets/UICurrency.h"
#include "database/DatabaseManager.h"
#include "engine/markup/Binder.h"
#include "engine/text/Format.h"
#include "playerdata/DatasaveManager.h"
#include "playerdata/services/AnalyticsManager.h"
#include "progression/host/MainGameScene.h"
#include "progression/rewards/UILoot.h"

const PointEntity& PointItem::Entity() const
{
    return DataManager::Base->PointTable()->List.at(index);
}

void PointItem::Set(int row)
{
    index = row;
    uiButtonCurrency->Set(CurrencyType::Point);
    uiButtonCurrency->Set(Format("{0}", Entity().Price));
    uiButtonCurrency->Set({this, &PointItem::BuySuccess}, {this, &PointItem::BuyCondition});
    uiButtonCurrency->UpdateUI();
    ShowStock();
    ShowReward();
}

void PointItem::ShowStock()
{
    // A sold row is known by its index in the saved Point list. BuySuccess leaves a row with
    // isForever out of that list, so such a row stays on show.
    SetActive(std::ranges::count(DataManager::Save->User()->Point, index) == 0);
}

bool PointItem::BuyCondition()
{
    return Helper::Compare(DataManager::Save->User()->Currency.Get(CurrencyType::Point), Entity().Price);
}

void PointItem::BuySuccess()
{
    UserSave* user = DataManager::Save->User();
    if (!isForever)
        user->RewardPoint(index);
    user->DecreaseCurrency(CurrencyType::Point, Entity().Price);
    // The sale and the payment go into one save, before the loot and the announcement.
    user->Save();
    MainGameScene::S()->Loot->Loot(Entity().Reward);
    ShowStock();
    Announce();
}

void PointItem::Bind(Binder& binder)
{
    BIND(uiButtonCurrency);
}

void UINoelItem::Announce()
{
    Channels::S()->evtLootRewardNoel.Raise(Kind());
    AppManager::Analytics->OnRewardEvent(Kind());
}

void UIJerwelryItem::Announce()
{
    Channels::S()->evtLootRewardEvent.Raise(Kind());
    AppManager::Analytics->OnCollectJewelry(index);
}

void UIJerwelryItem::Bind(Binder& binder)
{
    PointItem::Bind(binder);
    BIND(isForever);
}
