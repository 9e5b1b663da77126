/*
 * Keeps a counter's text in step with the balance the user record wants shown, which can lag
 * behind the credited one while tokens fly. Waking subscribes to currency and language changes,
 * and starting draws the first value. The variants build on these two steps, so their overrides
 * must still call the base ones.
 */
#include "progression/rewards/UIFixItem.h"

#include "core/base/Utils.h"
#include "core/events/EventBus.h"
#include "core/math/Helper.h"
#include "core/resources/ResourceManager.h"
#include "core/tutorial/Tutorial.h"
#include "engine/draw/Image.h"
#include "engine/draw/Text.h"
#include "engine/markup/Binder.h"
#include "engine/text/Localization.h"
#include "playerdata/DatasaveManager.h"
#include "progression/host/MainGameScene.h"
#include "shop/store/UIShop.h"

Node* UIFixItem::TranIcon() const
{
    return imgBg->GetNode();
}

void UIFixItem::OnWake()
{
    RegisterListener(EventID::ChangeCurrency, {this, &UIFixItem::UpdateCurrency});
    // Passing the counter's own type gets through the check in `UpdateCurrency`, so the text is
    // written again although no balance changed.
    Localization::S()->languageChanged.AddListener({this, [this] { UpdateCurrency(type); }});
}

void UIFixItem::OnStart()
{
    UpdateCurrency(type);
}

void UIFixItem::UpdateCurrency(CurrencyType changed)
{
    if (changed == type)
        Set(DataManager::Save->User()->Shown(type));
}

void UIFixItem::Set(double amount)
{
    txtAmount->SetText(Helper::Show(amount));
}

void UIFixItem::Bind(Binder& binder)
{
    BIND(type);
    BIND(txtAmount);
    BIND(imgBg);
}

void UIFixItemCoin::OnWake()
{
    // Set before the base wakes and draws, and in place of any type that markup gave.
    type = Utils::LevelCurrency();
    UIFixItem::OnWake();
}

void UIFixItemCoin::OnStart()
{
    UIFixItem::OnStart();
    imgBg->sprite = LoadSprite("Currency", Utils::GetCurrency(type));
    imgIcon->sprite = LoadSprite("IconCurrency", Utils::GetCurrency(type));
}

void UIFixItemCoin::Bind(Binder& binder)
{
    UIFixItem::Bind(binder);
    BIND(imgIcon);
}

void UIFixItemDiamond::OnWake()
{
    UIFixItem::OnWake();
    objAdd->SetActive(Tutorial::IsComplete(Tut::Shop));
    // Covers a tutorial that is completed while the counter is already on screen; the line above
    // covers one completed earlier.
    Tutorial::RegisterComplete(Tut::Shop, {this, [this] { objAdd->SetActive(true); }});
}

void UIFixItemDiamond::OnClick()
{
    if (Tutorial::IsComplete(Tut::Shop))
        MainGameScene::S()->Show<UIShop>()->SetStatus(ShopStatus::Gem);
}

void UIFixItemDiamond::Bind(Binder& binder)
{
    UIFixItem::Bind(binder);
    BIND(objAdd);
    BIND_ACTION(OnClick);
}

REGISTER_COMPONENT(UIFixItem);
REGISTER_COMPONENT(UIFixItemCoin);
REGISTER_COMPONENT(UIFixItemDiamond);
