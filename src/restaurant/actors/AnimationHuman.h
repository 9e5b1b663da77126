#pragma once

#include "engine/scene/Component.h"

#include <string>

class Skeleton;

/// An actor's figure: which it is, what it wears, what it plays and how fast.
class AnimationHuman : public Component
{
public:
    Skeleton* Figure() const { return sa; }

    /// Swaps the figure for the one at that path under "Animations/".
    void Set(std::string_view path);
    void SetSkin(int body, int face, int hat);
    void SetSkin(std::string_view name);
    void LevelSkin(int level) { SetSkin(level + 1, level + 1, level + 1); }
    /// Each part from 1 up to but not including `max`.
    void RandomSkin(int max);

    /// With `cache`, `LoadCache` plays it again.
    void SetAnim(std::string_view name, bool looping, bool cache);
    void LoadCache();
    void Play(bool playing);
    void Scale(bool fast);

    void Bind(Binder& binder) override;

private:
    Ref<Node> parent;
    float timeScale = 1;
    Ref<Skeleton> sa;
    std::string anim;
    bool loop = false;
};
