#pragma once

#include "engine/scene/Component.h"

class UIButtonPackage;
class UIButtonShop;
class UIChoosed;
class UIIconEvent;

/// The root of the HUD.
class UIMainGame : public Component
{
public:
    Ref<UIButtonShop> Shop;
    Ref<UIButtonPackage> Package;
    Ref<UIChoosed> Choosed;
    Ref<UIIconEvent> IconEvent;

    /// Closes the station popups.
    void Hide();
    void Bind(Binder& binder) override;

private:
    void OnWake() override;
};
