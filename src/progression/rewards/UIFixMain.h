#pragma once

#include "core/loot/Payloads.h"
#include "engine/base/Delegate.h"
#include "engine/scene/Prefab.h"

class UIDummy;
class UIFixItem;

/// The bar of counters at the top of the screen, and the tokens that fly into it: `MainGameScene::S()->Fix`.
class UIFixMain : public Component
{
public:
    /// The seconds that tokens usually hang in the air.
    static constexpr float Hang = 0.4f;

    /// Credits the amount and writes the user record at once, then shows it arriving on the counter as its tokens
    /// land, and runs `complete` after the last (at once, when there are none): see `UserSave::Promise`. No `start`
    /// means the bar, no `end` the currency's counter.
    void Loot(const CurrencyData& data, Node* start = nullptr, Node* end = nullptr, Callback complete = {},
              float delay = Hang);
    /// The same, for an amount promised already; nothing flies once the promise was settled.
    void Loot(const std::shared_ptr<CurrencyData>& promise, Node* start = nullptr, Node* end = nullptr,
              Callback complete = {}, float delay = Hang);
    /// Only the flight, of tokens that show the currency with the key `picture`. Without an `end` there is none, and
    /// `complete` runs at once.
    void Loot(double value, std::string_view picture, Node* start, Node* end, Callback complete = {},
              float delay = Hang);

    void Bind(Binder& binder) override;

private:
    Node* LandingOf(CurrencyType type) const;
    void Show(const std::shared_ptr<CurrencyData>& promise, int tokens, Node* start, Node* end, Callback complete,
              float delay);
    /// `landed` hears how many tokens are still in the air.
    void Fly(int tokens, std::string_view picture, Node* start, Node* end, float delay, Delegate<void(int)> landed);

    Ref<Node> content;
    std::vector<Ref<UIFixItem>> items;
    Prefab<UIDummy> dummyUi;
};
