#pragma once

#include "script/Driver.h"
#include "shots/Wording.h"

#include <optional>

#include <functional>
#include <set>

/// A fresh game and a folder to put pictures of it in.
class Studio : public Driver
{
public:
    Studio(AppSetup setup, DateTime now, std::string folder, std::set<std::string>& pictured);

    /// Runs at each picture's moment, before it is taken; `crowd` counts what is covered there.
    static inline std::function<void(Studio&, std::string_view name)> atSnap;

    /// Saves NAME.png, after letting popups finish their entrance. Without a folder it only waits and checks.
    void Snap(std::string_view name, double wait = 0.6);

private:
    std::string folder;
    std::set<std::string>& pictured;
    std::optional<TermTexts> terms;
    std::string termsLanguage;
};

struct ShotOptions
{
    /// Empty: no pictures, only the waits and the checks.
    std::string folder;
    /// Only the series whose name holds this text.
    std::string only;
    std::string language = "English";
};

/// Runs the series, each in a game of its own. A full run fails when a screen of the game is in no picture.
void TakeShots(const AppSetup& setup, DateTime now, const ShotOptions& options);

bool RegisterShots(const char* name, void (*series)(Studio&));

/// Defines a series of pictures: `SHOTS(Settings) { game.StartAt("Zone0_1"); ...; game.Snap("UISetting"); }`.
#define SHOTS(Name)                                                                                                    \
    static void Shoot##Name(Studio& game);                                                                             \
    [[maybe_unused]] static const bool registered##Name = RegisterShots(#Name, &Shoot##Name);                          \
    static void Shoot##Name(Studio& game)
