#pragma once

#include "core/types/ShopTypes.h"
#include "progression/hud/HudButton.h"

class Image;

/// Leads to the side map's offer until that is sold out or the event is over.
class UIButtonOffer : public HudButton
{
public:
    void OnClick() override;
    void Bind(Binder& binder) override;

private:
    bool BelongsTo(GameMode mode) const override { return mode == GameMode::Universe; }
    void Listen() override;
    void OnStartGame();
    void Open() { StartCountdown({this, &UIButtonOffer::Refresh}); }
    void Refresh();

    Ref<Image> imgIcon;
    OfferType type{};
};

/// Opens the rookie event when its time has come, and leads to it while it lasts.
class UIButtonRookie : public HudButton
{
public:
    void OnClick() override;

private:
    void Listen() override;
    void OnStartGame();
    void BeginEvent();
    void Open();
    void Tick();
};
