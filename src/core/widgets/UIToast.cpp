#include "core/widgets/UIToast.h"

#include "core/base/Utils.h"
#include "core/loot/Payloads.h"
#include "core/math/Helper.h"
#include "core/resources/PoolManager.h"
#include "core/resources/ResourceManager.h"
#include "engine/draw/Image.h"
#include "engine/draw/Text.h"
#include "engine/markup/Binder.h"
#include "engine/text/Localization.h"
#include "progression/host/MainGameScene.h"

void UIToastItem::Set(std::string text)
{
    txtContent->SetText(std::move(text));
}

void UIToastItem::Bind(Binder& binder)
{
    BIND(txtContent);
}

void UIToastCurrency::Set(const CurrencyData& currency)
{
    const std::string key = Utils::GetCurrency(CurrencyType::Coin);
    UIToastItem::Set(Helper::Show(currency.Value));
    imgBg->sprite = LoadSprite("Currency", key);
    imgIcon->sprite = LoadSprite("IconCurrency", key);
    imgIcon->SetActive(Utils::IsLevelCurrency(currency.Type));
}

void UIToastCurrency::Bind(Binder& binder)
{
    UIToastItem::Bind(binder);
    BIND(imgBg);
    BIND(imgIcon);
}

void UIToast::ShowTerm(std::string_view term)
{
    MainGameScene::S()->Toast->Show(Translate(term));
}

void UIToast::ShowNotEnough(CurrencyType currency)
{
    ShowTerm("You don't have enough " + ToLower(Utils::GetCurrency(currency)));
}

void UIToast::Show(std::string content)
{
    PoolManager::Spawn(itemPrb, GetNode())->Set(std::move(content));
}

void UIToast::ShowCurrency(const CurrencyData& currency)
{
    PoolManager::Spawn(currencyPrb, GetNode())->Set(currency);
}

void UIToast::Bind(Binder& binder)
{
    BIND(itemPrb);
    BIND(currencyPrb);
}

REGISTER_COMPONENT(UIToastItem);
REGISTER_COMPONENT(UIToastCurrency);
REGISTER_COMPONENT(UIToast);
