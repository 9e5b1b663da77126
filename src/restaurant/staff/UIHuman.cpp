/*
 * Spawns a pooled skeleton for a portrait and dresses it, and drives a plain countdown label. Both
 * Set overloads go through Load, which replaces the figure, so skins can be set only after it.
 */
#include "restaurant/staff/UIHuman.h"

#include "core/math/Helper.h"
#include "core/resources/PoolManager.h"
#include "core/resources/ResourceManager.h"
#include "engine/draw/Text.h"
#include "engine/markup/Binder.h"
#include "engine/skeleton/Skeleton.h"
#include "playerdata/records/HumansSave.h"
#include "restaurant/actors/Human.h"

void UIHuman::Set(Human* human)
{
    Load(fmt::format("Human/{}", human->Data()->Type));
    // Skins are numbered from 1: a worker at level 0 wears "1/Body", "1/Face" and "1/Hat".
    const std::string level = std::to_string(human->Save()->Level + 1);
    if (txtLevel)
        txtLevel->SetText(level);
    sg->SetSkins({level + "/Body", level + "/Face", level + "/Hat"});
}

void UIHuman::Set(int special)
{
    Load(fmt::format("Special/{}", special));
}

void UIHuman::Load(const std::string& path)
{
    // The old figure goes back to the pool first, so a portrait that is set twice never shows two.
    sg.Despawn();
    sg = PoolManager::Spawn(Prefab<Skeleton>(ResourceManager::S()->LoadGraphic(path)), content);
}

void UIHuman::OnDisable()
{
    sg.Despawn();
}

void UIHuman::Bind(Binder& binder)
{
    BIND(content);
    BIND_OPTIONAL(txtLevel);
}

void UITimeHuman::Show()
{
    textTime->SetActive(true);
}

void UITimeHuman::Hide()
{
    textTime->SetActive(false);
}

void UITimeHuman::UpdateTime(TimeSpan left)
{
    textTime->SetText(Helper::ShowTime(left));
}

void UITimeHuman::Bind(Binder& binder)
{
    BIND(textTime);
}

REGISTER_COMPONENT(UIHuman);
REGISTER_COMPONENT(UITimeHuman);
