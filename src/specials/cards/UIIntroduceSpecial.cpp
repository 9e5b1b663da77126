/*
 * Fills a popup about one special character from an IntroduceSpecial payload and lets the player
 * equip it or accept it as a helper. Show copies the payload into data, and the star lines, the
 * skill popup and the button handlers work from that copy. SetButtons decides from it which
 * buttons appear, and Invite later reads a button's state to choose its path. An accepted offer
 * ends in InviteSuccess, either at once or after a rewarded ad.
 */
#include "specials/cards/UIIntroduceSpecial.h"

#include "core/tutorial/Tutorial.h"
#include "core/widgets/UIToast.h"
#include "engine/draw/Canvas.h"
#include "engine/draw/Image.h"
#include "engine/draw/Text.h"
#include "engine/markup/Binder.h"
#include "engine/text/Localization.h"
#include "playerdata/DatasaveManager.h"
#include "playerdata/services/AdsManager.h"
#include "progression/host/MainGameScene.h"
#include "progression/stats/UIStat.h"
#include "specials/cards/UICollectionSpecial.h"

#include <algorithm>

REGISTER_COMPONENT(UIStarInfoSkill);
REGISTER_COMPONENT(UIIntroduceSpecial);

void UIStarInfoSkill::Bind(Binder& binder)
{
    BIND(txtDesc);
    BIND_REQUIRED(spActives);
    BIND_REQUIRED(spUnActive);
    BIND(img);
}

void UIStarInfoSkill::Set(int id, int index, bool active)
{
    img->sprite = active ? spActives : spUnActive;
    txtDesc->SetText(Specials::StarBonus(id, index));
}

void UIIntroduceSpecial::Bind(Binder& binder)
{
    UIView::Bind(binder);
    BIND(txtName);
    BIND(txtNameSkill);
    BIND(txtDescCompact);
    BIND(txtDesc);
    BIND(txtRarity);
    BIND(uiStats);
    BIND(uiStarInfoSkills);
    BIND(objPopupSkill);
    BIND(objUse);
    BIND(objUsed);
    BIND(objReceived);
    BIND(objInvite);
    BIND(objAds);
    BIND(card);
    BIND(imgSkill);
    BIND(canvas);
    BIND(tutorialHand);
    BIND_ACTION(Use);
    BIND_ACTION(Used);
    BIND_ACTION(Invite);
    BIND_ACTION(ShowInfoSkill);
    BIND_ACTION(HideInfoSkill);
}

void UIIntroduceSpecial::Show(const Payload& payload)
{
    UIView::Show(payload);
    data = payload.Get<IntroduceSpecial>();
    // This is only the default name: UIItemHelper calls SetName after Show to put a person's name
    // in its place.
    SetName(Specials::Name(data.id));
    txtNameSkill->SetText(Specials::SkillName(data.id));
    Specials::ShowRarity(txtRarity, data.id);
    imgSkill->sprite = Specials::SkillIcon(data.id);
    for (UIStat* stat : uiStats)
        stat->Set(HumanType::Staff, data.star, data.id);

    card->Set(data.id);
    if (data.invite)
    {
        card->SetSkin(1);
        card->SetFrame(1);
        card->SetStar(0, data.star);
    }
    HideInfoSkill();
    DescStar();
    SetButtons();

    // Only a look is lifted, so the tutorials' hands and locks always lie over this screen.
    canvas->overrideSorting = data.isShowOnly;
    // Both tutorial checks read what SetButtons has just switched, so they must stay after it.
    if (objInvite->IsActive() && Tutorial::Check(Tut::HelperInvite, 3))
        Tutorial::PointOnScreen(objInvite);
    if (objUse->IsActive() && Tutorial::Check(Tut::SpecialScreen, 3))
        Tutorial::PointOnScreen(objUse, LockType::Transparent, tutorialHand);
}

void UIIntroduceSpecial::Hide()
{
    UIView::Hide();
    // Once the offer is dropped here, an ad that ends after the screen has closed finds nothing to
    // accept in OnAd.
    data.invite = {};
}

void UIIntroduceSpecial::SetName(const std::string& name)
{
    txtName->SetText(name);
}

void UIIntroduceSpecial::SetButtons()
{
    const SpecialSave* save = DataManager::Save->Special();
    const bool equipped = std::ranges::count(save->Equipped(), data.id) > 0;
    // Looks and offers stop before the save lookup, so the character's record is read only for an
    // ordinary view. A Level of -1 hides both the equip button and the equipped one.
    const bool usable = !data.isShowOnly && !data.invite && save->Dictionary.At(data.id)->Level != -1;
    objUse->SetActive(usable && !equipped);
    objUsed->SetActive(usable && equipped);
    objInvite->SetActive(!data.isShowOnly && data.invite);
    objAds->SetActive(data.invite && DataManager::Save->Helper()->Free <= 0);
    objReceived->SetActive(data.isShowOnly);
}

void UIIntroduceSpecial::DescStar()
{
    for (int i = 0; i < std::ssize(uiStarInfoSkills); ++i)
        uiStarInfoSkills[i]->Set(data.id, i, i < data.star);
}

void UIIntroduceSpecial::ShowInfoSkill()
{
    objPopupSkill->SetActive(true);
    txtDescCompact->SetText(Specials::SkillName(data.id));
    txtDesc->SetText(Translate(fmt::format("Desc_Special/{}", data.id)));
}

void UIIntroduceSpecial::Use()
{
    Tutorial::Next(Tut::SpecialScreen, 3);
    MainGameScene::S()->View<UICollectionSpecial>()->Equip(data.id);
    Hide();
}

void UIIntroduceSpecial::Used()
{
    UIToast::ShowTerm("Used");
}

void UIIntroduceSpecial::Invite()
{
    // SetButtons shows objAds for an offer when no free invitation is left, so its state chooses
    // between the ad and OpenFree.
    if (objAds->IsActive())
    {
        AppManager::Ads->ShowRewardedAd({this, &UIIntroduceSpecial::OnAd}, "R_InviteHelper");
        return;
    }
    DataManager::Save->Helper()->OpenFree();
    InviteSuccess();
}

void UIIntroduceSpecial::OnAd(bool watched)
{
    if (!watched)
        UIToast::ShowTerm("Ads unavailable");
    else if (data.invite)
        InviteSuccess();
}

void UIIntroduceSpecial::InviteSuccess()
{
    // The callback must run before Hide, which clears it. It is taken out of data first, so the
    // offer is already gone while it runs.
    std::exchange(data.invite, {})();
    Hide();
    Tutorial::Next(Tut::HelperInvite, 3);
}
