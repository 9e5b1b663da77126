#pragma once

#include "core/screens/UIView.h"
#include "engine/scene/Prefab.h"

class Image;
class Text;

/// A pack of diamonds, sold without limit.
class UIGemItem : public Component
{
public:
    void Set(int id);
    void OnClick();
    void Bind(Binder& binder) override;

private:
    Ref<Text> txtPrice;
    Ref<Text> txtQuantity;
    Ref<Image> imgIcon;
    int quantity = 0;
};

/// The shop's diamond section, with a cell for each row of the table `Gem`.
class UIGem : public UIView
{
public:
    void Bind(Binder& binder) override;

private:
    void Init() override;

    Prefab<UIGemItem> prb;
    Ref<Node> Content;
};
