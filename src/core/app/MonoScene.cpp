/*
 * Switches scenes at once, or loads one in the background and holds it back until it is released.
 * The active flag is false while a load is held, which makes LoadAsync ignore further requests
 * until Release or DropHeldLoad raises it.
 */
#include "core/app/MonoScene.h"

#include "engine/scene/Scene.h"

void MonoScene::Load(const std::string& name)
{
    Scene::S()->Load(name);
}

void MonoScene::LoadAsync(const std::string& name)
{
    if (!active || name == Scene::S()->Name())
        return;
    active = false;
    asyncLoad = Scene::S()->LoadAsync(name);
    if (asyncLoad)
        asyncLoad->allowActivation = false;
}

void MonoScene::Active(float delay)
{
    StartRoutine(this, Release(delay));
}

void MonoScene::DropHeldLoad()
{
    asyncLoad = nullptr;
    active = true;
}

Routine MonoScene::Release(float delay)
{
    // The load is looked up only after the wait, so one that was dropped meanwhile is not
    // activated.
    co_await Seconds(delay);
    active = true;
    if (asyncLoad)
        asyncLoad->allowActivation = true;
}
