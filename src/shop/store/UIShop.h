#pragma once

#include "core/screens/UIView.h"
#include "engine/time/Routine.h"

class ScrollView;

/// A section's place in `UIShop::targets`.
enum class ShopStatus
{
    None = -1,
    Package,
    Chest,
    RecruitmentSeason,
    PiggyBank,
    Boost,
    Gem
};

/// Stacks the shop's sections, each a view of its own. Open it with `Show<UIShop>()->SetStatus(section)`.
class UIShop : public UIView
{
public:
    void Show(const Payload& payload = {}) override;
    void Hide() override;
    void Back() override;
    /// Brings that section to the top, a few frames from now.
    void SetStatus(ShopStatus status);

    void Bind(Binder& binder) override;

protected:
    void Init() override;

private:
    Routine Snap(Ref<Node> target);
    void OnStartTutorial(int tut);

    Ref<ScrollView> sc;
    std::vector<Ref<UIView>> targets;
    /// The boxes, which lie under the packs.
    Ref<UIView> offer;
};
