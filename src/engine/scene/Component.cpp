/*
 * Passes node calls on, and drives the hooks from flags. `Refresh` runs `OnEnable` or `OnDisable`
 * only where `live` differs from what it should be, so a repeated call does nothing; `Retire` uses
 * it to switch off before `OnDestroy`.
 */
#include "engine/scene/Component.h"

#include "engine/scene/Scene.h"

Vec2 Component::Position() const
{
    return node->Position();
}

void Component::SetPosition(Vec2 position)
{
    node->SetPosition(position);
}

void Component::SetActive(bool active)
{
    node->SetActive(active);
}

void Component::SetEnabled(bool value)
{
    enabled = value;
    if (woken)
        Refresh();
}

void Component::Refresh()
{
    if (!woken && !retired && node->IsActiveInScene())
    {
        // Set before the hook, so that a `Refresh` from within `OnWake` cannot wake it twice.
        woken = true;
        OnWake();
    }

    // Read again: waking may have switched the node off.
    const bool shouldLive = woken && !retired && enabled && node->IsActiveInScene();
    if (live == shouldLive)
        return;
    live = shouldLive;
    if (live)
    {
        Scene::S()->Enlist(this);
        OnEnable();
    }
    else
    {
        if (listed)
            ++Scene::S()->drops;
        OnDisable();
    }
}

void Component::Retire()
{
    if (std::exchange(retired, true))
        return;
    Refresh();
    if (woken)
        OnDestroy();
}
