/*
 * Each hook here notes itself before it raises its event, so what markup or listeners do in answer
 * is journalled after the hook.
 */
#include "Probe.h"

REGISTER_COMPONENT(Probe);

void Probe::Bind(Binder& binder)
{
    BIND(onWake);
    BIND(onEnable);
    BIND(onDisable);
    BIND_ACTION(Hide);
    BIND_ACTION(Say);
}

void Probe::OnWake()
{
    Say("wake");
    onWake.Raise();
}

void Probe::OnEnable()
{
    Say("enable");
    onEnable.Raise();
}

void Probe::OnDisable()
{
    Say("disable");
    onDisable.Raise();
}
