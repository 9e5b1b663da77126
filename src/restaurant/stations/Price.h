#pragma once

#include "core/types/RewardTypes.h"
#include "engine/base/Ref.h"
#include "engine/scene/Component.h"

class Image;
class Text;

/// An amount of a currency, shown on the floor.
class Price : public Component
{
public:
    void Set(CurrencyType currency);
    void Set(double amount);
    void Bind(Binder& binder) override;

private:
    Ref<Text> txtPrice;
    Ref<Image> spBg;
    Ref<Image> spIcon;
    CurrencyType type = CurrencyType::Coin;
};
