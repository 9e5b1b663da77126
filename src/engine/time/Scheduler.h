#pragma once

#include "engine/time/Routine.h"
#include "platform/PerRun.h"

#include <array>
#include <vector>

/// Steps the timed routines. Game code uses it through Routine.h.
class Scheduler : public PerRun<Scheduler>
{
public:
    ~Scheduler();

    RoutineHandle Start(const Object* owner, Routine routine, Segment segment, bool spared);
    void StopAll();

    /// Runs the segment as often as this frame calls for.
    void Run(Segment segment);
    /// The time that the segment's waits count.
    double Now(Segment segment) const;

private:
    struct Lane
    {
        std::vector<std::shared_ptr<RoutineState>> routines;
        bool running = false;
    };

    void RunOnce(Segment segment);

    std::array<Lane, static_cast<size_t>(Segment::EndOfFrame) + 1> lanes;
    double fixedTime = 0;
    double nextSlowRun = 0;
};
