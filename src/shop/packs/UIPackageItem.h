#pragma once

#include "core/screens/UIView.h"
#include "core/types/ShopTypes.h"

struct PackageEntity;
struct PackageSave;

/// A pack of the table `Package`, as a card in the shop or as a popup. Markup gives it its `Type`.
class UIPackageItem : public UIView, public IPopup
{
public:
    PackageType Type{};

    /// Not bought as often as it may be.
    static bool IsInStock(PackageType type);

    /// Takes the pager with it, when it is the pager's page.
    void Hide() override;
    /// Grants the pack, or says that it is sold out.
    void Buy();
    /// The buy button, and an action for markup.
    virtual void OnClick() { Buy(); }

    void Bind(Binder& binder) override;

protected:
    /// Tells the rest of the game; overrides call it.
    virtual void BuySuccess();
    void HideNavigation();

    PackageSave& Save() const;
    PackageEntity& Entity() const;
};
