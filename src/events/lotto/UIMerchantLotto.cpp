/*
 * Sells the lotto's ticket packs, with row 0 of the table as the free one. The base row holds the
 * index, works out the purchases left and hands over the goods; the derived rows add their own
 * labels. A purchase loots the rewards, saves the count, redraws the row and raises the event that
 * the merchant's badge listens to.
 */
#include "events/lotto/UIMerchantLotto.h"

#include "core/events/Channels.h"
#include "core/math/Helper.h"
#include "core/widgets/UIToast.h"
#include "database/DatabaseManager.h"
#include "engine/draw/Text.h"
#include "engine/markup/Binder.h"
#include "engine/text/Localization.h"
#include "events/lotto/UIEventLotto.h"
#include "playerdata/DatasaveManager.h"
#include "progression/host/MainGameScene.h"
#include "progression/rewards/UILoot.h"
#include "shop/store/Products.h"

const MerchantLottoEntity& UIItemMerchantLotto::Entity() const
{
    // Set must have run first: index starts at -1, which names no row.
    return DataManager::Base->MerchantLotto.List.at(index);
}

int UIItemMerchantLotto::Left() const
{
    return Entity().Limit - DataManager::Save->MerchantLotto()->GetCount(index);
}

void UIItemMerchantLotto::Set(int row)
{
    index = row;
    // The call is virtual, so a priced row refreshes its remaining count here as well.
    SetTurn();
}

void UIItemMerchantLotto::SetTurn()
{
    objBuy->SetActive(Left() > 0);
    // Tested as 0 or less because a limit can drop below what was already bought: a limit of 2
    // after 3 purchases leaves -1, which still reads as sold out.
    objSoldOut->SetActive(Left() <= 0);
}

void UIItemMerchantLotto::BuySuccess()
{
    // Tickets are split off because they fly to the lotto's own balance, while the rest goes
    // through the common loot screen. A pack of 5 tickets, a chest and 3 more tickets gives a list
    // with the chest and a sum of 8.
    LootList others;
    double tickets = 0;
    for (const Vorn::Loot::LootData& reward : Entity().Rewards)
    {
        if (const auto* currency = reward.As<CurrencyData>(); currency && currency->Type == CurrencyType::Ticket)
            tickets += currency->Value;
        else
            others.push_back(reward);
    }
    MainGameScene::S()->Loot->Loot(others);
    UIEventLotto::LootTickets(tickets, GetNode());
    DataManager::Save->MerchantLotto()->Buy(index);
    DataManager::Save->MerchantLotto()->Save();
    SetTurn();
    Channels::S()->evtReceivedMerchantLotto.Raise(index);
}

void UIItemMerchantLotto::SoldOut()
{
    UIToast::ShowTerm("You have run out of purchases");
}

void UIItemMerchantLotto::Bind(Binder& binder)
{
    BIND(objSoldOut);
    BIND(objBuy);
    BIND_ACTION(BuySuccess);
    BIND_ACTION(SoldOut);
}

void UIItemMerchantLottoFree::Set(int row)
{
    UIItemMerchantLotto::Set(row);
    // Reads the first reward alone, so the free row needs at least one.
    txtTicket->SetText("x" + Helper::Show(Entity().Rewards.at(0).Data->Value));
}

void UIItemMerchantLottoFree::Bind(Binder& binder)
{
    UIItemMerchantLotto::Bind(binder);
    BIND(txtTicket);
}

void UIItemMerchantLottoNormal::Set(int row)
{
    UIItemMerchantLotto::Set(row);
    cells.Show(Entity().Rewards, lootContent);
    if (!Entity().Product.empty())
        txtPrice->SetText(Products::Label(Entity().Product));
}

void UIItemMerchantLottoNormal::SetTurn()
{
    UIItemMerchantLotto::SetTurn();
    txtTurn->SetText(Translate("Remaining", Left()));
}

void UIItemMerchantLottoNormal::Buy()
{
    // The goods are handed over and the count is saved before Products is told of the grant.
    BuySuccess();
    Products::Granted();
}

void UIItemMerchantLottoNormal::Bind(Binder& binder)
{
    UIItemMerchantLotto::Bind(binder);
    BIND(txtTurn);
    BIND(txtPrice);
    BIND(lootContent);
    cells.Bind(binder);
    BIND_ACTION(Buy);
}

void UIMerchantLotto::Init()
{
    UIView::Init();
    // The free row takes index 0 and the prefab fills the rest: a table of 4 rows makes 3 copies.
    items = {itemFree};
    while (items.size() < DataManager::Base->MerchantLotto.List.size())
        items.emplace_back(itemPrb.Instantiate(container));
}

void UIMerchantLotto::Show(const Payload& payload)
{
    UIView::Show(payload);
    // Done at each Show rather than in Init, so the counts follow the save when the tab is
    // reopened.
    for (int row = 0; row < std::ssize(items); ++row)
        items[row]->Set(row);
}

void UIMerchantLotto::Bind(Binder& binder)
{
    UIView::Bind(binder);
    BIND(itemFree);
    BIND(itemPrb);
    BIND(container);
}

REGISTER_COMPONENT(UIItemMerchantLottoFree);
REGISTER_COMPONENT(UIItemMerchantLottoNormal);
REGISTER_COMPONENT(UIMerchantLotto);
