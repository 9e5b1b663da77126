#pragma once

#include "core/screens/UIView.h"

class Text;
class UIHuman;
class UIStat;

/// Celebrates the first worker of a kind to reach a level by merging. Shown with that `Human*`.
class UIUnlockHuman : public UIView, public IPopup
{
public:
    void Show(const Payload& payload) override;
    void Bind(Binder& binder) override;

private:
    Ref<Text> title;
    Ref<UIHuman> uiHuman;
    Ref<Node> objOrder;
    Ref<Node> objCooking;
    std::vector<Ref<UIStat>> uiStats;
};
