#pragma once

#include "engine/base/Geometry.h"
#include "restaurant/registries/ActorRegistry.h"

class Human;
class ICustomer;

/// Everybody on the floor, workers and guests.
class DictionaryHuman : public ActorRegistry<Human>, public PerRun<DictionaryHuman>
{
public:
    using ActorRegistry::Get;
    std::vector<Human*> Get(Vec2 position, float radius, int limit) const;

    /// Ends every chat bubble, and lets none show until `ResumeChat`.
    void StopChat();
    void ResumeChat();
};

/// The guests, on foot and in cars.
class DictionaryCustomer : public ActorRegistry<ICustomer>, public PerRun<DictionaryCustomer>
{
public:
    using ActorRegistry::Get;
    std::vector<ICustomer*> Get(Vec2 position, float radius, int limit) const;
    /// Those inside the restaurant, or those outside it.
    std::vector<ICustomer*> Get(bool isInside, int limit) const;
};
