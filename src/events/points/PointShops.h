#pragma once

#include "events/hub/UIEvent.h"
#include "events/hub/UIIconEvent.h"

class PointItem;
class ScrollView;

/// An event's list of rewards that are bought with its points. Cell i shows row i of the running shop's table.
class PointShop : public UIEvent
{
public:
    void Show(const Payload& payload = {}) override;
    void Bind(Binder& binder) override;

private:
    virtual void Infor() = 0;

    std::vector<Ref<PointItem>> items;
    Ref<ScrollView> sc;
};

class UIEventNoel : public PointShop
{
    void Infor() override;
};

class UIEventJerwelry : public PointShop
{
    void Infor() override;
};

/// Says where bells come from.
class UIInforEventNoel : public UIView, public IPopup
{
};

/// Says where jewels come from.
class UIInforEventJerwelry : public UIView, public IPopup
{
};

/// The HUD icon of either point shop.
class UIIconEventPoint : public UIIconEventItem
{
public:
    void OnClick() override;
};
