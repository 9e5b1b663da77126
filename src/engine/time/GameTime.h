#pragma once

#include "platform/PerRun.h"

/// The time of the frame being run, in seconds. Game time is real time multiplied by the time scale.
namespace GameTime
{
inline constexpr float fixedStep = 0.02f;

/// What the functions below read. Only `Advance` and `SetScale` change it; it is here so that the readers, which
/// every moving thing calls in every frame, cost no call.
struct FrameClock : PerRun<FrameClock>
{
    float scale = 1;
    float delta = 0;
    float realDelta = 0;
    double now = 0;
    double realNow = 0;
    long frameCount = 0;
};

inline float Delta()
{
    return FrameClock::S()->delta;
}
inline float RealDelta()
{
    return FrameClock::S()->realDelta;
}
/// Since the run began.
inline double Now()
{
    return FrameClock::S()->now;
}
inline double RealNow()
{
    return FrameClock::S()->realNow;
}
inline long FrameCount()
{
    return FrameClock::S()->frameCount;
}

inline float Scale()
{
    return FrameClock::S()->scale;
}
/// Takes effect from the next frame.
void SetScale(float scale);

/// Begins a frame. Only the engine calls this.
void Advance(float realDelta);
} // namespace GameTime
