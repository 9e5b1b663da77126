#pragma once

#include "engine/scene/Component.h"

class UIButtonPackage;
class UIButtonShop;
class UIChoosed;

/// The root of the HUD.
class UIMainGame : public Component
{
public:
    Ref<UIButtonShop> Shop;
    Ref<UIButtonPackage> Package;
    Ref<UIChoosed> Choosed;
    // TODO: IconEvent (UIIconEvent).

    /// Closes the station popups.
    void Hide();
    void Bind(Binder& binder) override;

private:
    void OnWake() override;
};
