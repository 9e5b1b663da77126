#pragma once

#include "core/screens/UIView.h"

class Image;
class Text;

/// Greets the player in a new zone, as one of the start-up popups.
class UIWelcomeMap : public UIView, public IPopup
{
public:
    void Show(const Payload& payload) override;
    void Hide() override;
    void Bind(Binder& binder) override;

private:
    Ref<Text> txtTitle;
    Ref<Image> imgIcon;
};
