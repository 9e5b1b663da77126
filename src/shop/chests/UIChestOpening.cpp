/*
 * Reveals a list of rewards one tap at a time. Begin turns the list into a queue of steps,
 * promises the diamonds for surplus cards, grants the rewards and plays the entry clip. After that
 * each tap pops one step and starts its clip; an event inside the clip shows the card, and the end
 * of the clip allows the next tap. Closing the screen settles the promise.
 */
#include "shop/chests/UIChestOpening.h"

#include "core/audio/AudioManager.h"
#include "core/config/Constant.h"
#include "core/math/Helper.h"
#include "core/widgets/UICurrency.h"
#include "database/DatabaseManager.h"
#include "engine/markup/Binder.h"
#include "engine/skeleton/Skeleton.h"
#include "playerdata/DatasaveManager.h"
#include "progression/host/MainGameScene.h"
#include "progression/rewards/UIFixMain.h"
#include "progression/rewards/UILoot.h"
#include "shop/collection/EquipmentPiece.h"

namespace
{
/// A special character's card as the reveal has shown it so far.
struct CardCopy
{
    HumanSave card;
    /// The record gains at most one star for all the cards of one grant.
    bool starred = false;
};

// Plays the cards through on the copy, leaving the record alone. If the present star costs 10, a
// copy with 8 cards that gets 5 holds 13, pays 10, keeps 3 and gains a star. Further cards of that
// character in the same list then only add to the count.
OpenSpecial ReciveCacheSpecial(CardCopy& copy, const SpecialRwData& cards)
{
    HumanSave& card = copy.card;
    const std::vector<int>& costs = Specials::StarCosts(cards.Id);
    card.IncreaseCount(static_cast<int>(cards.Value));
    // As the record itself reads its stars, so that a star below none never reads outside the costs.
    if (!copy.starred && static_cast<std::size_t>(card.Star) < costs.size() && card.Count >= costs[card.Star])
    {
        // Pay before the star goes up: afterwards the same index would read the next star's cost,
        // or run past the end at the last star.
        card.DecreaseCount(costs[card.Star]);
        card.UpStar();
        copy.starred = true;
    }
    // Star and count are those after the upgrade. Max means that no cost is left to pay.
    return {
        .Reward = false, .Max = card.Star >= std::ssize(costs), .Id = cards.Id, .Count = card.Count, .Star = card.Star};
}
} // namespace

void UIChestOpening::Bind(Binder& binder)
{
    UIView::Bind(binder);
    BIND(anim);
    BIND(objOpen);
    BIND(objContinue);
    BIND(objDiamond);
    BIND(uiCurrency);
    BIND_ACTION(OpenChest);
}

void UIChestOpening::Init()
{
    anim->EventFired.AddListener({this, &UIChestOpening::OnEvent});
    anim->Completed.AddListener({this, &UIChestOpening::OnComplete});
}

std::deque<UIChestOpening::Step> UIChestOpening::Plan(const LootList& rewards)
{
    std::deque<Step> plan;
    // Keyed by character, so that several cards of one character in a list build on each other
    // instead of each starting from the save.
    std::map<int, CardCopy> cache;
    for (const Vorn::Loot::LootData& reward : rewards)
    {
        Step& step = plan.emplace_back(Step{reward});
        if (const auto* cards = reward.As<SpecialRwData>())
        {
            step.rarity = Specials::RarityOf(cards->Id);
            const HumanSave& saved = *DataManager::Save->Special()->Dictionary.At(cards->Id);
            CardCopy& copy = cache.try_emplace(cards->Id, CardCopy{saved}).first->second;
            // Tested before this card is added: the card that brings the last star is still of
            // use, and only those after it count as surplus.
            if (copy.card.Star >= std::ssize(Specials::StarCosts(cards->Id)))
                step.surplus = DataManager::Base->Rarity.Dictionary.At(step.rarity).DiamondSpecial;
            step.special = ReciveCacheSpecial(copy, *cards);
        }
        else if (const auto* equipment = reward.As<EquipmentData>())
        {
            const EquipmentPiece piece(equipment->Id);
            step.rarity = piece.entity->Rarity;
            step.surplus = piece.IsMax() ? piece.rarity->DiamondEquipment : 0;
        }
    }
    return plan;
}

void UIChestOpening::Begin(const LootList& rewards)
{
    // Settles a promise left from an earlier reveal, which the assignment below would otherwise
    // overwrite.
    PaySurplus();
    MainGameScene::S()->ShowFixed(this, false);
    steps = Plan(rewards);
    // Paid now, so that neither leaving nor a crash in mid-reveal loses it; the counter shows it at the end.
    CurrencyData surplus(CurrencyType::Diamond, 0);
    // Steps with 0, 20 and 20 make one promise of 40. A total of zero makes none, and `diamond`
    // stays null.
    for (const Step& step : steps)
        surplus.Value += step.surplus;
    if (surplus.Value > 0)
        diamond = DataManager::Save->User()->Promise(surplus);

    ClearReward();
    isClick = false;
    // With an empty list there is nothing to open, so the way out is offered at once.
    objOpen->SetActive(!steps.empty());
    objContinue->SetActive(steps.empty());
    objDiamond->SetActive(false);
    anim->timeScale = 1;
    anim->Play("AAA_Born");
    // Granted only after Plan, which has to compare the cards with the record as it stood before
    // them.
    MainGameScene::S()->Loot->Loot(rewards, false, false);
}

void UIChestOpening::OpenChest()
{
    // While a clip runs, a tap only doubles its speed; OnComplete sets it back to 1.
    if (!isClick)
    {
        anim->timeScale = 2;
        return;
    }
    if (steps.empty())
        return;
    isClick = false;
    objDiamond->SetActive(false);
    ClearReward();
    // The card is shown later, by the clip's event, so the step is kept here after it leaves the
    // queue. During the last card's clip the queue is therefore already empty, which OnComplete
    // relies on.
    active = std::move(steps.front());
    steps.pop_front();
    anim->Play("AAA_Atk" + Constant::Rarity2Atk.At(active.rarity));
    AudioManager::Play("Chest_Open");
}

void UIChestOpening::OnEvent(const std::string&, const std::string& event)
{
    if (event != "text_Card")
        return;
    ShowReward(active.reward);
    // A special character goes to its own reveal and skips the diamond label, though its surplus
    // is still in the sum that Begin promised.
    if (active.special)
        active.special->Reveal();
    else if (active.surplus > 0)
    {
        objDiamond->SetActive(true);
        uiCurrency->Set("+" + Helper::Show(active.surplus));
    }
}

void UIChestOpening::OnComplete(const std::string& clip)
{
    anim->timeScale = 1;
    if (clip == "AAA_Born")
        anim->Play("AAA_Idle", true);
    else if (clip.starts_with("AAA_Atk"))
    {
        // Called even when its clip goes unused, since an override may also clear the card from
        // view.
        const std::string_view rest = Rest();
        // After the last card there is nothing left to shut away: the chest stays open.
        anim->Play(steps.empty() ? std::string_view("AAA_Idle_Open") : rest, true);
    }
    else
        return;
    isClick = true;
    objOpen->SetActive(!steps.empty());
    objContinue->SetActive(steps.empty());
}

void UIChestOpening::Back()
{
    // The continue node is active only when no step is left, so Back cannot cut a reveal short.
    if (objContinue->IsActive())
        Hide();
}

void UIChestOpening::Hide()
{
    objContinue->SetActive(false);
    UIView::Hide();
    MainGameScene::S()->ShowFixed(this, true);
    PaySurplus();
}

void UIChestOpening::PaySurplus()
{
    // Emptying the member first means that one promise is paid out here at most once. A promise
    // that the record no longer holds is dropped without a payout.
    const std::shared_ptr<CurrencyData> owed = std::exchange(diamond, nullptr);
    if (!owed || !DataManager::Save->User()->IsPromised(owed))
        return;
    MainGameScene::S()->Fix->Loot(owed);
    AudioManager::Play("Expense_Coin");
}
