#pragma once

#include "core/base/MonoSingleton.h"
#include "engine/time/Routine.h"

struct SceneLoad;

/// Switches scenes, at once or behind a loading screen. Its callers clean up and set the time scale.
class MonoScene : public MonoSingleton<MonoScene>
{
public:
    void Load(const std::string& name);
    /// Loads in the background and holds the scene until `Active`. Ignored for the scene in play, and while another
    /// load is held.
    void LoadAsync(const std::string& name);
    /// Releases the held scene after `delay` seconds of game time.
    void Active(float delay);
    /// Forgets a held load, so that the next `LoadAsync` is heard.
    void DropHeldLoad();

private:
    Routine Release(float delay);

    std::shared_ptr<SceneLoad> asyncLoad;
    bool active = true;
};
