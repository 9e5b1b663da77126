#pragma once

#include "core/base/SODictionary.h"
#include "engine/base/Ref.h"

#include <concepts>
#include <limits>

/// Actors by identity. Searches follow the registry's order and give a copy, so they find the first, not the nearest.
template <class Actor>
class ActorRegistry : public SODictionary<std::string, Ref<Actor>>
{
public:
    using SODictionary<std::string, Ref<Actor>>::Get;

    std::vector<Actor*> All() const
    {
        return Get([](Actor*) { return true; });
    }

    template <std::predicate<Actor*> Test>
    std::vector<Actor*> Get(Test condition, int limit = std::numeric_limits<int>::max()) const
    {
        std::vector<Actor*> found;
        for (const auto& [identity, actor] : *this)
            if (std::ssize(found) < limit && actor && condition(actor.Get()))
                found.push_back(actor);
        return found;
    }

    template <std::predicate<Actor*> Test>
    Actor* First(Test test) const
    {
        for (const auto& [identity, actor] : *this)
            if (actor && test(actor.Get()))
                return actor;
        return nullptr;
    }
};
