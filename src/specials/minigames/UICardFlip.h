#pragma once

#include "engine/time/Routine.h"
#include "specials/minigames/PlayingCard.h"
#include "specials/popups/UISkillScreen.h"

#include <array>

class Skeleton;
class UICurrency;

/// The prizes on the table, one of which the player gets.
struct CardDeal
{
    static constexpr int cardCount = 4;

    std::array<CurrencyData, cardCount> currencies{};
    Callback callback;
};

/// A card that shows a prize.
class UICardItem : public PlayingCard
{
public:
    void Set(const CurrencyData& prize);

    void Bind(Binder& binder) override;

private:
    Ref<UICurrency> price;
};

/// The dealer shows the prizes of a `CardDeal`, turns them over, and lets the player pick a card.
class UICardFlip : public UISkillScreen, public IPopup
{
public:
    void Back() override {}

    void Bind(Binder& binder) override;

private:
    void Init() override;
    void Present() override;
    void Settle() override;
    Routine ShowReward();
    void Open(int index);
    Routine Reveal();
    void OnEvent(const std::string& clip, const std::string& event);
    void OnComplete(const std::string& clip);

    std::vector<Ref<UICardItem>> items;
    Ref<Node> objLock;
    Ref<Skeleton> sg;
    /// Settled at the deal: the card that is picked makes no difference.
    CurrencyData loot;
    int active = 0;
};
