#pragma once

#include "core/tutorial/TutorialTypes.h"
#include "core/types/RewardTypes.h"
#include "progression/hud/HudButton.h"

/// Opens the collection. Its badge shows while a piece of equipment can be levelled up.
class UIButtonCollection : public TutoredButton
{
public:
    UIButtonCollection() : TutoredButton(Tut::Collection) {}
    void OnClick() override;

private:
    void Listen() override;
    void OnFirstFrame() override;
    void OnChangeCurrency(CurrencyType changed);
    void OnLootReward(LootType type);
    void OnOpenChest();
    void CheckNoti();
};

/// Opens the special characters. Its badge shows while one of them could fill an empty slot.
class UIButtonSpecial : public TutoredButton
{
public:
    UIButtonSpecial() : TutoredButton(Tut::SpecialScreen) {}
    void OnClick() override;

private:
    void Listen() override;
    void OnFirstFrame() override;
    Node* Reveal() override;
    void CheckNoti();
};
