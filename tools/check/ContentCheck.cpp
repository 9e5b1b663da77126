/*
 * Keeps the content rules in a map by name, and runs them in name order against a started game.
 * CONTENT_RULE fills the map before main, and CheckContent later gives each rule a fresh list and
 * logs each distinct line once.
 */
#include "check/ContentCheck.h"

#include "engine/audio/AudioClip.h"
#include "engine/draw/Sprite.h"
#include "engine/scene/Prefab.h"
#include "engine/skeleton/Rig.h"
#include "engine/text/Localization.h"
#include "platform/Errors.h"
#include "platform/Log.h"
#include "script/Driver.h"

#include <set>

namespace
{
auto& AllRules()
{
    // Local, so that it exists as soon as the first rule registers, whichever source file is
    // initialized first.
    static std::map<std::string, void (*)(Driver&, Problems&)> rules;
    return rules;
}
} // namespace

CONTENT_RULE(Assets)
{
    Sprite::All();
    Rig::LoadAll();
    for (const std::string& path : AudioClip::All())
        AudioClip::Load(path);
    problems = Localization::S()->Check();
}

CONTENT_RULE(Markup)
{
    for (const std::string& path : NodeTemplate::All())
    {
        // Caught per template, so that one broken file does not hide the faults of those after it.
        try
        {
            NodeTemplate::Load(path).BuildDetached();
        }
        catch (const ContentError& error)
        {
            problems.emplace_back(error.what());
        }
    }
}

bool RegisterContentRule(const char* name, void (*rule)(Driver&, Problems&))
{
    return AllRules().emplace(name, rule).second;
}

void CheckContent(Driver& game)
{
    game.Frames(2);
    // One fault in a shared template shows in every file that uses it.
    std::set<std::string> reported;
    for (const auto& [name, rule] : AllRules())
    {
        Problems problems;
        try
        {
            rule(game, problems);
        }
        catch (const std::runtime_error& error)
        {
            // What the rule had found before it threw is kept and logged too.
            problems.emplace_back(error.what());
        }
        for (const std::string& problem : problems)
            if (reported.insert(problem).second)
                Log::Error("{}", problem);
    }
}
