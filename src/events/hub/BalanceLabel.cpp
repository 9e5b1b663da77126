/*
 * Keeps a label at the shown amount of one currency, rewriting it when a change of that currency
 * is announced. It listens only while enabled, so enabling also fills the label at once to catch
 * up on changes it did not hear.
 */
#include "events/hub/BalanceLabel.h"

#include "core/events/EventBus.h"
#include "core/math/Helper.h"
#include "engine/draw/Text.h"
#include "engine/markup/Binder.h"
#include "playerdata/DatasaveManager.h"

void BalanceLabel::OnEnable()
{
    RegisterListener(EventID::ChangeCurrency, {this, &BalanceLabel::OnChangeCurrency});
    OnChangeCurrency(currency);
}

void BalanceLabel::OnDisable()
{
    RemoveListener(EventID::ChangeCurrency, {this, &BalanceLabel::OnChangeCurrency});
}

void BalanceLabel::OnChangeCurrency(CurrencyType changed)
{
    if (changed == currency)
        label->SetText(Helper::Show(DataManager::Save->User()->Shown(currency)));
}

void BalanceLabel::Bind(Binder& binder)
{
    BIND_REQUIRED(currency);
    BIND(label);
}

REGISTER_COMPONENT(BalanceLabel);
