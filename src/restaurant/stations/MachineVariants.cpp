/*
 * Gives kinds of appliance their own animation and effects by overriding the calls that set up,
 * idle, work and complete. Some switch an extra node along with the work, some take clips or a
 * skin from the cooking spot, and the rod holds the base work back until a wind-up clip has ended.
 */
#include "restaurant/stations/MachineVariants.h"

#include "core/resources/PoolManager.h"
#include "engine/markup/Binder.h"
#include "engine/skeleton/Skeleton.h"
#include "restaurant/floor/PositionCook.h"

namespace
{
constexpr std::string_view windUp = "Idle_to_Atk";
}

void MachineWithEffect::Idle()
{
    Machine::Idle();
    objEff->SetActive(false);
}

void MachineWithEffect::Atk()
{
    Machine::Atk();
    objEff->SetActive(true);
}

void MachineWithEffect::Bind(Binder& binder)
{
    Machine::Bind(binder);
    BIND(objEff);
}

void MachineRamen::Bind(Binder& binder)
{
    Machine::Bind(binder);
    binder.Field("objSmoke", objEff);
}

void MachineFish::Play(const char* suffix, bool working)
{
    sa->Play(cook->Skin() + suffix, true);
    objEff->SetActive(working);
}

void MachineOrange::Set(PositionCook* spot)
{
    Machine::Set(spot);
    sa->SetSkin(spot->Skin());
    ShowDish();
}

void Rod::Set(PositionCook* spot)
{
    Machine::Set(spot);
    sa->Completed.AddListener({this, &Rod::OnClipCompleted});
}

void Rod::Atk()
{
    sa->Play(windUp);
}

void Rod::OnClipCompleted(const std::string& clip)
{
    // The listener is told which clip ended, and only the wind-up may lead on to the base work.
    if (clip == windUp)
        Machine::Atk();
}

void Tree::Atk()
{
    // Lets go of any water left from an earlier portion, so that one effect at most is held.
    effWater.Despawn();
    effWater = PoolManager::Spawn(effWaterPrb, content);
    Rod::Atk();
}

void Tree::Complete()
{
    effWater.Despawn();
    Rod::Complete();
}

void Tree::Bind(Binder& binder)
{
    Rod::Bind(binder);
    BIND(effWaterPrb);
}

void Animal::Set(PositionCook* spot)
{
    Machine::Set(spot);
    // The spot has to be a PositionCookA: the cast gives null for any other, and Idle and Atk both
    // go through the result.
    cookF = dynamic_cast<PositionCookA*>(spot);
}

void Animal::Idle()
{
    sa->Play("Move", true);
    cookF->Move();
}

void Animal::Atk()
{
    cookF->StopMove();
    sa->Play("Idle_Special", true);
}

void Animal::SetDirection(float velocityX)
{
    content->SetScale({velocityX > 0 ? 1.f : -1.f, 1});
}

REGISTER_COMPONENT(MachineHoney);
REGISTER_COMPONENT(MachineRamen);
REGISTER_COMPONENT(MachineSpaghetti);
REGISTER_COMPONENT(MachineFish);
REGISTER_COMPONENT(MachineOrange);
REGISTER_COMPONENT(Rod);
REGISTER_COMPONENT(Tree);
REGISTER_COMPONENT(Animal);
