/*
 * Runs the two point shop screens, their info popups and the icon that opens whichever shop the
 * remote config names. Showing a shop gives its cells their row numbers, and the cells do the
 * selling themselves.
 */
#include "events/points/PointShops.h"

#include "core/app/AppManager.h"
#include "engine/markup/Binder.h"
#include "engine/ui/ScrollView.h"
#include "events/points/PointItems.h"
#include "playerdata/DatasaveManager.h"
#include "playerdata/services/AnalyticsManager.h"
#include "progression/host/MainGameScene.h"

void PointShop::Show(const Payload& payload)
{
    UIEvent::Show(payload);
    // The order of the cells in items decides which row each one sells, so the table needs a row
    // for every bound cell.
    for (int row = 0; row < std::ssize(items); ++row)
        items[row]->Set(row);
    sc->SetVerticalPosition(1);
}

void PointShop::Bind(Binder& binder)
{
    UIEvent::Bind(binder);
    BIND(items);
    BIND(sc);
    BIND_ACTION(Infor);
}

void UIEventNoel::Infor()
{
    MainGameScene::S()->Show<UIInforEventNoel>();
}

void UIEventJerwelry::Infor()
{
    MainGameScene::S()->Show<UIInforEventJerwelry>();
}

void UIIconEventPoint::OnClick()
{
    // A value other than these two opens no shop, yet the click is still reported.
    const Point shop = DataManager::Save->RemoteConfig()->Point;
    if (shop == Point::Jerwelry)
        MainGameScene::S()->Show<UIEventJerwelry>();
    else if (shop == Point::Noel)
        MainGameScene::S()->Show<UIEventNoel>();
    AppManager::Analytics->OnClickIconPoint();
}

REGISTER_COMPONENT(UIEventNoel);
REGISTER_COMPONENT(UIEventJerwelry);
REGISTER_COMPONENT(UIInforEventNoel);
REGISTER_COMPONENT(UIInforEventJerwelry);
REGISTER_COMPONENT(UIIconEventPoint);
