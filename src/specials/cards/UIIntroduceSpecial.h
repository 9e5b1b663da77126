#pragma once

#include "core/screens/UIView.h"
#include "engine/base/Delegate.h"
#include "engine/draw/Sprite.h"

class Canvas;
class Image;
class Text;
class UICardSpecial;
class UIStat;

/// The payload of `UIIntroduceSpecial`.
struct IntroduceSpecial
{
    int id = 0;
    int star = 0;
    /// Makes it a helper's offer, and runs when that is accepted.
    Callback invite{};
    /// A look at a reward: above the other screens, and without buttons.
    bool isShowOnly = false;
};

/// One line of a character's star bonuses.
class UIStarInfoSkill : public Component
{
public:
    void Set(int id, int index, bool active);
    void Bind(Binder& binder) override;

private:
    Ref<Text> txtDesc;
    Sprite spActives;
    Sprite spUnActive;
    Ref<Image> img;
};

/// Everything about one special character, with the button that equips or invites it.
class UIIntroduceSpecial : public UIView, public IPopup
{
public:
    void Show(const Payload& payload) override;
    void Hide() override;
    void SetName(const std::string& name);

    void Use();
    void Used();
    void Invite();
    void ShowInfoSkill();
    void HideInfoSkill() { objPopupSkill->SetActive(false); }

    void Bind(Binder& binder) override;

private:
    void SetButtons();
    void DescStar();
    void OnAd(bool watched);
    void InviteSuccess();

    Ref<Text> txtName;
    Ref<Text> txtNameSkill;
    Ref<Text> txtDescCompact;
    Ref<Text> txtDesc;
    Ref<Text> txtRarity;
    std::vector<Ref<UIStat>> uiStats;
    std::vector<Ref<UIStarInfoSkill>> uiStarInfoSkills;
    Ref<Node> objPopupSkill;
    Ref<Node> objUse;
    Ref<Node> objUsed;
    Ref<Node> objReceived;
    Ref<Node> objInvite;
    Ref<Node> objAds;
    Ref<UICardSpecial> card;
    Ref<Image> imgSkill;
    Ref<Canvas> canvas;
    Vec2 tutorialHand;
    IntroduceSpecial data;
};
