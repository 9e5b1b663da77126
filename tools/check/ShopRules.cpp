/*
 * Asks for the labels, texts and sprites that the shop tables name, then opens the real shop in a
 * running game and looks at its boost cells. Most results are dropped on purpose, because asking
 * is itself the test.
 */
#include "check/ContentCheck.h"
#include "core/resources/ResourceManager.h"
#include "database/DatabaseManager.h"
#include "engine/text/Localization.h"
#include "playerdata/DatasaveManager.h"
#include "progression/host/MainGameScene.h"
#include "script/Driver.h"
#include "script/Screen.h"
#include "shop/store/Products.h"
#include "shop/store/UIShop.h"

// Prices, terms and sprites log what they miss, which fails the check.
CONTENT_RULE(Shop)
{
    const DatabaseManager& tables = *DataManager::Base;
    for (const auto& [type, pack] : tables.Package.Dictionary)
        Products::Label(pack.Product);
    for (const auto& [type, offer] : tables.Offer.Dictionary)
    {
        Products::Label(offer.Product);
        Translate(EnumName(type));
        LoadSprite("IconBox", type);
    }
    // A row without a Product has no label to ask for, as with the free gift in the first row.
    for (const MerchantLottoEntity& goods : tables.MerchantLotto.List)
        if (!goods.Product.empty())
            Products::Label(goods.Product);
    for (const char* currency : {"Coin", "Moon", "Farm"})
        LoadSprite("Boost", currency);

    // Opening the shop asks for the rest.
    game.StartAt("Zone0_1");
    MainGameScene::S()->Show<UIShop>();
    const std::vector<Node*> cells = Screen::FindAll("UIBoosts/items");
    const std::vector<Node*> instant = Screen::FindAll("UIBoostItemCurrency");
    // The order of these tests matters: the single instant cell is compared with the first cell
    // only after both counts are right.
    if (cells.size() != tables.Boost.List.size() || instant.size() != 1 || instant[0] != cells.at(0))
        problems.emplace_back(
            "Shop/Boosts needs one cell for each row of Boost, and only the first is the instant one");
}
