/*
 * Keeps the table of picture series and runs them. The SHOTS macro registers a series during
 * static initialisation; TakeShots then gives each chosen one a new Studio, whose Snap waits,
 * saves the picture and checks the wording on screen. The set of pictured screens is shared
 * between the games, so that a full run can tell which screens were never shown. Problems are
 * logged, and the run goes on.
 */
#include "shots/Shots.h"

#include "engine/draw/Text.h"
#include "engine/draw/TextLayout.h"
#include "engine/scene/Prefab.h"
#include "engine/text/Localization.h"
#include "platform/DataFolder.h"
#include "platform/Log.h"
#include "script/Screen.h"
#include "script/ScriptError.h"

#include <filesystem>

namespace
{
auto& AllSeries()
{
    // A static inside the function is built on first use, so registrations from other source files
    // find it ready whatever their order. The map also makes the series run in order of name.
    static std::map<std::string, void (*)(Studio&)> series;
    return series;
}

/// The classes that have a file under views/.
std::vector<std::string> ScreenClasses()
{
    // "Views/UIShop" becomes "UIShop", the name to search for on screen.
    constexpr std::string_view prefix = "Views/";
    std::vector<std::string> classes;
    for (const std::string& path : NodeTemplate::All())
        if (path.starts_with(prefix))
            classes.push_back(path.substr(prefix.size()));
    return classes;
}
} // namespace

Studio::Studio(AppSetup setup, DateTime now, std::string folder, std::set<std::string>& pictured)
    : Driver(std::move(setup), now), folder(std::move(folder)), pictured(pictured)
{
}

void Studio::Snap(std::string_view name, double wait)
{
    Wait(wait);
    if (atSnap)
        atSnap(*this, name);
    if (!folder.empty())
        Shot(fmt::format("{}/{}.png", folder, name));
    for (const Node* label : Screen::FindAll("Text"))
        if (!label->Get<Text>()->Layout().fits)
            Log::Error("{}: \"{}\" does not fit its label", name, Screen::TextOf(label));
    // The term texts are kept between pictures and rebuilt when the language has changed.
    if (!terms || termsLanguage != Localization::S()->CurrentLanguage())
    {
        terms.emplace();
        termsLanguage = Localization::S()->CurrentLanguage();
    }
    for (const std::string& text : TextsFromNoTerm(*terms))
        Log::Error("{}: \"{}\" comes from no term", name, text);
    for (const std::string& glued : GluedPhrases(ShownLabels(), *terms))
        Log::Error("{}: {}", name, glued);
    for (const std::string& screen : ScreenClasses())
        if (!pictured.contains(screen) && !Screen::FindAll(screen).empty() && Screen::FindVisible(screen))
            pictured.insert(screen);
}

bool RegisterShots(const char* name, void (*series)(Studio&))
{
    // A name already taken keeps its first series, and the result is false.
    return AllSeries().emplace(name, series).second;
}

void TakeShots(const AppSetup& setup, DateTime now, const ShotOptions& options)
{
    if (!options.folder.empty())
        std::filesystem::create_directories(options.folder);
    std::set<std::string> pictured;
    std::vector<std::string> screens;
    Localization::Remember(true);
    for (const auto& [name, shoot] : AllSeries())
    {
        // An empty filter is found at position 0 in any name, so it lets every series run.
        if (name.find(options.only) == name.npos)
            continue;
        // A copy with its own data folder in memory, so no save carries over from one series to
        // the next.
        AppSetup fresh = setup;
        fresh.data = DataFolder::InMemory();
        try
        {
            Studio game(fresh, now, options.folder, pictured);
            Localization::S()->SetLanguage(options.language);
            // Read while a game is up and kept for the check after the loop, when no game is left.
            screens = ScreenClasses();
            shoot(game);
        }
        catch (const std::runtime_error& error)
        {
            // A failed step ends its own series, and the next one still runs.
            Log::Error("{}: {}", name, error.what());
        }
    }
    Localization::Remember(false);
    for (const std::string& screen : screens)
        if (options.only.empty() && !pictured.contains(screen))
            Log::Error("No picture shows {}", screen);
}
