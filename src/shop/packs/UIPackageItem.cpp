/*
 * Sells a pack by its `Type`: checks the limit, counts and saves the purchase, loots the rewards,
 * then raises the event. The count lives in the shop save, the limit and rewards in the database,
 * and both are looked up by `Type` on each use.
 */
#include "shop/packs/UIPackageItem.h"

#include "core/events/Channels.h"
#include "database/DatabaseManager.h"
#include "engine/markup/Binder.h"
#include "playerdata/DatasaveManager.h"
#include "progression/host/MainGameScene.h"
#include "progression/rewards/UILoot.h"
#include "shop/packs/UINavigation.h"
#include "shop/store/Products.h"

bool UIPackageItem::IsInStock(PackageType type)
{
    // With a limit of 1, a count of 0 is in stock and a count of 1 is not.
    return DataManager::Save->Shop()->Packages.At(type)->Count < DataManager::Base->Package.Dictionary.At(type).Limit;
}

PackageSave& UIPackageItem::Save() const
{
    return *DataManager::Save->Shop()->Packages.At(Type);
}

PackageEntity& UIPackageItem::Entity() const
{
    return DataManager::Base->Package.Dictionary.At(Type);
}

void UIPackageItem::Hide()
{
    UIView::Hide();
    if (MainGameScene* host = MainGameScene::S(); host && host->Navigation)
        host->Navigation->OnPageClosed(Type);
}

void UIPackageItem::Buy()
{
    if (!Products::CheckLimit(Save().Count, Entity().Limit))
        return;
    Save().Buy();
    DataManager::Save->Shop()->Save();
    MainGameScene::S()->Loot->Loot(Entity().Rewards);
    // Virtual: an override runs after the rewards were handed to the loot and before `Granted`
    // uploads the save.
    BuySuccess();
    Products::Granted();
}

void UIPackageItem::BuySuccess()
{
    Channels::S()->evtBuyPackageSuccess.Raise(Type);
}

void UIPackageItem::HideNavigation()
{
    MainGameScene::S()->Navigation->Hide();
}

void UIPackageItem::Bind(Binder& binder)
{
    UIView::Bind(binder);
    BIND_REQUIRED(Type);
    BIND_ACTION(OnClick);
}
