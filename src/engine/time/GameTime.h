#pragma once

/// The time of the frame being run, in seconds. Game time is real time multiplied by the time scale.
namespace GameTime
{
inline constexpr float fixedStep = 0.02f;

float Delta();
float RealDelta();
/// Since the run began.
double Now();
double RealNow();
long FrameCount();

float Scale();
/// Takes effect from the next frame.
void SetScale(float scale);

/// Begins a frame. Only the engine calls this.
void Advance(float realDelta);
} // namespace GameTime
