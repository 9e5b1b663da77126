#pragma once

#include "engine/time/Routine.h"
#include "specials/cards/Specials.h"
#include "specials/popups/UISkillScreen.h"

class Image;
class Text;
class UICurrency;

/// Hands over a `SkillPrize` when it closes, doubled after a video.
class UISkillReward : public UISkillScreen, public IPopup
{
public:
    void Double();

    void Bind(Binder& binder) override;

protected:
    void Present() override;

private:
    void Settle() override;

    Ref<Text> txtName;
    Ref<UICurrency> uiCurrency;
    Ref<Node> container;
    SpecialFigure figure;
    int mul = 1;
};

/// The bookkeeper's find.
class UIPopupSkill : public UISkillReward
{
public:
    void Bind(Binder& binder) override;

private:
    void Present() override;

    Ref<Text> txtDesc;
};

/// The noodle puller's catch.
class UIPopupSpider : public UISkillReward
{
public:
    void Bind(Binder& binder) override;

private:
    void Present() override;

    Ref<Image> currency;
};

/// The florist takes a bow before her skill begins. Its `SkillPrize` holds no money.
class UIPopupJessica : public UISkillScreen
{
public:
    void Back() override;

    void Bind(Binder& binder) override;

private:
    void Present() override;
    void Settle() override;
    Routine Bow(Skeleton* sg);

    Ref<Text> txtName;
    Ref<Text> txtRarity;
    Ref<Node> container;
    Ref<Node> objContinue;
    SpecialFigure figure;
};
