#include "progression/rewards/UIFixMain.h"

#include "core/base/Utils.h"
#include "core/resources/PoolManager.h"
#include "core/widgets/Dummy.h"
#include "engine/markup/Binder.h"
#include "playerdata/DatasaveManager.h"
#include "progression/rewards/UIFixItem.h"

#include <cmath>

namespace
{
constexpr double mostTokens = 10;

int TokensFor(double amount)
{
    return amount > 0 ? static_cast<int>(std::ceil(std::min(amount, mostTokens))) : 0;
}
} // namespace

void UIFixMain::Loot(const CurrencyData& data, Node* start, Node* end, Callback complete, float delay)
{
    const int tokens = TokensFor(data.Value);
    if (tokens == 0)
        return;
    UserSave* user = DataManager::Save->User();
    const auto landed = [user, promise = user->Promise(data), complete](int flying) {
        user->Deliver(promise, flying + 1);
        if (flying == 0)
            complete();
    };
    Fly(tokens, Utils::GetCurrency(data.Type), start, end ? end : LandingOf(data.Type), delay, {this, landed});
}

void UIFixMain::Loot(double value, std::string_view picture, Node* start, Node* end, Callback complete, float delay)
{
    const auto landed = [complete](int flying) {
        if (flying == 0)
            complete();
    };
    if (end)
        Fly(TokensFor(value), picture, start, end, delay, {this, landed});
}

Node* UIFixMain::LandingOf(CurrencyType type) const
{
    for (const UIFixItem* counter : items)
        if (counter->Type() == type)
            return counter->TranIcon();
    return content;
}

void UIFixMain::Fly(int tokens, std::string_view picture, Node* start, Node* end, float delay,
                    Delegate<void(int)> landed)
{
    const Callback arrival(this, [flying = std::make_shared<int>(tokens), landed] { landed(--*flying); });
    for (int i = 0; i < tokens; ++i)
    {
        UIDummy* token = PoolManager::Spawn(dummyUi, end);
        token->Set(picture);
        token->Loot(start ? start : GetNode(), end, arrival, delay);
    }
}

void UIFixMain::Bind(Binder& binder)
{
    BIND(content);
    BIND(items);
    BIND(dummyUi);
}

REGISTER_COMPONENT(UIFixMain);
