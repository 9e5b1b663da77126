#pragma once

#include <functional>

/// One run of the game, from launch to quit. Only one exists at a time; its end destroys every `PerRun` instance,
/// newest first, so that one process can quit and relaunch.
class RunScope
{
public:
    RunScope();
    ~RunScope();
    RunScope(const RunScope&) = delete;
    RunScope& operator=(const RunScope&) = delete;

    static void AtEnd(std::function<void()> cleanUp);
};

/// Gives `T` a shared instance that is made on first use and ends with the run: `class Foo : public PerRun<Foo>`.
/// Use it wherever a mutable static would otherwise be.
template <class T>
class PerRun
{
public:
    static T* S()
    {
        if (!instance) [[unlikely]]
            Create();
        return instance;
    }

private:
    /// Out of line, so that `S()`, which the engine calls everywhere in every frame, stays a load and a test.
    [[gnu::noinline, gnu::cold]] static void Create()
    {
        instance = new T();
        RunScope::AtEnd([] {
            delete instance;
            instance = nullptr;
        });
    }

    static inline T* instance = nullptr;
};
