/*
 * Adds searches by distance and by side of the door to the actor registries, and switches chat for
 * everybody listed. The searches only supply a condition; the base registry does the walking and
 * applies the limit.
 */
#include "restaurant/registries/DictionaryHuman.h"

#include "core/math/Helper.h"
#include "engine/scene/Node.h"
#include "restaurant/actors/ChatHuman.h"
#include "restaurant/actors/Human.h"
#include "restaurant/actors/HumanParts.h"
#include "restaurant/actors/Roles.h"

std::vector<Human*> DictionaryHuman::Get(Vec2 position, float radius, int limit) const
{
    return Get([&](Human* human) { return Helper::IsWithin(human->Position(), position, radius); }, limit);
}

void DictionaryHuman::StopChat()
{
    for (Human* human : All())
    {
        human->Chat()->ChatStop = true;
        human->Chat()->StopChat();
    }
}

void DictionaryHuman::ResumeChat()
{
    // Only lifts the ban; bubbles that were ended are not brought back.
    for (Human* human : All())
        human->Chat()->ChatStop = false;
}

std::vector<ICustomer*> DictionaryCustomer::Get(Vec2 position, float radius, int limit) const
{
    return Get([&](ICustomer* guest) { return Helper::IsWithin(guest->GetTransform()->Position(), position, radius); },
               limit);
}

std::vector<ICustomer*> DictionaryCustomer::Get(bool isInside, int limit) const
{
    // Casting to a reference throws std::bad_cast if a guest is not also a Human.
    return Get([&](ICustomer* guest) { return dynamic_cast<Human&>(*guest).Cl()->IsInside() == isInside; }, limit);
}
