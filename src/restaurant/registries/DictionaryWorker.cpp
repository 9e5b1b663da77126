/*
 * Picks workers out of a registry by idleness, place, level or special character, and raises or
 * removes them as a group. The template holds what chefs, staff and waiters share;
 * `DictionaryWorker` adds the searches for specials across all employees. Single searches give
 * null when nobody fits, so callers test the result.
 */
#include "restaurant/registries/DictionaryWorker.h"

#include "core/math/Helper.h"
#include "playerdata/DatasaveManager.h"
#include "restaurant/actors/Chef.h"
#include "restaurant/actors/HumanParts.h"
#include "restaurant/actors/MoveHuman.h"
#include "restaurant/actors/Staff.h"
#include "restaurant/actors/Waiter.h"
#include "restaurant/actors/WorkerParts.h"
#include "specials/skills/BaseSkill.h"

template <class Kind>
Kind* ADictionaryWorker<Kind>::GetFree() const
{
    // A special ends the loop at once, while a plain worker is only remembered. With plain A
    // before special B, both idle, B is returned; without B, it is A.
    Kind* first = nullptr;
    for (const auto& [identity, worker] : *this)
    {
        if (!worker || !IsFree(worker) || !worker->Ai()->IsEnable())
            continue;
        if (worker->IsSpecial())
            return worker;
        if (!first)
            first = worker;
    }
    return first;
}

template <class Kind>
bool ADictionaryWorker<Kind>::IsFree(const Kind* worker)
{
    return worker->WorkerData()->Status == WorkerStatus::Wait;
}

template <class Kind>
Kind* ADictionaryWorker<Kind>::Get(int index) const
{
    // The index counts down as workers are visited: 2 is compared as 2, 1, 0 and so picks the
    // third. A negative index matches nobody.
    return this->First([&](Kind*) { return index-- == 0; });
}

template <class Kind>
std::vector<Kind*> ADictionaryWorker<Kind>::Get(Vec2 position, float radius, int limit) const
{
    return Get([&](Kind* worker) { return Helper::IsWithin(worker->Position(), position, radius); }, limit);
}

template <class Kind>
std::vector<Kind*> ADictionaryWorker<Kind>::GetNormal() const
{
    return Get([](Kind* worker) { return !worker->IsSpecial() && !worker->Save()->Helper; });
}

template <class Kind>
Kind* ADictionaryWorker<Kind>::GetRandomNormal() const
{
    return Helper::RandomValue(GetNormal());
}

template <class Kind>
std::optional<std::pair<Kind*, Kind*>> ADictionaryWorker<Kind>::FindSameLevel() const
{
    // The earliest worker with a partner decides, not the lowest level: levels 3, 1, 1, 3 give the
    // two 3s.
    const std::vector<Kind*> workers = this->All();
    for (auto earlier = workers.begin(); earlier != workers.end(); ++earlier)
        for (auto later = earlier + 1; later != workers.end(); ++later)
            if ((*earlier)->Save()->Level == (*later)->Save()->Level)
                return std::pair(*earlier, *later);
    return std::nullopt;
}

template <class Kind>
void ADictionaryWorker<Kind>::Recruit(HumanType type, int level)
{
    HumansSave* roster = DataManager::Save->Human();
    // The hiring level only rises. An equal or lower one changes nothing and writes no save.
    if (roster->Level.Get(type) >= level)
        return;
    roster->SetLevel(type, level);
    // The type is checked because a registry such as `DictionaryWorker` mixes several kinds.
    for (Kind* worker : this->All())
        if (worker->Data()->Type == type)
            worker->Level()->Recruit(level);
    roster->Save();
}

template <class Kind>
void ADictionaryWorker<Kind>::Collider(bool value)
{
    for (Kind* worker : this->All())
        worker->Cl()->Enable(value);
}

template <class Kind>
void ADictionaryWorker<Kind>::ForceDestroy()
{
    for (Kind* worker : this->All())
        worker->ForceDestroy();
    this->Clear();
}

// The template bodies live here and not in the header, so a further kind needs its own line or it
// will not link.
template class ADictionaryWorker<Chef>;
template class ADictionaryWorker<Staff>;
template class ADictionaryWorker<Waiter>;
template class ADictionaryWorker<Worker>;

Worker* DictionaryWorker::GetEvolution(int special) const
{
    // `RemoveSpecial` undoes the evolution of whoever is found here, so the helper must not match.
    return First([&](Worker* worker) { return worker->Save()->Special == special && !worker->Save()->Helper; });
}

Worker* DictionaryWorker::IsExistSpecial(int special) const
{
    return First([&](Worker* worker) { return worker->Save()->Special == special; });
}

BaseSkill* DictionaryWorker::IsSpecialPlaying(int special) const
{
    const Worker* worker = IsExistSpecial(special);
    // No such special, a special without a skill and a skill at rest all give null.
    BaseSkill* skill = worker ? worker->BaseSkill() : nullptr;
    return skill && skill->Playing ? skill : nullptr;
}

Worker* DictionaryWorker::FindCanPlay() const
{
    return First([](Worker* worker) { return worker->BaseSkill() && worker->BaseSkill()->CanPlay(); });
}
