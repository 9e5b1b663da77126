#pragma once

#include "core/loot/LootData.h"
#include "core/screens/UIView.h"
#include "specials/cards/UIOpenSpecial.h"

#include <deque>

class Skeleton;
class UICurrency;

/// A chest that gives up its rewards one tap at a time. All is granted before the first tap; only the diamonds for
/// cards that are of no more use wait for the screen to close.
class UIChestOpening : public UIView
{
public:
    /// The tap on the chest: the next reward, or haste for the one that is coming.
    void OpenChest();
    void Hide() override;
    void Back() override;

    void Bind(Binder& binder) override;

protected:
    void Init() override;
    /// Grants the rewards, and brings the chest in.
    void Begin(const LootList& rewards);

    /// The next reward is on its way, and has come into view.
    virtual void ClearReward() = 0;
    virtual void ShowReward(const Vorn::Loot::LootData& reward) = 0;
    /// The clip between two rewards.
    virtual std::string_view Rest() = 0;

    Ref<Skeleton> anim;

private:
    struct Step
    {
        Vorn::Loot::LootData reward;
        Rarity rarity = Rarity::Common;
        /// What the card makes of its character.
        std::optional<OpenSpecial> special;
        /// Diamonds.
        int surplus = 0;
    };

    static std::deque<Step> Plan(const LootList& rewards);
    void OnEvent(const std::string& clip, const std::string& event);
    void OnComplete(const std::string& clip);
    void PaySurplus();

    Ref<Node> objOpen;
    Ref<Node> objContinue;
    Ref<Node> objDiamond;
    Ref<UICurrency> uiCurrency;

    std::deque<Step> steps;
    Step active;
    bool isClick = false;
    std::shared_ptr<CurrencyData> diamond;
};
