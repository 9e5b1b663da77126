#pragma once

#include "core/screens/UIView.h"
#include "core/types/LiveEventTypes.h"

class Image;
class Text;

/// One ladder of milestones, each paid in tickets.
class UIItemAchievementLotto : public Component
{
public:
    /// Whether a milestone of that kind is reached and not yet claimed.
    static bool CanClaim(LottoMissionType kind);

    void Set(LottoMissionType kind);
    void UpdateUI();
    void Bind(Binder& binder) override;

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnTracking(LottoMissionType kind);
    void Claim();
    void InProcess();
    void Over();

    Ref<Image> imgIcon;
    Ref<Text> txtMission;
    Ref<Text> txtProgress;
    Ref<Image> imgProgress;
    Ref<Text> txtTicket;
    Ref<Node> objClaim;
    Ref<Node> objInProcess;
    Ref<Node> objOver;
    LottoMissionType type{};
};

/// The lotto's tab of achievements, a row for each kind.
class UIAchievementLotto : public UIView
{
public:
    void Show(const Payload& payload = {}) override;
    void Bind(Binder& binder) override;

private:
    void Init() override;

    std::vector<Ref<UIItemAchievementLotto>> items;
};
