/*
 * Checks that content holds what the game looks up by names put together at run time: the terms of
 * chat lines, and the clips and skins of animated figures. Each gap is added to `problems`, and
 * the check goes on, so one run reports them all.
 */
#include "check/ContentCheck.h"
#include "core/app/DataManager.h"
#include "database/DatabaseManager.h"
#include "engine/scene/Prefab.h"
#include "engine/skeleton/Skeleton.h"
#include "engine/text/Localization.h"
#include "restaurant/actors/Car.h"
#include "restaurant/actors/ChatHuman.h"
#include "restaurant/actors/Customer.h"

CONTENT_RULE(ChatLines)
{
    const auto needLine = [&](ChatType type, int line) {
        if (const std::string term = ChatHuman::Term(type, line); !Localization::S()->HasTerm(term))
            problems.push_back(fmt::format("there is no term \"{}\"", term));
    };
    for (const auto& [type, row] : DataManager::Base->Chat.Dictionary)
    {
        for (int line = 0; line < std::ssize(row.Ratio); ++line)
            needLine(type, line);
        // Needed for every chat type, however many ratios its row has.
        needLine(type, ChatHuman::skillLine);
    }
}

CONTENT_RULE(Figures)
{
    const auto needFigure = [&](const std::string& path, int firstSkin, int skinCount,
                                std::initializer_list<std::string_view> parts) {
        const NodeTemplate source = NodeTemplate::Load("Animations/" + path);
        const std::unique_ptr<Node> node = source ? source.BuildDetached() : nullptr;
        const Skeleton* figure = node ? node->Get<Skeleton>() : nullptr;
        // A failed load, a failed build and a missing Skeleton all end here with one message,
        // since clips and skins cannot be checked without a figure.
        if (!figure)
            return problems.push_back(fmt::format("Animations/{} must be a Skeleton", path));
        // The clip names are the defaults of HumanData, so a change there changes what is demanded
        // here.
        const HumanData clips;
        for (const std::string& clip :
             {clips.AnimFrontIdle, clips.AnimBackIdle, clips.AnimFrontMove, clips.AnimBackMove, clips.AnimSleep})
            if (!figure->HasClip(clip))
                problems.push_back(fmt::format("Animations/{} has no clip {}", path, clip));
        // Number 2 with the part "/Hat" asks for the skin "2/Hat".
        for (int number = firstSkin; number < firstSkin + skinCount; ++number)
            for (const std::string_view part : parts)
                if (const std::string skin = fmt::format("{}{}", number, part); !figure->HasSkin(skin))
                    problems.push_back(fmt::format("Animations/{} has no skin {}", path, skin));
    };

    for (int figure = 0; figure < Customer::figureCount; ++figure)
        needFigure(fmt::format("Customer/{}", figure), 1, Customer::skinCount, {"/Body", "/Face", "/Hat"});
    // The path is the name of the enum value, so renaming the value means renaming the animation.
    for (const HumanType worker : {HumanType::Waiter, HumanType::Chef, HumanType::Staff})
        needFigure(EnumName(worker), 1, 1, {"/Body", "/Face", "/Hat"});
    // Cars count their skins from 0, people from 1.
    needFigure("Car", 0, Car::sideSkins, {""});
    needFigure("CarVer", 0, Car::verticalSkins, {""});
}
