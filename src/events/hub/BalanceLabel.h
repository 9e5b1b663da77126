#pragma once

#include "core/types/RewardTypes.h"
#include "engine/scene/Component.h"

class Text;

/// Keeps the text on its node at the player's balance of one currency, for as long as it is shown.
class BalanceLabel : public Component
{
public:
    void Bind(Binder& binder) override;

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnChangeCurrency(CurrencyType changed);

    CurrencyType currency{};
    Ref<Text> label;
};
