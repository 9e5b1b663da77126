#include "engine/time/GameTime.h"

#include "platform/PerRun.h"

namespace
{
struct FrameClock : PerRun<FrameClock>
{
    float scale = 1;
    float delta = 0;
    float realDelta = 0;
    double now = 0;
    double realNow = 0;
    long frameCount = 0;
};
} // namespace

float GameTime::Delta()
{
    return FrameClock::S()->delta;
}

float GameTime::RealDelta()
{
    return FrameClock::S()->realDelta;
}

double GameTime::Now()
{
    return FrameClock::S()->now;
}

double GameTime::RealNow()
{
    return FrameClock::S()->realNow;
}

long GameTime::FrameCount()
{
    return FrameClock::S()->frameCount;
}

float GameTime::Scale()
{
    return FrameClock::S()->scale;
}

void GameTime::SetScale(float scale)
{
    FrameClock::S()->scale = scale;
}

void GameTime::Advance(float realDelta)
{
    FrameClock& clock = *FrameClock::S();
    clock.realDelta = realDelta;
    clock.delta = realDelta * clock.scale;
    clock.realNow += clock.realDelta;
    clock.now += clock.delta;
    ++clock.frameCount;
}
