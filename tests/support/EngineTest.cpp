/*
 * Mounts the content, shuts the engine down at the end, and drives it in frames of fixed length in
 * between.
 */
#include "support/EngineTest.h"

#include "engine/Engine.h"
#include "platform/BuildInfo.h"
#include "platform/Content.h"

EngineTest::EngineTest()
{
    Content::Mount(BuildInfo::SourceDir() + "/content");
    Content::Mount(BuildInfo::SourceDir() + "/tests/content");
}

EngineTest::~EngineTest()
{
    Engine::S()->Shutdown();
}

Node* EngineTest::Build(std::string_view markup, Node* parent)
{
    return NodeTemplate::Parse(markup).Instantiate(parent);
}

void EngineTest::RunFrames(int count)
{
    for (int i = 0; i < count; ++i)
        Engine::S()->Frame(frameTime);
}

void EngineTest::RunFor(float seconds)
{
    // Rounds up, so a part of a frame costs a whole one: 0.02 seconds run two frames.
    RunFrames(static_cast<int>(std::ceil(seconds / frameTime)));
}
