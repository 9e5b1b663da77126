/*
 * Holds two parts of an actor: one turns contacts with zones into registered callbacks, the other
 * shows the speed-up booster.
 */
#include "restaurant/actors/HumanParts.h"

#include "core/resources/PoolManager.h"
#include "engine/markup/SceneBuilder.h"
#include "engine/physics/Collider.h"
#include "restaurant/actors/AnimationHuman.h"
#include "restaurant/actors/Human.h"
#include "restaurant/registries/DictionaryStat.h"

void ColliderHuman::OnWake()
{
    cl->triggerEntered.AddListener({this, &ColliderHuman::OnTriggerEnter});
}

void ColliderHuman::Enable(bool value)
{
    cl->SetEnabled(value);
}

void ColliderHuman::RegisterTrigger(const std::string& name, Callback action)
{
    // The entry is made on first use and outlasts its last action; a name without actions then
    // raises nothing.
    triggers[name].AddListener(std::move(action));
}

void ColliderHuman::RemoveTrigger(const std::string& name, const Callback& action)
{
    if (Event<>* actions = triggers.Find(name))
        actions->RemoveListener(action);
}

void ColliderHuman::OnTriggerEnter(Node* zone)
{
    // Names match as prefixes, so an action under "TriggerHello" also answers to a zone called
    // "TriggerHello_2".
    for (const auto& [name, actions] : triggers)
        if (zone->id.starts_with(name))
            actions.Raise();
    // Only entering is listened to, so each entry into such a zone flips the flag.
    if (zone->id.starts_with("TriggerInside"))
        isInside = !isInside;
}

void ColliderHuman::Bind(Binder& binder)
{
    BIND(cl);
}

// Brings the effect and the scale into line with the stat, where exactly 1 counts as no boost.
// Repeated calls while boosted keep the one effect, and an actor without a prefab gets only the
// scale.
void SpeedUpHuman::Check()
{
    const bool boosted = DictionaryStat::S()->Get(Stat::SpeedUp) > 1;
    if (!boosted)
        objSpeed.Despawn();
    else if (!objSpeed && speedUpPrb)
    {
        objSpeed = PoolManager::Spawn(speedUpPrb, human->Content());
        objSpeed->SetSiblingIndex(0);
    }
    human->Anim()->Scale(boosted);
}

void SpeedUpHuman::Bind(Binder& binder)
{
    BIND(human);
    BIND_OPTIONAL(speedUpPrb);
}

REGISTER_COMPONENT(ColliderHuman);
REGISTER_COMPONENT(SpeedUpHuman);
