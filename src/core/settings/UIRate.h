#pragma once

#include "core/screens/UIView.h"

/// Asks the player for a review.
class UIRate : public UIView, public IPopup
{
public:
    void Rate();

    void Bind(Binder& binder) override;
};
