#pragma once

#include "core/tutorial/TutorialTypes.h"
#include "progression/hud/HudButton.h"

class Image;

/// Opens the shop, at the section that its badge is about.
class UIButtonShop : public TutoredButton
{
public:
    UIButtonShop() : TutoredButton(Tut::Shop) {}
    void OnClick() override;

private:
    void Listen() override;
    void OnOpenChestFree();
    void AwaitFreeChest();
    void CheckNoti();

    bool isSeason = false;
    bool isChest = false;
    bool isFree = false;
};

/// Shows the season's featured special and its time left, and moves on to the next season when that is up.
class UIButtonRecruitmentSeason : public TutoredButton
{
public:
    UIButtonRecruitmentSeason() : TutoredButton(Tut::Season) {}
    void OnClick() override;
    void Bind(Binder& binder) override;

private:
    void OnFirstFrame() override;
    Node* Reveal() override;
    /// False, and the button retires, when there is no season.
    bool ShowSeason();
    void Tick();

    Ref<Image> imgIcon;
};
