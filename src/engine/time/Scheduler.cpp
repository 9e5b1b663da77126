/*
 * Runs coroutines in lanes, one for each segment, and resumes each when its wait is over. Start
 * moves the coroutine's frame into a shared RoutineState, which the lane and the handles hold
 * together. A co_await inside the routine writes its condition into that state, and RunOnce checks
 * it on later runs. Ending destroys the frame but leaves the state in the lane, until RunOnce
 * clears out the states without a frame.
 */
#include "engine/time/Scheduler.h"

#include "engine/time/GameTime.h"

#include <algorithm>

struct RoutineState
{
    // Null once the routine has ended and its frame is destroyed.
    std::coroutine_handle<> frame;
    Lifeline owner;
    Segment segment = Segment::Update;
    bool spared = false;
    bool stopped = false;
    bool stepping = false;
    bool paused = false;

    // In the time of the routine's own segment, as Now gives it.
    double wakeAt = 0;
    double pausedAt = 0;
    int runsLeft = 0;
    RoutineHandle awaited;

    // A routine whose owner is gone counts as over at once, though its frame lasts until the lane
    // runs next.
    bool IsOver() const { return stopped || owner.IsCut(); }

    void Step()
    {
        // While this is set, End only marks the routine, since a coroutine that stops itself must
        // not have its frame destroyed under it. The check after resume finishes the job.
        stepping = true;
        frame.resume();
        stepping = false;
        if (stopped || frame.done())
            End();
    }

    /// A routine that is in mid-step keeps its frame until it next waits.
    void End()
    {
        stopped = true;
        // The handle is cleared before the frame is destroyed, because destructors in the frame
        // may stop this routine again.
        if (frame && !stepping)
            std::exchange(frame, nullptr).destroy();
        awaited = {};
    }

    // Counts down a run, so it must be called just once in each run: after Frames(2) the first
    // call gives 1 and waits, the second gives 0 and is due. The conditions that the latest
    // co_await did not set were met before the last step and do not hold it back.
    bool IsDue(double now)
    {
        runsLeft = std::max(runsLeft - 1, 0);
        // Frame times are sums of floats; without the slack a wait of whole frames could take one more.
        return runsLeft == 0 && now + 1e-6 >= wakeAt && !awaited.IsRunning();
    }
};

bool RoutineHandle::IsRunning() const
{
    return state && !state->IsOver();
}

bool RoutineHandle::IsPaused() const
{
    return IsRunning() && state->paused;
}

void RoutineHandle::Stop() const
{
    // Ending destroys the routine's arguments, which may own this very handle.
    if (const auto ending = state)
        ending->End();
}

// A second pause changes nothing, so the moment of the first one is kept.
void RoutineHandle::Pause() const
{
    if (IsRunning() && !std::exchange(state->paused, true))
        state->pausedAt = Scheduler::S()->Now(state->segment);
}

// Shifts the wake time by the length of the pause: due at 10, paused at 7 and resumed at 12, it
// wakes at 15, with its 3 seconds still to wait.
void RoutineHandle::Resume() const
{
    if (IsRunning() && std::exchange(state->paused, false))
        state->wakeAt += Scheduler::S()->Now(state->segment) - state->pausedAt;
}

std::suspend_always Routine::promise_type::await_transform(Seconds wait)
{
    state->wakeAt = Scheduler::S()->Now(state->segment) + wait.amount;
    return {};
}

std::suspend_always Routine::promise_type::await_transform(Frames wait)
{
    state->runsLeft = wait.count;
    return {};
}

std::suspend_always Routine::promise_type::await_transform(const RoutineHandle& other)
{
    state->awaited = other;
    return {};
}

RoutineHandle StartRoutine(const Object* owner, Routine routine, Segment segment)
{
    return Scheduler::S()->Start(owner, std::move(routine), segment, false);
}

RoutineHandle StartEngineRoutine(const Object* owner, Routine routine, Segment segment)
{
    return Scheduler::S()->Start(owner, std::move(routine), segment, true);
}

void StopAllRoutines()
{
    Scheduler::S()->StopAll();
}

Scheduler::~Scheduler()
{
    // Each list is taken out of its lane first, so that destructors run by End cannot change the
    // list being walked.
    for (Lane& lane : lanes)
        for (const auto& routine : std::exchange(lane.routines, {}))
        {
            // An exception may have left it in mid-step.
            routine->stepping = false;
            routine->End();
        }
}

RoutineHandle Scheduler::Start(const Object* owner, Routine routine, Segment segment, bool spared)
{
    const auto state = std::make_shared<RoutineState>();
    // Must be set before the first step, as each co_await writes through this pointer.
    routine.frame.promise().state = state.get();
    // Emptied in the Routine, whose destructor would otherwise destroy the frame too.
    state->frame = std::exchange(routine.frame, nullptr);
    state->owner = owner ? owner->GetLifeline() : Lifeline();
    state->segment = segment;
    state->spared = spared;

    Lane& lane = lanes[static_cast<size_t>(segment)];
    lane.routines.push_back(state);
    if (!lane.running)
        state->Step();
    return RoutineHandle(state);
}

void Scheduler::StopAll()
{
    // Walks a copy, since destroying a frame may start other routines and so change the lane.
    for (const Lane& lane : lanes)
        for (const auto& routine : std::vector(lane.routines))
            if (!routine->spared)
                routine->End();
}

double Scheduler::Now(Segment segment) const
{
    if (segment == Segment::FixedUpdate)
        return fixedTime;
    return segment == Segment::Update || segment == Segment::LateUpdate ? GameTime::Now() : GameTime::RealNow();
}

void Scheduler::Run(Segment segment)
{
    constexpr double slowPeriod = 1.0 / 7;
    if (segment == Segment::FixedUpdate)
    {
        // Catches up in whole steps and carries the rest over: from 1.00 to a game time of 1.05 it
        // runs at 1.02 and 1.04.
        while (fixedTime + GameTime::fixedStep <= GameTime::Now())
        {
            fixedTime += GameTime::fixedStep;
            RunOnce(segment);
        }
    }
    else if (segment != Segment::SlowUpdate)
        RunOnce(segment);
    else if (GameTime::RealNow() >= nextSlowRun)
    {
        // Keeps the rhythm after a slightly late frame, but does not make up for the runs missed
        // in a long one.
        nextSlowRun = std::max(nextSlowRun + slowPeriod, GameTime::RealNow());
        RunOnce(segment);
    }
}

void Scheduler::RunOnce(Segment segment)
{
    Lane& lane = lanes[static_cast<size_t>(segment)];
    const double now = Now(segment);
    lane.running = true;
    // The count is taken beforehand, so routines started during this run wait for the next one.
    // Nothing is erased until the loop ends, which keeps the indexes valid.
    for (size_t i = 0, count = lane.routines.size(); i < count; ++i)
    {
        RoutineState& routine = *lane.routines[i];
        if (routine.IsOver())
            routine.End();
        else if (!routine.paused && routine.IsDue(now))
            routine.Step();
    }
    lane.running = false;
    std::erase_if(lane.routines, [](const auto& routine) { return !routine->frame; });
}
