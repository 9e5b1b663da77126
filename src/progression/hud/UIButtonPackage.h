#pragma once

#include "core/types/ShopTypes.h"
#include "progression/hud/HudButton.h"

/// A pack on offer, as a page of the pack pager.
struct NavigationData
{
    PackageType Type{};
    Callback Show{};
    Callback Hide{};
    /// Not seen yet.
    bool Noti = true;
};

/// Leads to the packs that are on offer for a limited time.
class UIButtonPackage : public HudButton
{
public:
    std::vector<NavigationData>& Data() { return data; }
    void CheckNoti();
    void OnClick() override;

private:
    bool BelongsTo(GameMode mode) const override { return mode == GameMode::Normal; }
    void Listen() override;
    void OnStartGame();
    void OnOpen();
    /// Drops the pages that have run out or are sold out.
    void Refresh();

    std::vector<NavigationData> data;
};
