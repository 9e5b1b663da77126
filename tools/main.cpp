/*
 * Turns a command line into one headless run of the game. Options shared by the verbs are gathered
 * in one object, which opens the save, parses the start time and launches the game; each verb's
 * callback then hands these to the tool that does the work. The callbacks run inside the parse
 * near the end of `main`, so everything they capture has to be declared before it, and an error
 * that they throw surfaces there. The exit code comes from the errors logged along the way, so a
 * verb reports failure by logging or throwing rather than by returning a value.
 */
#include "bench/Bench.h"
#include "bot/Bot.h"
#include "check/ContentCheck.h"
#include "core/app/GameManager.h"
#include "crowd/Crowd.h"
#include "kill/Kill.h"
#include "monkey/Monkey.h"
#include "platform/DataFolder.h"
#include "platform/JsonMapping.h"
#include "platform/Log.h"
#include "platform/SaveStore.h"
#include "playerdata/cloud/UserDataCloud.h"
#include "playerdata/DatasaveManager.h"
#include "playerdata/services/BaseResponse.h"
#include "script/Driver.h"
#include "script/Script.h"
#include "script/ScriptError.h"
#include "script/Staging.h"
#include "shots/Shots.h"
#include "sound/Heard.h"
#include "sound/Sounds.h"
#include "sweep/Sweep.h"

#include <fstream>
#include <iostream>
#include <sstream>

#include <CLI/CLI.hpp>

namespace
{
/// The options that every verb takes.
struct Common
{
    std::string content = App::DefaultContent();
    std::string dataDir;
    std::uint64_t seed = 1;
    // Kept as text so that the default and a value from the command line go through the same parse
    // in `Now`. The default is the moment at which a new virtual clock stands.
    std::string now = VirtualClock().Trusted().ToIso();
    // Zero in this field and the next means no planned kill, as records are counted from 1.
    int killAtWrite = 0;
    int killInTogether = 0;

    // Builds the data folder anew on each call. Without `--data-dir`, two calls therefore give two
    // separate, empty saves; with it, both open the same folder. A verb that calls this more than
    // once relies on that difference.
    AppSetup Setup() const
    {
        // The kill wraps whichever folder is opened here, in memory or on disk. If both kill
        // options are given, the larger number counts and the narrower mode wins: 3 for
        // `--kill-at-write` and 5 for `--kill-in-together` kill at the fifth step of records
        // written together.
        std::shared_ptr<DataFolder> data = dataDir.empty() ? DataFolder::InMemory() : DataFolder::Open(dataDir);
        if (killAtWrite > 0 || killInTogether > 0)
            data = KilledAtWrite(data, std::max(killAtWrite, killInTogether), killInTogether > 0);
        return {.content = {content}, .data = data, .seed = seed};
    }

    // Throws on a malformed time instead of falling back to the default, so that a typing slip
    // cannot quietly run the game at another date.
    DateTime Now() const
    {
        DateTime time;
        if (!ParseValue(now, time))
            throw ScriptError(fmt::format("--now: \"{}\" is no ISO time", now));
        return time;
    }

    Driver Launch() const { return Driver(Setup(), Now()); }
};

// Puts a cloud copy in place of the running game's save. Text that does not read as a copy throws
// before the save is touched, while a refused copy is no exception: the refusal is printed and the
// caller plays on with the save it had.
void RestoreCopy(Driver& game, const std::string& path)
{
    // Opening is not checked here: a file that cannot be read leaves the text empty, and the
    // reading below decides what becomes of it.
    std::ifstream file(path);
    std::ostringstream text;
    text << file.rdbuf();
    const std::optional<UserDataCloud> copy = TryReadJson<UserDataCloud>(text.str());
    if (!copy)
        throw ScriptError(path + ": no cloud copy");
    game.Frames(2);
    const bool restored = DataManager::Save->OverwriteCurrentUserData(*copy);
    // Said once the copy is on disk, and before the play that follows writes anything.
    SaveStore::S()->Flush();
    // The flush of stdout matters because output to a pipe is buffered: a kill soon afterwards
    // would lose the line, and a finished restore would look like one cut short.
    fmt::print("{}\n", restored ? restoredMark : refusedMark);
    std::fflush(stdout);
    if (restored)
        GameManager::S()->Active();
}

// Checks the file before launching, so a wrong path fails without starting a game. The name `-`
// skips that check, since the stream opened under it is not used and the script is read from
// standard input.
void RunFile(const Common& common, const std::string& path)
{
    std::ifstream file(path);
    if (path != "-" && !file)
        throw ScriptError(path + ": cannot read the file");
    Driver game = common.Launch();
    RunScript(game, path == "-" ? std::cin : file, path);
}
} // namespace

int main(int argc, char** argv)
{
    CLI::App tool("Runs Bistro without a window, on a virtual clock.", "bistro-dev");
    // Exactly one verb must be given. The fallthrough is set before the verbs are added because
    // they inherit it on creation; it lets shared options stand after the verb too, as in `play
    // --seed 7`.
    tool.require_subcommand(1)->fallthrough();

    // The parser keeps references to this object and to the option variables below, so they must
    // outlive the parse. A variable whose option is absent keeps its initial value.
    Common common;
    tool.add_option("--content", common.content, "Where the content is")->type_name("DIR");
    tool.add_option("--data-dir", common.dataDir, "The save to use; by default a fresh one in memory")
        ->type_name("DIR");
    tool.add_option("--seed", common.seed, "Of the random generator");
    tool.add_option("--now", common.now, "When the run begins")->type_name("ISO-TIME");
    tool.add_option("--kill-at-write", common.killAtWrite, "Kills the run as it begins that record write, from 1")
        ->type_name("N");
    tool.add_option("--kill-in-together", common.killInTogether,
                    "Kills the run at that step, from 1, of the writes of records changed together")
        ->type_name("N");

    tool.add_subcommand("check", "Loads all content and tests its rules, then looks at every screen")->callback([&] {
        {
            // The inner block ends this game before the pictures start games of their own.
            Driver game = common.Launch();
            CheckContent(game);
        }
        // Every screen of the pictures, without taking them, in every language: each label must fit, come from the
        // terms, and say a number inside its phrase rather than beside it.
        for (const char* language : {"English", "Spanish", "German"})
            TakeShots(common.Setup(), common.Now(), {.language = language});
    });

    std::string script;
    CLI::App* run = tool.add_subcommand("run", "Runs a script")->callback([&] { RunFile(common, script); });
    run->add_option("FILE", script, "The script, or - for standard input")->required();

    std::string until;
    // Shared by `play` and `monkey`, which is sound because one command line runs only one verb.
    std::string from;
    bool showWaits = false;
    std::string restore;
    CLI::App* play = tool.add_subcommand("play", "Lets the bot play")->callback([&] {
        Driver game = common.Launch();
        // The copy comes before the skip to a level, as it replaces the save: taken afterwards, it
        // would discard what the skip had set up.
        if (!restore.empty())
            RestoreCopy(game, restore);
        if (!from.empty())
            game.StartAt(from);
        PlayUntil(game, until, showWaits);
    });
    play->add_option("--restore", restore, "A cloud copy to take first, as the server's answer would bring it")
        ->type_name("FILE");
    play->add_option("--until", until, "The scene to reach; by default it finishes the last level");
    play->add_option("--from", from, "The level to skip ahead to");
    play->add_flag("--waits", showWaits, "Also print each level's longest wait with nothing affordable");

    int actions = 1000;
    std::string event;
    bool late = false;
    CLI::App* monkey = tool.add_subcommand("monkey", "Plays at random, and watches for broken states")->callback([&] {
        Driver game = common.Launch();
        if (!event.empty())
            game.StartEvent(event);
        // Without a starting scene the monkey enters the game as the save has it, with neither the
        // diamonds nor the late staging. The event is started before either path, so it already
        // runs when play begins.
        if (from.empty())
            game.EnterGame();
        else
        {
            // A side map needs a restaurant to go home to.
            if (!from.starts_with("Zone"))
                game.StartAt("Zone0_5");
            game.StartAt(from);
            game.SetState("User.Currency.Diamond", 5000);
            if (late)
            {
                Staging::BuyEverything(25);
                Staging::HireFullStaff();
                Staging::GiveCollection();
            }
        }
        RunMonkey(game, actions);
    });
    monkey->add_option("--actions", actions, "How many");
    CLI::Option* start = monkey->add_option("--from", from, "The scene to start in, with diamonds to spend");
    // Tied to `--from` because the late staging happens only on that path; alone, the flag would
    // have no effect.
    monkey
        ->add_flag("--late", late,
                   "As a player far along: the floor built up, the staff hired, and specials, "
                   "chests and equipment collected")
        ->needs(start);
    monkey->add_option("--event", event, "The live event that runs");

    ShotOptions shotOptions;
    CLI::App* shots = tool.add_subcommand("shots", "Takes a picture of every scene and screen")->callback([&] {
        TakeShots(common.Setup(), common.Now(), shotOptions);
    });
    shots->add_option("DIR", shotOptions.folder, "Where the pictures go")->required();
    shots->add_option("--only", shotOptions.only, "Only the series whose name holds this text");
    shots->add_option("--language", shotOptions.language, "English, Spanish or German");

    std::string soundFolder;
    std::string soundOnly;
    CLI::App* sounds = tool.add_subcommand("sounds", "Renders every sound and tune, and measures it")->callback([&] {
        RenderSounds(common.Setup().content, soundFolder, soundOnly);
    });
    sounds->add_option("DIR", soundFolder, "Where the WAV files go; without it, only the figures");
    sounds->add_option("--only", soundOnly, "Only those whose name holds this text");

    ListenOptions listenOptions;
    CLI::App* listen =
        tool.add_subcommand("listen", "Plays a busy stretch of a level, renders what a player hears, and measures it")
            ->callback([&] { RunListen(common.Setup(), common.Now(), listenOptions); });
    listen->add_option("WAV", listenOptions.wav, "Where the mix goes; without it, only the figures");
    listen->add_option("--level", listenOptions.level, "The level, with everything bought and every hand hired");
    listen->add_option("--seconds", listenOptions.seconds, "How long to listen");
    listen->add_flag("--early", listenOptions.early,
                     "The floor soon after it is built up: its stations at level 25 and its staff as hired, rather "
                     "than all at their highest");

    BenchOptions benchOptions;
    CLI::App* bench =
        tool.add_subcommand("bench", "Measures the busiest level, the launch, the screens and the save")->callback([&] {
            RunBench(common.Setup(), common.Now(), benchOptions);
        });
    bench->add_flag("--quick", benchOptions.quick, "Takes few samples, only to show that it works");

    CrowdOptions crowdOptions;
    CLI::App* crowd =
        tool.add_subcommand("crowd",
                            "Stages every picture and counts the bubbles, faces and signs that something covers")
            ->callback([&] { RunCrowd(common.Setup(), common.Now(), crowdOptions); });
    crowd->add_option("--only", crowdOptions.only, "Only the series of pictures whose name holds this text");
    crowd->add_option("--most", crowdOptions.most, "The most faces and side buttons that may be covered");
    crowd->add_option("--most-hard", crowdOptions.mostHard,
                      "The most bubbles' words and signboards that may be covered");
    crowd->add_option("--most-room", crowdOptions.mostRoom,
                      "The most faces that may be covered where the bubble had room");
    crowd->add_option("--language", crowdOptions.language, "English, Spanish or German");

    KillOptions killOptions;
    CLI::App* kill = tool.add_subcommand("kill", "Kills the game at random moments, and proves that its save survives")
                         ->callback([&] {
                             // Passes the folder's path, not an opened folder, because the kill
                             // test starts games on a save on disk. An empty path makes it use a
                             // fresh folder. The shared values are copied inside the callback,
                             // since they are known only once the command line is read.
                             killOptions.folder = common.dataDir;
                             killOptions.seed = common.seed;
                             killOptions.content = common.content;
                             RunKillTest(killOptions);
                         });
    kill->add_option("--kills", killOptions.kills, "How many");
    kill->add_option("--longest", killOptions.longestRun, "The most seconds that a game plays before its kill");
    kill->add_flag("--restores", killOptions.restores, "Aims every kill that it can at a cloud restore");

    SweepOptions sweepOptions;
    std::string stage;
    bool variant = false;
    bool sideMap = false;
    CLI::App* sweep =
        tool.add_subcommand("sweep", "Writes each bad value into each field of saves where everything runs, and plays")
            ->callback([&] {
                // The two inner modes are tried before the full sweep, and `--stage` wins if both
                // are given. They play on the shared setup, whereas the full sweep receives only
                // the content, the seed and the time.
                if (!stage.empty())
                    return StageLiveState(stage, common.Setup(), common.Now());
                if (variant)
                    return PlayVariant(common.Setup(), common.Now(), sideMap);
                sweepOptions.content = common.content;
                sweepOptions.seed = common.seed;
                sweepOptions.now = common.now;
                RunSweep(sweepOptions);
            });
    sweep->add_option("--sample", sweepOptions.sample, "Only this many variants, drawn by the seed");
    sweep->add_option("--only", sweepOptions.only, "Only the variants whose name holds this text");
    // A number outside 1 to 64 is rejected during the parse, before a sweep can start.
    sweep->add_option("--jobs", sweepOptions.jobs, "How many games play at once")->check(CLI::Range(1, 64));
    sweep->add_option("--timeout", sweepOptions.timeout, "The most seconds that one game may take");
    // What the sweep starts itself: one game that plays into a state, or one that plays a variant.
    sweep->add_option("--stage", stage)->group("");
    // The empty group keeps an option out of the help text, though it still parses. `--side-map`
    // has an effect only together with `--variant`.
    sweep->add_flag("--variant", variant)->group("");
    sweep->add_flag("--side-map", sideMap)->group("");

    // Declared before the capture that refers to it, so that it outlives the capture. Both stand
    // ahead of the parse because the verbs run, and log, during it.
    int errors = 0;
    const Log::Capture count([&](LogLevel level, std::string_view) { errors += level == LogLevel::Error; }, true);
    try
    {
        // The macro handles the parser's own errors and the request for help by returning from
        // `main` with the parser's exit code, so those skip the count below. What a verb throws
        // passes through to the handler, which logs it as an error.
        CLI11_PARSE(tool, argc, argv);
    }
    catch (const std::exception& error)
    {
        Log::Error("{}", error.what());
    }
    // Yields 0 or 1, however many errors were logged: three errors give 1. A verb that ran to its
    // end still fails the run if anything logged an error on the way.
    return errors > 0;
}
