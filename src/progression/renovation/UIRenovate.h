#pragma once

#include "core/screens/UIView.h"
#include "engine/draw/Sprite.h"

class Image;
class Text;
class UICurrency;

/// Two places side by side: where the restaurant is, and where it goes next.
class UIRenovateStep : public Component
{
public:
    /// Without a picture the next place is shown as locked.
    void Set(std::string name, Sprite picture, std::string nextName, Sprite nextPicture);
    void Bind(Binder& binder) override;

private:
    Ref<Text> beforeName;
    Ref<Text> afterName;
    Ref<Image> imgBefore;
    Ref<Image> imgAfter;
    Ref<Node> lockObj;
};

/// Shows what a renovation brings and takes, and starts it or says what is missing.
class UIRenovate : public UIView, public IPopup
{
public:
    /// Every upgrade is bought, every station is at its top level, and the coins cover the price.
    static bool CheckRenovate();

    void Show(const Payload& payload) override;
    void NextLevel();
    void OpenMap();
    void Bind(Binder& binder) override;

private:
    void ShowLevels();
    void ShowZones();

    Ref<Text> titleMap;
    Ref<UIRenovateStep> groupLevel;
    Ref<UIRenovateStep> groupMap;
    Ref<UICurrency> currency;
    Ref<Text> chestTxt;
    Ref<Image> imgUnlock;
    Sprite spActive;
    Sprite spUnActive;
    /// As it was when the popup opened.
    bool renovate = false;
};
