/*
 * Puts a pooled skeleton under the parent node and controls its skin, animation and speed. Set
 * must supply a figure first, because the other methods use it directly. The chosen speed is
 * stored apart from the pause, so a paused figure resumes at the rate Scale last set.
 */
#include "restaurant/actors/AnimationHuman.h"

#include "core/resources/PoolManager.h"
#include "core/resources/ResourceManager.h"
#include "engine/markup/SceneBuilder.h"
#include "engine/skeleton/Skeleton.h"
#include "platform/Random.h"

namespace
{
constexpr float fastRate = 1.5f;
}

void AnimationHuman::Set(std::string_view path)
{
    const Prefab<Skeleton> figure = ResourceManager::S()->LoadAnimation(path);
    // A missing figure has been logged; the old one is better than none.
    if (!figure)
        return;
    PoolManager::Despawn(sa);
    sa = PoolManager::Spawn(figure, parent);
}

void AnimationHuman::SetSkin(int body, int face, int hat)
{
    sa->SetSkins({fmt::format("{}/Body", body), fmt::format("{}/Face", face), fmt::format("{}/Hat", hat)});
}

void AnimationHuman::SetSkin(std::string_view name)
{
    sa->SetSkin(name);
}

void AnimationHuman::RandomSkin(int max)
{
    // With a max of 4 each part is drawn from 1 to 3 on its own, so body, face and hat may come
    // from different sets.
    const int body = Random::Range(1, max);
    const int face = Random::Range(1, max);
    const int hat = Random::Range(1, max);
    SetSkin(body, face, hat);
}

void AnimationHuman::SetAnim(std::string_view name, bool looping, bool cache)
{
    // An uncached animation leaves the remembered one alone, so LoadCache can return to it after a
    // one-off gesture.
    if (cache)
    {
        anim = name;
        loop = looping;
    }
    sa->Play(name, looping);
}

void AnimationHuman::LoadCache()
{
    if (anim.empty())
        return;
    sa->Play(anim, loop);
    Play(true);
}

void AnimationHuman::Play(bool playing)
{
    sa->timeScale = playing ? timeScale : 0;
}

void AnimationHuman::Scale(bool fast)
{
    timeScale = fast ? fastRate : 1;
    // Applies the new rate at once, which also wakes a paused figure.
    Play(true);
}

void AnimationHuman::Bind(Binder& binder)
{
    BIND(parent);
}

REGISTER_COMPONENT(AnimationHuman);
