/*
 * Moves a shared clock on by one frame in real and in scaled time: at a scale of 0.5, a real 0.02
 * seconds adds 0.01 to game time.
 */
#include "engine/time/GameTime.h"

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
