#pragma once

#include "core/base/TickData.h"
#include "engine/draw/Sprite.h"
#include "engine/scene/Prefab.h"
#include "platform/DateTime.h"
#include "platform/OrderedMap.h"
#include "specials/popups/UISkillScreen.h"

class DishChoiceSkill;
class Image;
class Text;
class UIChoose;

/// One dish to choose.
class UIChooseItem : public Component
{
public:
    /// Without a screen it is only a picture.
    void Set(int dish, UIChoose* screen);
    void Active(bool chosen) { objLight->SetActive(chosen); }
    void OnClick();

    void Bind(Binder& binder) override;

private:
    Ref<Image> imgIcon;
    Ref<Node> objLight;
    Ref<UIChoose> main;
    int id = 0;
};

/// Asks which dish a skill should favour. Its payload is the `DishChoiceSkill`.
class UIChoose : public UISkillScreen, public IPopup
{
public:
    void Choose(int dish);
    void Apply();

    void Bind(Binder& binder) override;

private:
    static constexpr int none = -1;

    void Present() override;
    void Settle() override;

    Ref<Text> txtTitle;
    Ref<Text> txtDesc;
    Ref<Image> imgBtnStart;
    Sprite spActive;
    Sprite spInActive;
    Prefab<UIChooseItem> itemPrb;
    Ref<Node> container;
    OrderedMap<int, Ref<UIChooseItem>> items;
    int choose = none;
    bool apply = false;
};

/// Says what a choice does and how long it has left. Its payload is a `Choice`.
class UIApply : public UIView, public IPopup
{
public:
    struct Choice
    {
        Ref<DishChoiceSkill> skill;
        float secondsLeft = 0;
    };

    void Show(const Payload& payload) override;
    void Hide() override;

    void Bind(Binder& binder) override;

private:
    void Tick();

    Ref<Text> txtTitle;
    Ref<Text> txtDesc;
    Ref<Text> txtTime;
    Ref<UIChooseItem> applyItem;
    TickData tick{TimerType::RealtimeUpdate, 1};
    DateTime lastTime;
    Ref<DishChoiceSkill> skill;
};
