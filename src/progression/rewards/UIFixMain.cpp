/*
 * Turns amounts into flights of pooled tokens and reveals a credited amount on its counter bit by
 * bit as they land. A plain currency amount is first promised to the user record, while a promise
 * made elsewhere must still be open. Both then go through `Show`, which ties each landing to a
 * delivery, whereas the picture overload flies tokens without touching the record. The flights
 * share `Fly`, which counts the landings so that `complete` runs after the last.
 */
#include "progression/rewards/UIFixMain.h"

#include "core/base/Utils.h"
#include "core/behaviours/Effects.h"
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
    // Rounds up and stops at ten: 0.4 gives 1 token, 3.2 gives 4 and 250 gives 10. Capping before
    // the cast keeps huge amounts within the range of an int.
    return amount > 0 ? static_cast<int>(std::ceil(std::min(amount, mostTokens))) : 0;
}
} // namespace

void UIFixMain::Loot(const CurrencyData& data, Node* start, Node* end, Callback complete, float delay)
{
    // Tokens for the amount asked, not for what was credited: a full piggy bank takes nothing in, but the tokens still
    // come.
    const int tokens = TokensFor(data.Value);
    if (tokens == 0)
        return complete();
    Show(DataManager::Save->User()->Promise(data), tokens, start, end, complete, delay);
}

void UIFixMain::Loot(const std::shared_ptr<CurrencyData>& promise, Node* start, Node* end, Callback complete,
                     float delay)
{
    if (DataManager::Save->User()->IsPromised(promise))
        Show(promise, TokensFor(promise->Value), start, end, complete, delay);
    else
        complete();
}

void UIFixMain::Show(const std::shared_ptr<CurrencyData>& promise, int tokens, Node* start, Node* end,
                     Callback complete, float delay)
{
    UserSave* user = DataManager::Save->User();
    if (tokens == 0)
    {
        // No token will land, so the promise is delivered as the last token would do it.
        user->Deliver(promise, 1);
        return complete();
    }
    const auto landed = [user, promise, complete](int flying) {
        // The count includes the token that has just landed: three tokens deliver with 3, 2 and 1.
        user->Deliver(promise, flying + 1);
        if (flying == 0)
            complete();
    };
    Fly(tokens, Utils::GetCurrency(promise->Type), start, end ? end : LandingOf(promise->Type), delay, {this, landed});
}

void UIFixMain::Loot(double value, std::string_view picture, Node* start, Node* end, Callback complete, float delay)
{
    const int tokens = end ? TokensFor(value) : 0;
    if (tokens == 0)
        return complete();
    const auto landed = [complete](int flying) {
        if (flying == 0)
            complete();
    };
    Fly(tokens, picture, start, end, delay, {this, landed});
}

Node* UIFixMain::LandingOf(CurrencyType type) const
{
    for (const UIFixItem* counter : items)
        if (counter->Type() == type)
            return counter->TranIcon();
    // A currency without a counter of its own lands on the bar's content.
    return content;
}

// With no tokens `landed` is never called, so callers deal with zero themselves.
void UIFixMain::Fly(int tokens, std::string_view picture, Node* start, Node* end, float delay,
                    Delegate<void(int)> landed)
{
    // The tokens share one count through the pointer, so it falls correctly in whatever order they
    // land.
    const Callback arrival(this, [flying = std::make_shared<int>(tokens), landed, end = Ref<Node>(end)] {
        if (FlashSprite* counter = end ? end->Get<FlashSprite>() : nullptr)
            counter->Flash();
        landed(--*flying);
    });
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
