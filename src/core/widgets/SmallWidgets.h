#pragma once

#include "core/types/DishType.h"
#include "engine/base/Color.h"
#include "engine/scene/Component.h"

class AutoDestroyObject;
class Image;
class Text;
struct UpgradeMachineData;

/// One page's dot under a paged strip.
class UIDot : public Component
{
public:
    void Active(bool current);
    void Bind(Binder& binder) override;

private:
    Ref<Image> spDot;
    Color clActive;
    Color clInActive;
};

/// One row of a customer's order bubble.
class UIDish : public Component
{
public:
    void Set(DishType dish, int amount);
    void Set(int amount);
    void Bind(Binder& binder) override;

private:
    Ref<Text> txtAmount;
    Ref<Image> imgDish;
};

/// The short-lived label that announces a station's milestone bonus.
class UIBonus : public Component
{
public:
    void Set(const UpgradeMachineData& data);
    void ForceDestroy();
    void Bind(Binder& binder) override;

private:
    Ref<Text> txtBonus;
    Ref<AutoDestroyObject> destroy;
};
