#pragma once

#include "engine/scene/Prefab.h"
#include "platform/Log.h"
#include "platform/PerRun.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

/// A run of the bare engine on the real content, with tests/content laid over it. A logged error fails the test
/// unless the test takes it.
class EngineTest : public testing::Test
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

    /// The errors logged since the last call.
    std::vector<std::string> TakeErrors() { return std::exchange(errors, {}); }

private:
    std::vector<std::string> errors;
    Log::Capture capture;
    RunScope run;
};
