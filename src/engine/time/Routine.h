#pragma once

#include "engine/base/Object.h"

#include <coroutine>
#include <memory>

/// When a routine is stepped, and which time its waits count.
enum class Segment
{
    Update,         ///< every frame, game time
    FixedUpdate,    ///< every fixed step, game time
    LateUpdate,     ///< every frame after movement and animation, game time
    RealtimeUpdate, ///< every frame, real time
    SlowUpdate,     ///< seven times a second, real time
    EndOfFrame      ///< last in every frame, real time
};

struct RoutineState;

/// Names a started routine. It stays set after the routine has ended, until it is assigned `{}`.
class RoutineHandle
{
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::shared_ptr<RoutineState> state) : state(std::move(state)) {}

    explicit operator bool() const { return state != nullptr; }
    /// Not yet ended or stopped; a paused routine is still running.
    bool IsRunning() const;
    bool IsPaused() const;

    /// Harmless on an empty or ended handle. A routine that stops itself runs on to its next wait.
    void Stop() const;
    /// Keeps what is left of the current wait.
    void Pause() const;
    void Resume() const;

private:
    std::shared_ptr<RoutineState> state;
};

/// `co_await Seconds(s)` waits in the segment's time, and always at least until the segment's next run.
struct Seconds
{
    explicit Seconds(double amount) : amount(amount) {}
    double amount;
};

/// `co_await Frames(n)` waits for that many runs of the segment.
struct Frames
{
    explicit Frames(int count) : count(count) {}
    int count;
};

/// A timed routine: a coroutine that may `co_await` `Seconds`, `Frames`, or the `RoutineHandle` of another routine.
/// Write it as a method and take its arguments by value; it does nothing until it is given to `StartRoutine`.
class [[nodiscard]] Routine
{
public:
    struct promise_type
    {
        RoutineState* state = nullptr;

        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { throw; }

        std::suspend_always await_transform(Seconds wait);
        std::suspend_always await_transform(Frames wait);
        std::suspend_always await_transform(const RoutineHandle& other);
    };

    Routine(Routine&& other) noexcept : frame(std::exchange(other.frame, nullptr)) {}
    ~Routine()
    {
        if (frame)
            frame.destroy();
    }

private:
    friend class Scheduler;

    explicit Routine(std::coroutine_handle<promise_type> frame) : frame(frame) {}

    std::coroutine_handle<promise_type> frame;
};

/// Starts a routine that ends with its owner. The first step runs at once, or at the segment's next run when that
/// segment is being run now.
RoutineHandle StartRoutine(const Object* owner, Routine routine, Segment segment = Segment::Update);
/// The same, for a routine that `StopAllRoutines` spares: the wait for a scene or for the network.
RoutineHandle StartEngineRoutine(const Object* owner, Routine routine, Segment segment = Segment::Update);
void StopAllRoutines();
