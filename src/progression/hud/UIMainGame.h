#pragma once

#include "engine/scene/Component.h"

class UIButtonPackage;
class UIButtonShop;

/// The root of the HUD.
class UIMainGame : public Component
{
public:
    Ref<UIButtonShop> Shop;
    Ref<UIButtonPackage> Package;
    // TODO: Choosed (UIChoosed), IconEvent (UIIconEvent) and CollectionVip (UICollectionVip).

    /// Closes the station popups.
    void Hide();
    void Bind(Binder& binder) override;

private:
    void OnWake() override;
};
