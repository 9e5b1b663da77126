#pragma once

#include "core/types/RewardTypes.h"
#include "engine/base/Ref.h"
#include "engine/scene/Component.h"

class Machines;
class Price;

/// Something on a station that passes taps on to it.
class StationSign : public Component
{
public:
    void Set(Machines* station) { machine = station; }
    void OnClick();
    void Bind(Binder& binder) override;

protected:
    Ref<Machines> machine;
};

/// The badge that lights up while the player can pay for the station or for its next level.
class Active : public StationSign
{
public:
    void Set(Machines* station);
    void UpdateUI();
    void Show(bool value);
    /// Keeps it dark while the station's popup is open.
    void Suspend();
    void Resume();
    /// Shows it above the tutorial's lock.
    void RayCast();
    void Bind(Binder& binder) override;

private:
    void OnChangeCurrency(CurrencyType changed);

    Ref<Node> content;
    bool isCheckUI = true;
};

/// The lock sign of a station that is for sale.
class Unlock : public StationSign
{
public:
    void Set(Machines* station);
    void ShowPopup();
    void Bind(Binder& binder) override;

private:
    /// Where the popup points.
    Ref<Node> frame;
    Ref<Price> price;
};

/// The sign of an open station.
class Upgrade : public StationSign
{
public:
    void ShowPopup();
    void Bind(Binder& binder) override;

private:
    Ref<Node> frame;
};
