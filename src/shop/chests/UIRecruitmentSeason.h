#pragma once

#include "core/base/TickData.h"
#include "core/screens/UIView.h"
#include "specials/cards/Specials.h"

class UIButtonCurrency;
class UIButtonKey;

/// The shop's section for the season's chest and the character that it features.
class UIRecruitmentSeason : public UIView
{
public:
    void Show(const Payload& payload) override;
    /// The tutorial's chest.
    void BuyFree();
    void Infor();

    void Bind(Binder& binder) override;

private:
    void Init() override;
    void OnEnable() override;
    void OnDisable() override;
    void Initialization();
    void UpdateUI();
    void Tick();
    void ShowFree(bool free);
    void BuyFailure();
    void iBuySuccess();

    Ref<Node> btnFree;
    /// Holds the two buttons that take payment.
    Ref<Node> objPay;
    Ref<UIButtonCurrency> uIButtonCurrency;
    Ref<UIButtonKey> uiButtonKey;
    Ref<Text> txtTime;
    Ref<Text> txtDesc;
    Ref<Text> txtDesc2;
    Ref<Node> posSpecial;
    SpecialFigure special;
    TickData tick{TimerType::RealtimeUpdate, 1};
};
