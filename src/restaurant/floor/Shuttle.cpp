/*
 * Runs a shuttle's round trip, driven by the ends of its animation clips. Landing plays the start
 * clip, whose end opens the stops one after another and queues each with PositionManager for a
 * guest. Each returning passenger closes its stop, and when all are closed the shuttle plays the
 * end clip, hides and lands again after a delay.
 */
#include "restaurant/floor/Shuttle.h"

#include "core/app/DataliveManager.h"
#include "core/app/DataManager.h"
#include "engine/draw/Groups.h"
#include "engine/draw/Text.h"
#include "engine/markup/Binder.h"
#include "engine/skeleton/Skeleton.h"
#include "restaurant/floor/PositionManager.h"

namespace
{
constexpr float secondsBetweenPassengers = 0.3f;
}

void PositionShuttle::Set(Shuttle* owner)
{
    shuttle = owner;
}

void PositionShuttle::Active()
{
    Open = true;
    PositionManager::S()->AddActiveShuttle(this);
}

void PositionShuttle::UnActive()
{
    // The stop must be closed before the check, which counts closed stops as passengers aboard.
    Open = false;
    shuttle->CheckRemove();
}

void PositionShuttle::Bind(Binder& binder)
{
    PositionNode::Bind(binder);
    BIND(PosCustomer);
}

void Shuttle::OnWake()
{
    // Saved before any flight, since Fly raises the order by one.
    order = sorting->sortingOrder;
    for (PositionShuttle* stop : positions)
        stop->Set(this);
    sa->Completed.AddListener({this, &Shuttle::OnComplete});
}

void Shuttle::OnStart()
{
    if (content->IsActive())
        Land();
}

void Shuttle::CheckRemove()
{
    const auto aboard = std::ranges::count_if(positions, [](const auto& stop) { return !stop->Open; });
    ShowAboard(static_cast<int>(aboard));
    // With four stops, the third return shows 3/4 and the shuttle stays; the fourth makes it
    // leave.
    if (aboard == std::ssize(positions))
        Fly("End_");
}

void Shuttle::Land()
{
    content->SetActive(true);
    ShowAboard(0);
    Fly("Start_");
}

void Shuttle::Fly(const std::string& clip)
{
    sorting->sortingOrder = order + 1;
    sa->Play(clip + direction);
}

// Clips are matched by their full name, such as Start_L for direction L, so the end of an idle
// clip does nothing.
void Shuttle::OnComplete(const std::string& clip)
{
    if (clip == "Start_" + direction)
    {
        StartRoutine(this, OpenStops());
        sorting->sortingOrder = order;
        sa->Play("Idle_" + direction, true);
    }
    else if (clip == "End_" + direction)
    {
        content->SetActive(false);
        // The routine belongs to the shuttle, not to the content that has just been switched off.
        StartRoutine(this, ComeBack());
    }
}

void Shuttle::ShowAboard(int count)
{
    txtNumber->SetText(fmt::format("{}/{}", count, positions.size()));
}

Routine Shuttle::OpenStops()
{
    for (const auto& stop : positions)
    {
        stop->Active();
        co_await Seconds(secondsBetweenPassengers);
    }
}

Routine Shuttle::ComeBack()
{
    co_await Seconds(DataManager::Live->GameConfig.DelayShuttleUniverse);
    Land();
}

void Shuttle::Bind(Binder& binder)
{
    BIND(content);
    BIND(sa);
    BIND(direction);
    BIND(positions);
    BIND(txtNumber);
    BIND(sorting);
}

REGISTER_COMPONENT(PositionShuttle);
REGISTER_COMPONENT(Shuttle);
