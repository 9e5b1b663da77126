/*
 * Gathers the spawn points while binding, then hands them out in rotation.
 */
#include "restaurant/staff/SpawnHumanData.h"

#include "engine/markup/Binder.h"
#include "engine/physics/Collider.h"

Node* SpawnHumanData::OrderParent()
{
    // Three points come out as 0, 1, 2, 0. The modulo needs a non-empty list, which is why Bind
    // fails without a child.
    return Parents[std::exchange(current, (current + 1) % Parents.size())];
}

void SpawnHumanData::Bind(Binder& binder)
{
    BIND_REQUIRED(Type);
    BIND(Prefab);
    const bool wanders = Type != HumanType::Customer && Type != HumanType::Car;
    binder.Field("Walk", Walk, wanders ? Binder::Need::Required : Binder::Need::Optional);
    for (Node* child : GetNode()->Children())
        if (!child->Get<Collider>())
            Parents.emplace_back(child);
    if (Parents.empty())
        binder.Fail("needs a child for each spawn point");
}

REGISTER_COMPONENT(SpawnHumanData);
