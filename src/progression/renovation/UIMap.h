#pragma once

#include "core/screens/UIView.h"
#include "engine/time/Routine.h"

class Image;
class ScrollView;
class Text;

/// One stop on the zone's map, reached or still locked.
class UIItemLevel : public Component
{
public:
    void Set(int index);
    void Bind(Binder& binder) override;

private:
    Ref<Node> objActive;
    Ref<Node> objInActive;
    Ref<Image> imgIcon;
    Ref<Text> txtName;
};

/// The levels of the zone in play, along a road.
class UIMap : public UIView, public IPopup
{
public:
    void Show(const Payload& payload) override;
    void Hide() override;
    void Covered(bool covered) override;
    void Bind(Binder& binder) override;

private:
    void Init() override;
    Routine ScrollToLevel();

    Ref<Text> txtName;
    Ref<Image> imgIcon;
    Ref<ScrollView> sc;
    std::vector<Ref<UIItemLevel>> levels;
};
