/*
 * Spawns a cell for each row of the gem table and fills it with amount, icon and price. A click
 * loots the amount that `Set` stored and ends with `Products::Granted`.
 */
#include "shop/store/UIGem.h"

#include "core/audio/AudioManager.h"
#include "core/math/Helper.h"
#include "core/resources/PoolManager.h"
#include "core/resources/ResourceManager.h"
#include "database/DatabaseManager.h"
#include "engine/draw/Image.h"
#include "engine/draw/Text.h"
#include "engine/markup/Binder.h"
#include "playerdata/DatasaveManager.h"
#include "progression/host/MainGameScene.h"
#include "progression/rewards/UILoot.h"
#include "shop/store/Products.h"

void UIGemItem::Set(int id)
{
    // `id` is a position in the list, counted from 0, and it also picks the icon, so reordering
    // the rows needs the sprites renumbered.
    const GemEntity& pack = DataManager::Base->Gem.List.at(id);
    quantity = pack.Quantity;
    imgIcon->sprite = LoadSprite("Gem", id);
    imgIcon->SetNativeSize();
    txtQuantity->SetText(Helper::Show(quantity));
    txtPrice->SetText(Products::Label(pack.Product));
}

void UIGemItem::OnClick()
{
    MainGameScene::S()->Loot->Loot(CurrencyData(CurrencyType::Diamond, quantity));
    AudioManager::Play("Expense_Coin");
    Products::Granted();
}

void UIGemItem::Bind(Binder& binder)
{
    BIND(txtPrice);
    BIND(txtQuantity);
    BIND(imgIcon);
    BIND_ACTION(OnClick);
}

void UIGem::Init()
{
    // The signed size matches the `int` counter, and an empty table spawns nothing.
    for (int id = 0; id < std::ssize(DataManager::Base->Gem.List); ++id)
        PoolManager::Spawn(prb, Content)->Set(id);
}

void UIGem::Bind(Binder& binder)
{
    UIView::Bind(binder);
    BIND(prb);
    BIND(Content);
}

REGISTER_COMPONENT(UIGemItem);
REGISTER_COMPONENT(UIGem);
