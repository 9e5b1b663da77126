#pragma once

#include "core/types/FloorTypes.h"
#include "engine/audio/AudioClip.h"
#include "engine/draw/Sprite.h"
#include "engine/scene/Prefab.h"
#include "platform/PerRun.h"

#include <map>

class Machine;
class OutSide;
class TipPrb;
class UIIconEventItem;
class UIView;

/// A sprite by its name, number or enum member: `LoadSprite("Upgrade", DishType::Pizza)`. A missing one is logged.
Sprite LoadSprite(std::string_view atlas, std::string_view name);

template <class Name>
requires(!std::convertible_to<Name, std::string_view>) Sprite LoadSprite(std::string_view atlas, const Name& name)
{
    return LoadSprite(atlas, std::string_view(fmt::format("{}", name)));
}

/// Knows where each kind of resource is kept. What is missing is logged, and comes back empty.
/// The engine reads a template or a picture only once, so only sounds need a cache here.
class ResourceManager : public PerRun<ResourceManager>
{
public:
    /// Without `save` the clip is not kept, and may be missing without a word.
    AudioClip LoadSound(std::string_view name, bool save = true);
    /// "Audios/Sound/" and the name.
    static std::string SoundPath(std::string_view name);
    AudioClip LoadMusic(std::string_view name, bool save = true);
    void ClearSound() { dicSound.clear(); }

    /// Any template; it converts to a `Prefab` of whatever its top node carries.
    NodeTemplate LoadObject(std::string_view path) const;
    /// A figure for the floor, from prefabs/Animations.
    NodeTemplate LoadAnimation(std::string_view path) const { return Load("Animations/", path); }
    /// A figure for a screen, from prefabs/Graphics.
    NodeTemplate LoadGraphic(std::string_view path) const { return Load("Graphics/", path); }
    Prefab<Machine> LoadMachine(int dish) const { return Load("Prefabs/Machine/", std::to_string(dish)); }
    Prefab<OutSide> LoadOutSide(OutSideType type) const { return Load("Prefabs/OutSide/", EnumName(type)); }
    Prefab<TipPrb> LoadTip(std::string_view path) const { return Load("Prefabs/Tip/", path); }
    Prefab<UIView> LoadView(std::string_view path) const { return Load("Views/", path); }
    Prefab<UIIconEventItem> LoadEvent(std::string_view path) const { return Load("Events/", path); }

private:
    using Clips = std::map<std::string, AudioClip>;

    NodeTemplate Load(std::string_view folder, std::string_view name) const;
    static AudioClip Load(const std::string& path, Clips& cache, bool save);

    Clips dicSound;
    Clips dicMusic;
};
