#pragma once

#include "events/hub/UIEvent.h"
#include "events/hub/UIIconEvent.h"

class UINoti;

NAMED_ENUM(TabEventLottoStatus, None = -1, Spin, Achievement, Merchant);

/// A tab button of the lotto's screen.
class UITabEventLotto : public Component
{
public:
    void Active(TabEventLottoStatus open);
    void Bind(Binder& binder) override;

private:
    void OnClick();

    TabEventLottoStatus status = TabEventLottoStatus::None;
    Ref<Node> objActive;
    Vec2 sizeActive;
    Vec2 sizeInActive;
};

/// The lotto's screen: the ticket balance over three tabs, each a view of its own.
class UIEventLotto : public UIEvent
{
public:
    /// Credits tickets as they fly from `start` to the balance of the open screen.
    static void LootTickets(double amount, Node* start);

    void Show(const Payload& payload = {}) override;
    void ChangeStatus(TabEventLottoStatus tab);
    void Bind(Binder& binder) override;

private:
    void Infor();
    void Daily();

    std::vector<Ref<UITabEventLotto>> tabItems;
    Ref<UIView> viewSpin;
    Ref<UIView> viewAchievement;
    Ref<UIView> viewMerchant;
    Ref<Node> posTicket;
    Ref<Node> objDaily;
    TabEventLottoStatus status = TabEventLottoStatus::None;
};

/// Explains the lotto, and leads to its check-in.
class UIInforEventLotto : public UIView, public IPopup
{
public:
    void Bind(Binder& binder) override;

private:
    void Show(const Payload& payload = {}) override;
    void Daily();

    Ref<Text> txtDesc;
};

/// The lotto's HUD icon. While its badge is lit, it opens the check-in too.
class UIIconEventLotto : public UIIconEventItem
{
public:
    void OnClick() override;
    void Bind(Binder& binder) override;

private:
    Ref<UINoti> noti;
};
