#pragma once

#include "engine/scene/Prefab.h"
#include "platform/PerRun.h"
#include "support/ErrorTrap.h"

/// A run of the bare engine on the real content, with tests/content laid over it.
class EngineTest : public ErrorTrap
{
protected:
    static constexpr float frameTime = 1.0f / 60;

    EngineTest();
    ~EngineTest() override;

    /// Instantiates markup in the scene.
    static Node* Build(std::string_view markup, Node* parent = nullptr);
    static void RunFrames(int count = 1);
    /// Runs that many seconds of real time.
    static void RunFor(float seconds);

private:
    RunScope run;
};
