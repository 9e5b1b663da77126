#pragma once

#include "core/screens/UIView.h"
#include "engine/base/Delegate.h"
#include "playerdata/records/HelperSave.h"
#include "specials/cards/Specials.h"

/// The card of one offer.
class UIItemHelper : public Component
{
public:
    void Set(int offer);
    void Infor();
    void Bind(Binder& binder) override;

private:
    void Invite();

    Ref<Node> special;
    Ref<Text> txtName;
    Ref<Text> txtRarity;
    std::vector<Ref<UIStar>> stars;
    Ref<Image> imgFrame;
    Ref<Image> imgSpecial;
    Ref<Node> objBtnIn4;
    SpecialFigure sg;
    HelperData data;
    int index = 0;
};

/// Offers a few special characters, of whom one may come and help for a while.
/// Its payload is a `Callback`, run when it closes without an invitation, or else when the helper has left.
class UIHelper : public UIView, public IPopup
{
public:
    void Show(const Payload& payload) override;
    void Hide() override;
    void Close() { Hide(); }
    const std::vector<HelperData>& Data() const { return data; }
    void Invite(int index);

    void Bind(Binder& binder) override;

private:
    void InitData();
    void UnHelper();

    std::vector<Ref<UIItemHelper>> items;
    std::vector<HelperData> data;
    Callback callback;
};
