/*
 * Shows what received cards have done for a character, on one of two paths chosen by
 * OpenSpecial::Reveal. A first card goes to UIOpenSpecialNew, which hands the same data on to
 * UIOpenSpecial, and other results go to UIOpenSpecialOld. The shared base class copies the
 * payload into data and shows the figure, so the derived Show methods call it before they read
 * data. UIOpenSpecialOld also holds a debt in diamonds and a running tween, and Settle ends both.
 */
#include "specials/cards/UIOpenSpecial.h"

#include "core/app/DataliveManager.h"
#include "core/math/Helper.h"
#include "database/DatabaseManager.h"
#include "engine/draw/Image.h"
#include "engine/draw/Text.h"
#include "engine/markup/Binder.h"
#include "engine/text/Localization.h"
#include "progression/host/MainGameScene.h"
#include "progression/rewards/UILoot.h"
#include "progression/stations/UIStar.h"
#include "progression/stats/UIStat.h"

REGISTER_COMPONENT(UIOpenSpecialNew);
REGISTER_COMPONENT(UIOpenSpecial);
REGISTER_COMPONENT(UIOpenSpecialOld);

namespace
{
constexpr float continueDelay = 1;
constexpr float starUpDelay = 0.1f;

int SpareDiamonds(int id)
{
    return DataManager::Base->Rarity.Dictionary.At(Specials::RarityOf(id)).DiamondSpecial;
}
} // namespace

void OpenSpecial::Reveal() const
{
    // A new star arrives as Count 0, so Count 0 with Star 1 goes to the progress screen, as does
    // Count 2 with Star 0.
    if (Count == 1 && Star == 0)
        MainGameScene::S()->Show<UIOpenSpecialNew>(*this);
    else
        MainGameScene::S()->Show<UIOpenSpecialOld>(*this);
}

void UISpecialReveal::Bind(Binder& binder)
{
    UIView::Bind(binder);
    BIND(txtName);
    BIND(txtRarity);
    BIND(container);
}

void UISpecialReveal::Show(const Payload& payload)
{
    UIView::Show(payload);
    data = payload.Get<OpenSpecial>();
    txtName->SetText(Specials::Name(data.Id));
    Specials::ShowRarity(txtRarity, data.Id);
    sg.Show(data.Id, container);
}

void UISpecialReveal::Hide()
{
    UIView::Hide();
    // Only the figure is cleared. data stays intact, and Continude relies on that when it passes
    // data on after Hide.
    sg.Clear();
}

void UIOpenSpecialNew::Bind(Binder& binder)
{
    UISpecialReveal::Bind(binder);
    BIND(txtDesc);
    BIND(objContinue);
    BIND_ACTION(Continude);
}

void UIOpenSpecialNew::Show(const Payload& payload)
{
    UISpecialReveal::Show(payload);
    txtDesc->SetText(Translate(fmt::format("External_Desc_Special/{}", data.Id)));
    // A routine left from an earlier showing would switch the continue button on too early for
    // this one.
    handle.Stop();
    handle = StartRoutine(this, OfferContinue(), Segment::RealtimeUpdate);
}

Routine UIOpenSpecialNew::OfferContinue()
{
    objContinue->SetActive(false);
    co_await Seconds(continueDelay);
    objContinue->SetActive(true);
}

void UIOpenSpecialNew::Back()
{
    // Until the delay has passed the button is inactive, and going back does nothing. After that
    // it moves on to the second page instead of just closing.
    if (objContinue->IsActive())
        Continude();
}

void UIOpenSpecialNew::Continude()
{
    Hide();
    MainGameScene::S()->Show<UIOpenSpecial>(data);
}

void UIOpenSpecial::Bind(Binder& binder)
{
    UISpecialReveal::Bind(binder);
    BIND(txtNameSkill);
    BIND(imgSkill);
    BIND(uiStats);
    BIND(imgProgress);
    BIND(txtProgress);
}

void UIOpenSpecial::Show(const Payload& payload)
{
    UISpecialReveal::Show(payload);
    txtNameSkill->SetText(Specials::SkillName(data.Id));
    imgSkill->sprite = Specials::SkillIcon(data.Id);
    for (UIStat* stat : uiStats)
        stat->Set(HumanType::Staff, data.Star, data.Id);
    Specials::ShowProgress(imgProgress, txtProgress, data.Id, data.Count, data.Star);
}

void UIOpenSpecialOld::Bind(Binder& binder)
{
    UISpecialReveal::Bind(binder);
    BIND(objMax);
    BIND(stars);
    BIND(objDiamond);
    BIND(uiCurrency);
    BIND(txtStat);
    BIND(imgProgress);
    BIND(txtProgress);
    BIND(objBtnConfirm);
}

void UIOpenSpecialOld::Show(const Payload& payload)
{
    // A card that this one pushes aside is still paid for.
    Settle();
    UISpecialReveal::Show(payload);
    owed = data.Max && data.Reward ? SpareDiamonds(data.Id) : 0;
    UpdateUI();
}

void UIOpenSpecialOld::Hide()
{
    UISpecialReveal::Hide();
    Settle();
}

void UIOpenSpecialOld::Back()
{
    // ShowResult switches the confirm button on, so the screen can't be left this way while the
    // bar is still filling.
    if (objBtnConfirm->IsActive())
        Hide();
}

void UIOpenSpecialOld::UpdateUI()
{
    // Count is what remains after a star was paid for, so 0 means that this card completed one.
    // The screen then starts from the state before it: with Star 3 it first shows 2 stars, and
    // UpStar adds the third.
    const bool starUp = data.Count == 0;
    const bool spare = data.Max && !starUp;
    const int starsBefore = starUp ? data.Star - 1 : data.Star;
    Specials::ShowStars(stars, starsBefore);
    txtStat->SetActive(false);
    objBtnConfirm->SetActive(false);
    objMax->SetActive(spare);
    objDiamond->SetActive(spare);
    // A spare card has no bar to fill, so the result appears at once and the cost lookup and the
    // tween below are skipped.
    if (spare)
    {
        uiCurrency->SetText("+" + Helper::Show(SpareDiamonds(data.Id)));
        ShowResult();
        return;
    }

    // The bar moves by the one card just received. If the step costs 10, Count 4 fills it from
    // 3/10 to 4/10, while a new star, whose Count is 0, fills it from 9/10 to 10/10.
    const int need = Specials::StarCosts(data.Id).at(starsBefore);
    const int count = starUp ? need : data.Count;
    Specials::ShowCards(imgProgress, txtProgress, count - 1, need);
    filling =
        Tween::Value(count - 1, count, DataManager::Live->GameConfig.AnimProgressStar,
                     {this, [this, need](float shown) { imgProgress->fillAmount = std::min(1.0f, shown / need); }})
            .SetDelay(starUp ? starUpDelay : 0)
            .OnComplete({this, starUp ? &UIOpenSpecialOld::UpStar : &UIOpenSpecialOld::ShowResult});
}

void UIOpenSpecialOld::UpStar()
{
    Specials::ShowStars(stars, data.Star);
    // Bonuses are indexed from 0, so the one that came with star 3 is number 2.
    txtStat->SetText(Specials::StarBonus(data.Id, data.Star - 1));
    txtStat->SetActive(true);
    ShowResult();
}

void UIOpenSpecialOld::ShowResult()
{
    Specials::ShowProgress(imgProgress, txtProgress, data.Id, data.Count, data.Star);
    objBtnConfirm->SetActive(true);
}

void UIOpenSpecialOld::Settle()
{
    // The tween's callbacks draw on this screen, so it is stopped before the card goes away.
    filling.Kill();
    // The debt is set to 0 as it is paid. Settle runs on Hide and again on the next Show, and the
    // second run then pays nothing.
    if (owed > 0)
        MainGameScene::S()->Loot->Loot(
            CurrencyData{CurrencyType::Diamond, static_cast<double>(std::exchange(owed, 0))});
}
