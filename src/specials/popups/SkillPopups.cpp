/*
 * Fills three screens that each show a `SkillPrize` and settle it on closing. `Present` runs when
 * a payload's turn begins and `Settle` when the screen hides, so money and callback are handed
 * over at the end of a turn, not at its start. Two of the screens share `UISkillReward`, where a
 * video can double the payout. The third pays nothing itself: it shows a pose, then runs the
 * callback.
 */
#include "specials/popups/SkillPopups.h"

#include "core/audio/AudioManager.h"
#include "core/base/Utils.h"
#include "core/resources/ResourceManager.h"
#include "core/widgets/UICurrency.h"
#include "engine/draw/Text.h"
#include "engine/markup/Binder.h"
#include "engine/skeleton/Skeleton.h"
#include "progression/host/MainGameScene.h"
#include "progression/rewards/RewardedAd.h"
#include "progression/rewards/UILoot.h"

REGISTER_COMPONENT(UIPopupSkill);
REGISTER_COMPONENT(UIPopupSpider);
REGISTER_COMPONENT(UIPopupJessica);

void UISkillReward::Bind(Binder& binder)
{
    UIView::Bind(binder);
    BIND(txtName);
    BIND(uiCurrency);
    BIND(container);
    BIND_ACTION(Double);
}

void UISkillReward::Present()
{
    const auto prize = Current<SkillPrize>();
    // The same screen serves later payloads, so a doubling from an earlier turn must not carry
    // over.
    mul = 1;
    txtName->SetText(Specials::Name(prize.special));
    uiCurrency->Set(prize.data);
    figure.Show(prize.special, container)->Play("Idle", true);
}

void UISkillReward::Double()
{
    // The callback belongs to this turn, so a video that outlasts the popup cannot double the next
    // prize. `mul` has to be set before `Hide`, which settles at once.
    WatchAd("R_SkillReward", {Turn(), [this] {
                                  mul = 2;
                                  Hide();
                              }});
}

void UISkillReward::Settle()
{
    const auto prize = Current<SkillPrize>();
    // A prize of 50 pays 50, or 100 once `Double` has set `mul` to 2.
    MainGameScene::S()->Loot->Loot(CurrencyData(prize.data.Type, prize.data.Value * mul));
    AudioManager::Play("Expense_Coin");
    prize.callback();
}

void UIPopupSkill::Bind(Binder& binder)
{
    UISkillReward::Bind(binder);
    BIND(txtDesc);
}

void UIPopupSkill::Present()
{
    UISkillReward::Present();
    txtDesc->SetTerm(fmt::format("Desc_Special/{}", Current<SkillPrize>().special));
}

void UIPopupSpider::Bind(Binder& binder)
{
    UISkillReward::Bind(binder);
    BIND(currency);
}

void UIPopupSpider::Present()
{
    UISkillReward::Present();
    currency->sprite = LoadSprite("OfflineReward", Utils::GetCurrency(CurrencyType::Coin));
}

void UIPopupJessica::Bind(Binder& binder)
{
    UIView::Bind(binder);
    BIND(txtName);
    BIND(txtRarity);
    BIND(container);
    BIND(objContinue);
}

void UIPopupJessica::Present()
{
    const int special = Current<SkillPrize>().special;
    txtName->SetText(Specials::Name(special));
    Specials::ShowRarity(txtRarity, special);
    objContinue->SetActive(false);
    // The turn owns the routine, and `Hide` drops the turn before it calls `Settle`, so `Bow` no
    // longer touches the skeleton when the figure is cleared.
    StartRoutine(Turn(), Bow(figure.Show(special, container)));
}

// The continue sign appears after 0.5 seconds, and the figure falls back to its idle clip 2
// seconds later, at 2.5. The player may close the screen in between.
Routine UIPopupJessica::Bow(Skeleton* sg)
{
    sg->Play("Skill", true);
    co_await Seconds(0.5);
    objContinue->SetActive(true);
    co_await Seconds(2);
    sg->Play("Idle", true);
}

void UIPopupJessica::Back()
{
    if (objContinue->IsActive())
        Hide();
}

void UIPopupJessica::Settle()
{
    figure.Clear();
    Current<SkillPrize>().callback();
}
