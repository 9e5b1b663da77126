/*
 * Fills three small display widgets from the values their callers pass in: a page dot, a dish with
 * its count, and a bonus label.
 */
#include "core/widgets/SmallWidgets.h"

#include "core/behaviours/AutoDestroyObject.h"
#include "core/resources/ResourceManager.h"
#include "database/ZoneTable.h"
#include "engine/draw/Image.h"
#include "engine/draw/Text.h"
#include "engine/markup/Binder.h"
#include "engine/text/Localization.h"

void UIDot::Active(bool current)
{
    spDot->color = current ? clActive : clInActive;
}

void UIDot::Bind(Binder& binder)
{
    BIND(spDot);
    BIND(clActive);
    BIND(clInActive);
}

void UIDish::Set(DishType dish, int amount)
{
    imgDish->sprite = LoadSprite("Upgrade", dish);
    Set(amount);
}

// Leaves the picture alone, so a row whose dish stays the same can count without loading a sprite.
void UIDish::Set(int amount)
{
    txtAmount->SetText(std::to_string(amount));
}

void UIDish::Bind(Binder& binder)
{
    BIND(txtAmount);
    BIND(imgDish);
}

// The enum's name is the translation key, so renaming a value of `UpgradeMachineType` also means
// renaming its term.
void UIBonus::Set(const UpgradeMachineData& data)
{
    // Each kind's term carries its own sign: x for profit, + for stations.
    txtBonus->SetText(Translate(EnumName(data.Type), data.Value));
}

void UIBonus::ForceDestroy()
{
    destroy->ForceDestroy();
}

void UIBonus::Bind(Binder& binder)
{
    BIND(txtBonus);
    BIND(destroy);
}

REGISTER_COMPONENT(UIDot);
REGISTER_COMPONENT(UIDish);
REGISTER_COMPONENT(UIBonus);
