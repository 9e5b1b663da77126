#pragma once

#include "core/types/FloorTypes.h"
#include "engine/base/Geometry.h"
#include "restaurant/registries/ActorRegistry.h"

#include <optional>

class BaseSkill;
class Chef;
class Staff;
class Waiter;
class Worker;

/// A registry of one kind of worker, and the rules by which one of them is picked.
template <class Kind>
class ADictionaryWorker : public ActorRegistry<Kind>
{
public:
    using ActorRegistry<Kind>::Get;

    /// The first who is idle and not being dragged; special characters go first.
    Kind* GetFree() const;
    static bool IsFree(const Kind* worker);

    /// None beyond the last.
    Kind* Get(int index) const;
    std::vector<Kind*> Get(Vec2 position, float radius, int limit) const;
    /// Neither special characters nor the helper.
    std::vector<Kind*> GetNormal() const;
    Kind* GetRandomNormal() const;
    /// The first two of one level.
    std::optional<std::pair<Kind*, Kind*>> FindSameLevel() const;

    /// Raises the level at which that type is hired, and those already hired with it.
    void Recruit(HumanType type, int level);
    /// Makes all of them touchable, or none.
    void Collider(bool value);
    void ForceDestroy();
};

class DictionaryChef : public ADictionaryWorker<Chef>, public PerRun<DictionaryChef>
{
};

class DictionaryWaiter : public ADictionaryWorker<Waiter>, public PerRun<DictionaryWaiter>
{
};

class DictionaryStaff : public ADictionaryWorker<Staff>, public PerRun<DictionaryStaff>
{
};

/// Every employee, with the searches for special characters.
class DictionaryWorker : public ADictionaryWorker<Worker>, public PerRun<DictionaryWorker>
{
public:
    /// The lasting member of the staff who is that special.
    Worker* GetEvolution(int special) const;
    /// The same, or the helper.
    Worker* IsExistSpecial(int special) const;
    /// That special's skill, while it is playing.
    BaseSkill* IsSpecialPlaying(int special) const;
    /// The first special whose skill is ready.
    Worker* FindCanPlay() const;
};
