/*
 * Plays a memory game against the clock and then shows and grants the winnings. Present shuffles
 * the faces, resets the score and starts CountDown, while taps go through Open, which compares a
 * card with the one waiting in late. The game closes when its cards are solved or the time is up.
 * Settle turns the score into coins and diamonds and passes them to UIMiniGameReward, or runs the
 * deal's callback directly if there are none.
 */
#include "specials/minigames/UIMiniGame.h"

#include "core/app/DataliveManager.h"
#include "core/base/Utils.h"
#include "core/math/Helper.h"
#include "core/resources/ResourceManager.h"
#include "core/types/DishType.h"
#include "core/widgets/UICurrency.h"
#include "engine/draw/Text.h"
#include "engine/markup/Binder.h"
#include "engine/time/Tween.h"
#include "platform/Clock.h"
#include "playerdata/services/AnalyticsManager.h"
#include "progression/host/MainGameScene.h"
#include "progression/rewards/UILoot.h"
#include "restaurant/registries/DictionaryMachine.h"

REGISTER_COMPONENT(UICardWoman);
REGISTER_COMPONENT(UIMiniGame);
REGISTER_COMPONENT(UIMiniGameReward);

void UICardWoman::Set(int face)
{
    data.Id = face;
    imgIcon->sprite = face == DataMiniGame::diamondFace ? LoadSprite("Currency", "Diamond")
                                                        : LoadSprite("Upgrade", static_cast<DishType>(face));
}

void UICardWoman::Close()
{
    // Solved and face up are separate states. Clearing the flag here also resets the cards for a
    // new game, since Set leaves it as it was.
    data.isOpen = false;
    PlayingCard::Close();
}

void UIMiniGame::Bind(Binder& binder)
{
    UIView::Bind(binder);
    BIND(items);
    BIND(objLock);
    BIND(timeEnd);
    BIND(calm);
    BIND(alarm);
    BIND(faded);
    BIND(alarmScale);
}

void UIMiniGame::Init()
{
    for (UICardWoman* card : items)
        card->onTap = {this, [this, card] { Open(card); }};
}

void UIMiniGame::Present()
{
    // The deal is copied, so the shuffle doesn't reorder the stored one. It needs a face for each
    // item, or at() throws.
    auto deal = Current<MemoryDeal>();
    Helper::Shuffle(deal.faces);
    for (size_t i = 0; i < items.size(); ++i)
    {
        items[i]->Set(deal.faces.at(i));
        items[i]->Close();
    }
    objLock->SetActive(false);
    late = nullptr;
    diamond = 0;
    couple = 0;
    StartRoutine(Turn(), CountDown(deal.exit));
}

Routine UIMiniGame::CountDown(float seconds)
{
    const DateTime end = Clock::Trusted().AddSeconds(seconds);
    // Tweens left on the label's node from an earlier game would go on changing it after this
    // reset.
    Tween::KillAllOn(timeEnd->GetNode());
    timeEnd->color = calm;
    timeEnd->GetNode()->SetScale({1, 1});
    // The time left is read from the clock on each pass, so waits that run slightly long don't add
    // up.
    for (TimeSpan left = Clock::Until(end); left.IsPositive(); left = Clock::Until(end))
    {
        timeEnd->SetText(Helper::Show(left));
        co_await Seconds(1);
        // left was measured before the one-second wait, which the + 1 makes up for. With
        // TimeWarning 5, a value of 6 has become about 5 by now, and the warning starts.
        if (left.TotalSeconds() <= DataManager::Live->GameConfig.TimeWarning + 1)
            Fog();
    }
    Hide();
}

void UIMiniGame::Fog()
{
    constexpr float half = 0.5f;
    const Delegate<void(Color)> paint(Turn(), [this](Color color) { timeEnd->color = color; });
    // The first half goes from the current colour to alarm while the label grows, and the second
    // fades and shrinks it. Together they last one second, the same as a pass of CountDown.
    Tween::Tint(timeEnd->color, alarm, half, paint);
    Tween::Tint(alarm, faded, half, paint).SetDelay(half);
    Tween::Scale(timeEnd->GetNode(), {alarmScale, alarmScale}, half);
    Tween::Scale(timeEnd->GetNode(), {1, 1}, half).SetDelay(half);
}

void UIMiniGame::Open(UICardWoman* card)
{
    // This keeps a card from being paired with itself, and solved cards from being played again.
    if (card->IsFaceUp())
        return;
    card->Open();
    // late is emptied whatever the outcome, so the next card starts a new try. After dish 3,
    // another 3 makes a pair, while any other face, the diamond included, turns both cards back.
    if (const Ref<UICardWoman> first = std::exchange(late, nullptr); first && first->Data().Id == card->Data().Id)
    {
        first->Complete();
        card->Complete();
        ++couple;
    }
    else if (first)
        StartRoutine(Turn(), TurnBack(first, card));
    else if (card->Data().Id == DataMiniGame::diamondFace)
    {
        // The diamond has no partner: it counts only as the first card of a try, and is then
        // solved at once.
        card->Complete();
        diamond = DataManager::Live->GameConfig.BaseDiamondWonder;
    }
    else
        late = card;

    if (CheckComplete())
    {
        Hide();
        AppManager::Analytics->OnCompleteWonderLady();
    }
}

bool UIMiniGame::CheckComplete() const
{
    // Solved cards are counted, not those face up, so a wrong pair still on show can't end the
    // game.
    return std::ranges::all_of(items, [](const UICardWoman* card) { return card->Data().isOpen; });
}

Routine UIMiniGame::TurnBack(Ref<UICardWoman> first, Ref<UICardWoman> second)
{
    // While the two wrong cards are on show the table is locked, so no new try can begin before
    // they are closed.
    objLock->SetActive(true);
    co_await Seconds(DataManager::Live->GameConfig.TimeFlipCard);
    first->Close();
    second->Close();
    objLock->SetActive(false);
}

void UIMiniGame::Settle()
{
    const GameConfig& config = DataManager::Live->GameConfig;
    const auto deal = Current<MemoryDeal>();
    // With a base of 100, upgrades of 50, 3 pairs, a coin ratio of 2 and a deal ratio of 1.5, this
    // gives (100 + 50 * 3 * 2) * 1.5 = 600.
    const double coin =
        (config.BaseCoinWonder + DictionaryMachine::S()->AllCurrencyUpgrade() * couple * config.RatioCoinWonder) *
        deal.ratio;
    if (coin == 0 && diamond == 0)
        return deal.callback();
    // The callback travels with the winnings, so it is the reward screen that runs it in this
    // case.
    MainGameScene::S()->Show<UIMiniGameReward>(UIMiniGameReward::Winnings{coin, diamond, deal.callback});
}

void UIMiniGameReward::Bind(Binder& binder)
{
    UIView::Bind(binder);
    BIND(objDiamond);
    BIND(currency);
    BIND(txtDiamond);
    BIND_ACTION(Take);
}

void UIMiniGameReward::Present()
{
    const auto won = Current<Winnings>();
    currency->Set(CurrencyData(Utils::LevelCurrency(), won.coin));
    txtDiamond->SetText(Helper::Show(won.diamond));
    objDiamond->SetActive(won.diamond > 0);
}

void UIMiniGameReward::Settle()
{
    const auto won = Current<Winnings>();
    won.callback();
    MainGameScene::S()->Loot->Loot(CurrencyData(Utils::LevelCurrency(), won.coin));
    // Coins are granted in any case, but diamonds only if some were won, matching the visibility
    // of objDiamond.
    if (won.diamond > 0)
        MainGameScene::S()->Loot->Loot(CurrencyData(CurrencyType::Diamond, won.diamond));
}
