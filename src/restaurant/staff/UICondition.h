#pragma once

#include "core/screens/UIView.h"
#include "restaurant/staff/MergeCap.h"

class Image;
class Text;

/// Tells what would raise the merge cap, and leads there. Shown with a `ConditionMergeHumanData`.
class UICondition : public UIView, public IPopup
{
public:
    void Show(const Payload& payload) override;
    void UpgradeBtn();

    void Bind(Binder& binder) override;

private:
    Ref<Text> txtTitle;
    Ref<Text> txtCondition;
    Ref<Image> imgDish;
    ConditionMergeHumanData condition;
};
