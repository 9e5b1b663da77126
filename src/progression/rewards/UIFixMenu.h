#pragma once

#include "engine/scene/Node.h"
#include "platform/Enum.h"

#include <map>

class UIFixMenu;
class UIToast;
class UIView;

/// `None` is a tab whose view does not exist yet.
NAMED_ENUM(TabViewStatus, None = -1, Battle, Hero, Shop, Arena, Event);

/// A tab of a `UIFixMenu`; the chosen one has a larger icon and shows its name.
class UITabItem : public Component
{
public:
    Ref<UIFixMenu> fixMenu;

    void Active(TabViewStatus chosen);
    void OnClick();
    void Bind(Binder& binder) override;

private:
    TabViewStatus status = TabViewStatus::None;
    Ref<Node> icon;
    Ref<Node> objName;
    float chosenScale = 1.25f;
};

/// A bar of tabs that shows one view at a time.
class UIFixMenu : public Component
{
public:
    void ChangeStatus(TabViewStatus chosen);
    void Bind(Binder& binder) override;

private:
    void OnWake() override;
    void OnStart() override { ChangeStatus(TabViewStatus::Battle); }

    std::vector<Ref<UITabItem>> tabItems;
    Ref<UIToast> Toast;
    std::map<TabViewStatus, Ref<UIView>> dicView;
    TabViewStatus status = TabViewStatus::None;
};
