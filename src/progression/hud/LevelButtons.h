#pragma once

#include "core/tutorial/TutorialTypes.h"
#include "core/types/RewardTypes.h"
#include "progression/hud/HudButton.h"

/// Opens the list of upgrades. Its badge follows the first one still to buy, not the cheapest.
class UIButtonUpgrade : public TutoredButton
{
public:
    UIButtonUpgrade() : TutoredButton(Tut::Upgrades) {}
    void OnClick() override;

private:
    void Listen() override;
    void OnOpenDish(int dish);
    void OnChangeCurrency(CurrencyType changed);
    void Refresh();
    void CheckNoti();
};

/// Opens the renovation. Its badge, once lit, stays lit.
class UIButtonRenovate : public TutoredButton
{
public:
    UIButtonRenovate() : TutoredButton(Tut::Renovate) {}
    void OnClick() override;

private:
    bool BelongsTo(GameMode mode) const override { return mode == GameMode::Normal; }
    void Listen() override;
    void OnStartGame();
    void OnOpenDish(int dish);
    void OnChangeCurrency(CurrencyType changed);
    void Refresh();
    void ShowNoti();

    bool renovate = false;
};

/// Leaves the side map.
class UIButtonExit : public HudButton
{
public:
    void OnClick() override;

private:
    bool BelongsTo(GameMode mode) const override { return mode == GameMode::Universe; }
    void Listen() override;
    void Refresh() { SetActive(IsFirstStationOpen()); }
};

/// Opens the settings, and wears a badge until it has done so once.
class UIButtonSetting : public HudButton
{
public:
    void OnClick() override;

private:
    void Listen() override { SetActive(true); }
    void OnFirstFrame() override;
    void ShowNoti();
};
