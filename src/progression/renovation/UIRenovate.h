#pragma once

#include "core/screens/UIView.h"
#include "engine/draw/Sprite.h"

class Image;
class LayoutGroup;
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
    void Init() override;
    void ShowLevels();
    void ShowZones();

    Ref<Text> titleMap;
    Ref<UIRenovateStep> groupLevel;
    Ref<UIRenovateStep> groupMap;
    Ref<UICurrency> currency;
    Ref<Text> chestTxt;
    /// The moving-in gift, shown only where there is one.
    Ref<Node> objGift;
    /// What is left to do before the renovation, shown only while something is.
    Ref<Node> objHint;
    /// The window shrinks by what its middle leaves out.
    Ref<Node> window;
    Ref<LayoutGroup> middle;
    float fullHeight = 0;
    float fullMiddle = 0;
    Ref<Image> imgUnlock;
    Sprite spActive;
    Sprite spUnActive;
    /// As it was when the popup opened.
    bool renovate = false;
};
