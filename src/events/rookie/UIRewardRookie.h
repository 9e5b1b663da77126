#pragma once

#include "engine/scene/Component.h"

class NodeAnimator;
class Text;

/// A gift on the rookie event's bar of points.
class UIRewardRookie : public Component
{
public:
    void Set(int milestone);
    void Bind(Binder& binder) override;

private:
    void OnEnable() override;
    void OnDisable() override;
    bool IsReached() const;
    void UpdateUI();
    void OnClick();

    Ref<Text> txtPoint;
    /// The mark of a claimed gift.
    Ref<Node> objReward;
    /// The light behind one that waits.
    Ref<Node> objEff;
    Ref<Node> objGift;
    Ref<Node> objGifted;
    Ref<NodeAnimator> anim;
    int index = 0;
};
