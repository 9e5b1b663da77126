#include "platform/PerRun.h"

#include "platform/Errors.h"

#include <vector>

namespace
{
bool running = false;
std::vector<std::function<void()>> cleanUps;
} // namespace

RunScope::RunScope()
{
    if (running)
        Fatal("a run was started inside another");
    running = true;
}

RunScope::~RunScope()
{
    while (!cleanUps.empty())
    {
        const auto cleanUp = std::move(cleanUps.back());
        cleanUps.pop_back();
        cleanUp();
    }
    running = false;
}

void RunScope::AtEnd(std::function<void()> cleanUp)
{
    if (!running)
        Fatal("a shared instance was used outside a run");
    cleanUps.push_back(std::move(cleanUp));
}
