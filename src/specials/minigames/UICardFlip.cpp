/*
 * Runs a card game in which the skeleton's animation sets the pace. Present shows the prizes,
 * draws the loot and locks the table, and the end of the closing clip unlocks it for a pick. Open
 * then plays the clip of the chosen card, whose "On" event starts Reveal. Settle grants the loot
 * drawn at the start.
 */
#include "specials/minigames/UICardFlip.h"

#include "core/base/Utils.h"
#include "core/resources/ResourceManager.h"
#include "core/widgets/UICurrency.h"
#include "engine/markup/Binder.h"
#include "engine/skeleton/Skeleton.h"
#include "platform/Random.h"
#include "playerdata/services/AnalyticsManager.h"
#include "progression/host/MainGameScene.h"
#include "progression/rewards/UILoot.h"

REGISTER_COMPONENT(UICardItem);
REGISTER_COMPONENT(UICardFlip);

void UICardItem::Bind(Binder& binder)
{
    PlayingCard::Bind(binder);
    BIND(price);
}

void UICardItem::Set(const CurrencyData& prize)
{
    Open();
    imgIcon->sprite =
        Utils::IsLevelCurrency(prize.Type) ? LoadSprite("Boost", Utils::GetCurrency(prize.Type)) : LoadSprite("Gem", 0);
    price->Set(prize);
}

void UICardFlip::Bind(Binder& binder)
{
    UIView::Bind(binder);
    BIND(items);
    BIND(objLock);
    BIND(sg);
    // Init and Present index items up to cardCount without a check, so a layout with another
    // number of cards is refused here.
    if (items.size() != CardDeal::cardCount)
        binder.Fail(fmt::format("the game is played with {} cards", CardDeal::cardCount));
}

void UICardFlip::Init()
{
    for (int index = 0; index < CardDeal::cardCount; ++index)
        items[index]->onTap = {this, [this, index] { Open(index); }};
    sg->EventFired.AddListener({this, &UICardFlip::OnEvent});
    sg->Completed.AddListener({this, &UICardFlip::OnComplete});
}

void UICardFlip::Present()
{
    const auto deal = Current<CardDeal>();
    for (int index = 0; index < CardDeal::cardCount; ++index)
        items[index]->Set(deal.currencies[index]);
    loot = deal.currencies[Random::Range(0, CardDeal::cardCount)];
    objLock->SetActive(true);
    sg->Play("Idle_Start", true);
    StartRoutine(Turn(), ShowReward());
}

Routine UICardFlip::ShowReward()
{
    co_await Seconds(1);
    sg->Play("Start_To_Close");
}

void UICardFlip::OnComplete(const std::string& clip)
{
    // Other clips report their end here too, and only the closing one may unlock the table.
    if (clip != "Start_To_Close")
        return;
    sg->Play("Idle_Close", true);
    objLock->SetActive(false);
}

void UICardFlip::Open(int index)
{
    active = index;
    // The lock stays on from here, so a second tap can't change active before Reveal uses it.
    objLock->SetActive(true);
    // Clips are numbered from 1: index 2 plays "Atk_3" here and "Idle_3" in Reveal.
    sg->Play(fmt::format("Atk_{}", index + 1));
}

void UICardFlip::OnEvent(const std::string&, const std::string& event)
{
    if (event == "Off")
        for (UICardItem* item : items)
            item->Close();
    else if (event == "On")
        StartRoutine(Turn(), Reveal());
}

Routine UICardFlip::Reveal()
{
    // The picked card is given the drawn loot, whatever prize it showed at the start, and Set also
    // turns it face up.
    items[active]->Set(loot);
    sg->Play(fmt::format("Idle_{}", active + 1), true);
    co_await Seconds(1);
    Hide();
    AppManager::Analytics->OnCompleteToby();
}

void UICardFlip::Settle()
{
    MainGameScene::S()->Loot->Loot(loot);
    Current<CardDeal>().callback();
}
