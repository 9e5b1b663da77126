#pragma once

#include "core/screens/UIView.h"
#include "engine/time/Routine.h"
#include "engine/time/Tween.h"
#include "specials/cards/Specials.h"

class UIStat;

/// What received cards have made of a character: the payload of the reveal screens.
struct OpenSpecial
{
    /// Opens the presentation for a first card, and the progress screen for any other.
    void Reveal() const;

    /// Whether the screen pays for spare cards itself.
    bool Reward = true;
    /// At the highest star.
    bool Max = false;
    int Id = 0;
    int Count = 0;
    int Star = 0;
};

/// What the reveal screens share: the character's name, rarity and figure.
class UISpecialReveal : public UIView
{
public:
    void Show(const Payload& payload) override;
    void Hide() override;
    void Bind(Binder& binder) override;

protected:
    OpenSpecial data;

private:
    Ref<Text> txtName;
    Ref<Text> txtRarity;
    Ref<Node> container;
    SpecialFigure sg;
};

/// Presents a character whom the player has just met.
class UIOpenSpecialNew : public UISpecialReveal
{
public:
    void Show(const Payload& payload) override;
    void Back() override;
    void Continude();
    void Bind(Binder& binder) override;

private:
    Routine OfferContinue();

    Ref<Text> txtDesc;
    Ref<Node> objContinue;
    RoutineHandle handle;
};

/// The second page of that presentation: skill, speeds and cards.
class UIOpenSpecial : public UISpecialReveal
{
public:
    void Show(const Payload& payload) override;
    void Bind(Binder& binder) override;

private:
    Ref<Text> txtNameSkill;
    Ref<Image> imgSkill;
    std::vector<Ref<UIStat>> uiStats;
    Ref<Image> imgProgress;
    Ref<Text> txtProgress;
};

/// A further card of a known character: the step towards the next star, the new star, or diamonds for a spare.
class UIOpenSpecialOld : public UISpecialReveal
{
public:
    void Show(const Payload& payload) override;
    void Hide() override;
    void Back() override;
    void Bind(Binder& binder) override;

private:
    void UpdateUI();
    void UpStar();
    void ShowResult();
    /// Ends the card on show, paying what it owes.
    void Settle();

    Ref<Node> objMax;
    std::vector<Ref<UIStar>> stars;
    Ref<Node> objDiamond;
    Ref<Text> uiCurrency;
    Ref<Text> txtStat;
    Ref<Image> imgProgress;
    Ref<Text> txtProgress;
    Ref<Node> objBtnConfirm;
    Tween filling;
    /// Diamonds.
    int owed = 0;
};
