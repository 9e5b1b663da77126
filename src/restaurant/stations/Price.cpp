/*
 * Shows an amount with its currency's artwork, which is loaded only when the currency changes.
 */
#include "restaurant/stations/Price.h"

#include "core/base/Utils.h"
#include "core/math/Helper.h"
#include "core/resources/ResourceManager.h"
#include "engine/draw/Image.h"
#include "engine/draw/Text.h"
#include "engine/markup/Binder.h"

void Price::Set(CurrencyType currency)
{
    // The exchange stores the new currency and hands back the old. As type starts at Coin, a first
    // call with Coin loads nothing.
    if (std::exchange(type, currency) == currency)
        return;
    const std::string name = Utils::GetCurrency(currency);
    spBg->sprite = LoadSprite("Currency", name);
    if (Utils::IsLevelCurrency(currency))
        spIcon->sprite = LoadSprite("IconCurrency", name);
}

void Price::Set(double amount)
{
    txtPrice->SetText(Helper::Show(amount));
}

void Price::Bind(Binder& binder)
{
    BIND(txtPrice);
    BIND(spBg);
    BIND(spIcon);
}

REGISTER_COMPONENT(Price);
