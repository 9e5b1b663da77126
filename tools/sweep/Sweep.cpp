/*
 * Drives a sweep from one parent process that starts its own program again for each game, first to
 * stage the live states and then to play the variants. Parent and children talk through the
 * command line, the save folder and the log, where the parent looks for lines that begin with
 * "staged " or `liveMark`. `Sweep::Run` fixes the order: states are staged and read, tasks are
 * built from their records, the unchanged saves are played for their measures, and the variants
 * are judged against those. A variant's failure is gathered rather than thrown, so the other games
 * still run.
 */
#include "sweep/Sweep.h"

#include "bot/Bot.h"
#include "engine/scene/Scene.h"
#include "engine/time/GameTime.h"
#include "platform/SaveEncoding.h"
#include "platform/Settings.h"
#include "platform/Strings.h"
#include "script/Child.h"
#include "script/Driver.h"
#include "script/Programs.h"
#include "script/ScriptError.h"
#include "script/TempFolder.h"
#include "sweep/LiveStates.h"
#include "sweep/Variants.h"

#include <chrono>
#include <fstream>
#include <map>
#include <random>
#include <sstream>
#include <thread>

#include <fmt/ranges.h>
#include <sys/wait.h>

namespace fs = std::filesystem;

namespace
{
/// How long each variant plays, in game seconds.
constexpr double playFor = 30;
/// Of those, the first, in which the bot taps away what the launch shows.
constexpr double launchPopups = 4;
/// A variant that holds more memory than this many times the unchanged save's game, or whose save grows more, grows
/// without bound.
constexpr double mostGrowth = 2;
/// Failing variants whose saves are kept to play again.
constexpr int keptFailures = 20;
constexpr std::string_view byteOrderMark = "\xEF\xBB\xBF";
// SDL's dummy drivers let the children run without a screen or a sound device.
const std::vector<std::string> noDisplay = {"SDL_VIDEODRIVER=dummy", "SDL_AUDIODRIVER=dummy"};
/// Begins the line on which a variant's game names the timed things that ran in it.
constexpr std::string_view liveMark = "live in the variant: ";

// Takes off one mark at the start, and gives text without one back as it is.
std::string Unmarked(std::string text)
{
    return text.starts_with(byteOrderMark) ? text.substr(byteOrderMark.size()) : text;
}

std::string Marked(std::string_view text)
{
    return std::string(byteOrderMark).append(text);
}

// Reads in binary, so that the result compares byte for byte with what `Lay` wrote. A file that
// cannot be opened gives an empty string, not an error.
std::string Contents(const fs::path& path)
{
    std::ifstream file(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << file.rdbuf();
    return bytes.str();
}

/// A record file's name: its key, without the marks of a draft or a file set aside.
bool IsRecordFile(const fs::directory_entry& entry)
{
    return entry.is_regular_file() && entry.path().filename().string().find('.') == std::string::npos;
}

std::uintmax_t SaveSize(const fs::path& folder)
{
    std::uintmax_t size = 0;
    // With the error code, a missing Save folder lists as empty and gives 0, where the plain
    // constructor would throw.
    std::error_code missing;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder / "Save", missing))
        size += entry.is_regular_file() ? entry.file_size() : 0;
    return size;
}

/// A save on disk, and the JSON of each of its records.
struct Save
{
    LiveState state;
    fs::path folder;
    // The moment at which staging ended. Games on this save start their clock here, so that the
    // boosts begun in staging still have time left.
    DateTime now;
    std::string password;
    std::map<std::string, Json> records;

    /// Of the unchanged save's game.
    long peakKilobytes = 0;
    // Bytes in the Save folder after the unchanged game has played, not as staged.
    std::uintmax_t size = 0;

    // Needs the folder that staging has written. The password is loaded first, as each record is
    // decoded with it. A mark may stand both before the encoded text and before the JSON inside
    // it, so it is taken off twice. One record that does not decode throws.
    void Read()
    {
        Settings settings;
        settings.Load(folder.string());
        password = settings.savePassword;
        for (const fs::directory_entry& entry : fs::directory_iterator(folder / "Save"))
            if (IsRecordFile(entry))
            {
                const std::optional<std::string> text =
                    SaveEncoding::Decode(Unmarked(Contents(entry.path())), password);
                if (!text)
                    throw ScriptError(
                        fmt::format("{}: the record {} does not read", state.Name(), entry.path().filename().string()));
                records[entry.path().filename().string()] = Json::Parse(Unmarked(*text));
            }
    }

    // Takes the steps of `Read` in reverse: marks the JSON, encodes it and marks the result.
    std::string FileOf(const Json& record) const
    {
        return Marked(SaveEncoding::Encode(Marked(record.Dump()), password));
    }
};

/// One game to run: a live state's save, with a variant or as it is.
struct Task
{
    // An index into `Sweep::saves`, which must keep its order once tasks exist.
    int save = 0;
    std::optional<Variant> variant;

    std::string Name(const std::vector<Save>& saves) const
    {
        return fmt::format("{} {}", saves.at(save).state.Name(), variant ? variant->Name() : "unchanged");
    }
};

class Sweep
{
public:
    explicit Sweep(const SweepOptions& options) : options(options), random(options.seed) {}

    void Run()
    {
        // `Tasks` reads the records that staging leaves in `saves`, so it cannot come first.
        StageAll();
        std::vector<Task> tasks = Tasks();
        // The unchanged saves come first: they give the measures that the variants are held to.
        std::vector<Task> unchanged;
        for (int save = 0; save < std::ssize(saves); ++save)
            unchanged.push_back({save, std::nullopt});
        // Returns only once each of its games is judged, so the measures are set before a variant
        // is held to them. In one list with the variants, a variant could be compared with a peak
        // of 0 and fail.
        RunAll(unchanged);
        RunAll(tasks);

        fmt::print("{} variants played in {} saves: {} records refused and set aside, {} taken; {} failed\n",
                   tasks.size(), saves.size(), refusals, tasks.size() - refusals, failures.size());
        std::vector<std::string> live;
        for (const std::string& what : Timed())
            live.push_back(fmt::format("{} in {}", what, liveCounts[what]));
        fmt::print("timed things that ran in the variants' games: {}\n", fmt::join(live, ", "));
        if (!failures.empty())
            throw ScriptError(fmt::format("{} variants failed:\n{}", failures.size(), fmt::join(failures, "\n")));
    }

private:
    std::vector<std::string> Command(const fs::path& folder, DateTime now, std::uint64_t seed) const
    {
        return {Programs::Self().string(), "--content", options.content, "--data-dir", folder.string(), "--seed",
                std::to_string(seed),      "--now",     now.ToIso(),     "sweep"};
    }

    /// The game that plays a variant laid out in `folder`.
    std::vector<std::string> PlayCommand(const Task& task, const fs::path& folder, std::uint64_t seed) const
    {
        const Save& save = saves.at(task.save);
        std::vector<std::string> command = Command(folder, save.now, seed);
        command.emplace_back("--variant");
        if (save.state.IsSideMap())
            command.emplace_back("--side-map");
        return command;
    }

    /// Each state is played into in a game of its own, three at a time.
    void StageAll()
    {
        DateTime start;
        if (!ParseValue(options.now, start))
            throw ScriptError(fmt::format("--now: \"{}\" is no ISO time", options.now));
        std::vector<std::unique_ptr<Child>> running;
        const std::vector<LiveState> states = LiveStates();
        for (const LiveState& state : states)
        {
            Save& save = saves.emplace_back();
            save.state = state;
            save.folder = fs::path(scratch.Path()) / "states" / state.Name();
            fs::create_directories(save.folder);
            std::vector<std::string> command = Command(save.folder, start, options.seed);
            command.insert(command.end(), {"--stage", state.Name()});
            running.push_back(std::make_unique<Child>(command, noDisplay, scratch.Path(), LogOf(save)));
            // A full batch is waited for before the next starts, and the last state flushes what
            // is left: six states with 4 jobs go as 4 and then 2. The exchange empties `running`
            // for the next batch. Staging gets four times a variant's timeout, 480 s by default.
            if (std::ssize(running) >= options.jobs || &state == &states.back())
                for (std::unique_ptr<Child>& child : std::exchange(running, {}))
                    child->WaitOrKill(options.timeout * 4);
        }
        for (Save& save : saves)
        {
            // The last line that begins with "staged " counts. A child that threw before printing
            // it leaves `report` empty, and that ends the whole sweep, as there is no save to
            // vary.
            const std::vector<std::string> problems = ProblemsIn(LogOf(save));
            std::ifstream log(LogOf(save));
            std::string report;
            for (std::string line; std::getline(log, line);)
                if (line.starts_with("staged "))
                    report = line;
            std::istringstream words(report);
            std::string staged;
            std::string name;
            std::string when;
            std::string live;
            // Split at white space, so neither the state's name nor the time may hold a space.
            words >> staged >> name >> when;
            std::getline(words >> std::ws, live);
            if (!problems.empty() || report.empty() || !ParseValue(when, save.now))
                throw ScriptError(
                    fmt::format("{} could not be staged:\n{}", save.state.Name(), fmt::join(problems, "\n")));
            save.Read();
            fmt::print("{}: {} records; running: {}\n", save.state.Name(), save.records.size(), live);
        }
    }

    fs::path LogOf(const Save& save) const { return fs::path(scratch.Path()) / (save.state.Name() + ".log"); }

    std::vector<Task> Tasks()
    {
        std::vector<Task> tasks;
        for (int save = 0; save < std::ssize(saves); ++save)
            for (const auto& [key, record] : saves[save].records)
                for (Variant& variant : VariantsOf(save, key, record))
                {
                    Task task{save, std::move(variant)};
                    // The filter looks in the full name, so its text may pick out a state, a
                    // record, a field or a bad value.
                    if (task.Name(saves).find(options.only) != std::string::npos)
                        tasks.push_back(std::move(task));
                }
        fmt::print("{} variants\n", tasks.size());
        // In a random order, so that a sweep cut short has tried every save alike.
        std::shuffle(tasks.begin(), tasks.end(), random);
        // Cutting after the shuffle makes the tasks that stay a random draw, repeatable with the
        // same seed and task list.
        if (options.sample > 0 && options.sample < std::ssize(tasks))
            tasks.resize(options.sample);
        return tasks;
    }

    /// Lays out the variant's save in `folder`, and gives the bytes of its changed record.
    std::string Lay(const Task& task, const fs::path& folder) const
    {
        const Save& save = saves.at(task.save);
        // The slot may still hold the last game's save, and a file set aside there would be held
        // against the next game.
        fs::remove_all(folder);
        fs::copy(save.folder, folder, fs::copy_options::recursive);
        if (!task.variant)
            return {};
        const std::string bytes = save.FileOf(task.variant->Apply(save.records.at(task.variant->key)));
        // The temporary stream closes at the end of this statement, so the record is written out
        // before the game starts.
        std::ofstream(folder / "Save" / task.variant->key, std::ios::binary) << bytes;
        return bytes;
    }

    // A game in progress. Inside the class this name hides the function `Running` that lists the
    // timed things.
    struct Running
    {
        Task task;
        int slot = 0;
        fs::path folder;
        // What `Lay` wrote, kept because the game may overwrite or move the file; empty for an
        // unchanged save.
        std::string bytes;
        std::uint64_t seed = 0;
        std::unique_ptr<Child> child;
        std::chrono::steady_clock::time_point start;
    };

    // Fills the free slots with the next tasks, then polls the running games; one that has ended
    // or is late is judged and gives its slot back.
    void RunAll(const std::vector<Task>& tasks)
    {
        std::vector<Running> running;
        size_t next = 0;
        size_t done = 0;
        std::vector<int> freeSlots;
        for (int slot = 0; slot < options.jobs; ++slot)
            freeSlots.push_back(slot);
        while (done < tasks.size())
        {
            while (next < tasks.size() && !freeSlots.empty())
            {
                const int slot = freeSlots.back();
                freeSlots.pop_back();
                const fs::path place = fs::path(scratch.Path()) / fmt::format("slot{}", slot);
                fs::create_directories(place);
                // The save lies in the slot's `data` with the log beside it, so `Lay` can wipe the
                // one without the other, and `Judge` finds the log through the folder's parent.
                Running& run = running.emplace_back(Running{tasks[next], slot, place / "data"});
                run.bytes = Lay(run.task, run.folder);
                // Follows the task's place in the list: with a seed of 1, the third task plays
                // with 1 + 2 = 3. It is stored so that a kept failure can be played again with the
                // same one.
                run.seed = options.seed + next;
                run.child = std::make_unique<Child>(PlayCommand(run.task, run.folder, run.seed), noDisplay, place,
                                                    place / "log");
                run.start = std::chrono::steady_clock::now();
                ++next;
            }
            // Without this pause the loop would poll at full speed and take processor time from
            // the games.
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
            for (auto run = running.begin(); run != running.end();)
            {
                // Asked once and kept, so a game that ended by itself does not count as hung, even
                // when that is first seen past the timeout.
                const bool ended = run->child->HasEnded();
                const bool late =
                    std::chrono::steady_clock::now() - run->start > std::chrono::duration<double>(options.timeout);
                if (!ended && !late)
                {
                    ++run;
                    continue;
                }
                if (!ended)
                    run->child->Kill();
                Judge(*run, !ended);
                // The slot is read before the erase destroys the entry that holds it. The erase
                // gives the next entry, so only the other branch steps forward.
                freeSlots.push_back(run->slot);
                run = running.erase(run);
                if (++done % 500 == 0)
                {
                    fmt::print("{} of {} games\n", done, tasks.size());
                    std::fflush(stdout);
                }
            }
        }
    }

    void Judge(const Running& run, bool hung)
    {
        Save& save = saves.at(run.task.save);
        // Empty for an unchanged save, whose game may refuse no record.
        const std::string key = run.task.variant ? run.task.variant->key : "";
        const fs::path log = run.folder.parent_path() / "log";
        std::vector<std::string> problems;
        const int status = run.child->Status();
        if (hung)
            problems.push_back(fmt::format("it hung, and was killed after {} s", options.timeout));
        else if (WIFSIGNALED(status))
            problems.push_back(fmt::format("it died of signal {}", WTERMSIG(status)));

        if (run.task.variant)
        {
            // A line "live in the variant: helper,chest" adds one to each of those two counts. A
            // game that stopped before printing it adds nothing.
            std::ifstream lines(log);
            for (std::string line; std::getline(lines, line);)
                if (line.starts_with(liveMark))
                    for (const std::string_view what : Split(std::string_view(line).substr(liveMark.size()), ','))
                        ++liveCounts[std::string(what)];
        }
        bool refused = false;
        // Only a line that names the changed record's file and says "starting anew" is a refusal,
        // which is allowed. The same message about another record is a problem.
        for (const std::string& line : ProblemsIn(log))
            if (!key.empty() && line.find("Save/" + key + ": ") != std::string::npos &&
                line.find("starting anew") != std::string::npos)
                refused = true;
            else
                problems.push_back(line);
        // A status other than 0 is a problem of its own only when neither a refusal nor another
        // problem accompanies it. It has a meaning only for a game that exited by itself.
        if (!hung && !WIFSIGNALED(status) && WEXITSTATUS(status) != 0 && !refused && problems.empty())
            problems.push_back(fmt::format("it ended with status {}", WEXITSTATUS(status)));

        // A refused record starts anew, and has a file again at its next write.
        for (const auto& [record, json] : save.records)
            if (!fs::exists(run.folder / "Save" / record) && !(refused && record == key))
                problems.push_back(fmt::format("the record {} has lost its file", record));
        // Only the changed record may be set aside, and its copy must hold the very bytes laid out
        // for the game.
        for (const fs::directory_entry& entry : fs::directory_iterator(run.folder / "Save"))
        {
            const std::string name = entry.path().filename().string();
            if (name == key + ".damaged")
            {
                if (Contents(entry.path()) != run.bytes)
                    problems.push_back(fmt::format("{} was not set aside byte for byte", name));
            }
            else if (name.find(".damaged") != std::string::npos)
                problems.push_back(fmt::format("{} was set aside", name));
        }
        if (refused && !fs::exists(run.folder / "Save" / (key + ".damaged")))
            problems.push_back(fmt::format("the refused {} was not set aside", key));

        const long peak = run.child->PeakKilobytes();
        const std::uintmax_t size = SaveSize(run.folder);
        if (!run.task.variant)
        {
            save.peakKilobytes = peak;
            save.size = size;
        }
        else if (!hung && peak > mostGrowth * static_cast<double>(save.peakKilobytes))
            problems.push_back(fmt::format("it held {} MB, against {} MB on the unchanged save", peak / 1024,
                                           save.peakKilobytes / 1024));
        // The extra 65536 bytes give small saves room: against 100,000 bytes on the unchanged
        // save, a variant may reach 265,536. A copy set aside counts in the size too.
        if (run.task.variant && size > mostGrowth * static_cast<double>(save.size) + 65536)
            problems.push_back(
                fmt::format("its save grew to {} bytes, against {} on the unchanged save", size, save.size));

        refusals += refused;
        if (!problems.empty())
            Fail(run, run.task.Name(saves), problems);
    }

    void Fail(const Running& run, const std::string& name, const std::vector<std::string>& problems)
    {
        std::string failure = fmt::format("{}: {}", name, fmt::join(problems, "; "));
        // `failures` grows only at the end of this method, so its size plus one numbers the
        // folders from 1 to 20.
        if (std::ssize(failures) < keptFailures)
        {
            // The save as the game found it, and the command that plays it again.
            const fs::path kept = fs::path("sweep-failed") / std::to_string(failures.size() + 1);
            fs::create_directories(kept.parent_path());
            // Laid out afresh, since the game has already played on the slot's copy.
            Lay(run.task, kept);
            failure += fmt::format("\n  kept in {}, played by: {}", kept.string(),
                                   fmt::join(PlayCommand(run.task, fs::absolute(kept), run.seed), " "));
        }
        fmt::print("failed: {}\n", failure);
        std::fflush(stdout);
        failures.push_back(std::move(failure));
    }

    // A reference, so the options must outlive the sweep.
    const SweepOptions& options;
    std::mt19937_64 random;
    TempFolder scratch;
    std::vector<Save> saves;
    int refusals = 0;
    std::map<std::string, int> liveCounts;
    std::vector<std::string> failures;
};

} // namespace

void RunSweep(const SweepOptions& options)
{
    // The numbering starts at 1 again, so folders of an earlier sweep would mix with the new ones.
    if (fs::exists("sweep-failed"))
        fs::remove_all("sweep-failed");
    Sweep(options).Run();
}

void StageLiveState(const std::string& name, const AppSetup& setup, DateTime now)
{
    for (const LiveState& state : LiveStates())
        if (state.Name() == name)
        {
            const auto [live, end] = Stage(state, setup, now);
            // `StageAll` reads this line back by its first word and the order of the rest, so the
            // two must change together.
            fmt::print("staged {} {} {}\n", name, end.ToIso(), fmt::join(live, ","));
            return;
        }
    throw ScriptError(fmt::format("there is no live state {}", name));
}

void PlayVariant(const AppSetup& setup, DateTime now, bool sideMap)
{
    Driver game(setup, now);
    game.EnterGame();
    // Counted from before the popups, so these, the skill and the chest use up part of the 30 s:
    // after 4 s of popups, at most 26 are left.
    const double end = GameTime::RealNow() + playFor;
    Bot bot(game);
    // The popups of the launch go first, as a player taps them away.
    for (const double settled = GameTime::RealNow() + launchPopups; GameTime::RealNow() < settled;)
        bot.Step();
    // The skill and the chest of the staged game ended with it: this game starts them anew.
    const bool skill = PlaySkillNow(game);
    // The chest is opened before `Running` looks at the records, as arguments are evaluated first,
    // so the boosts listed are those still on after it.
    const std::vector<std::string> live = Running(skill, HalfOpenChest(game));
    // A save in a zone counts as there from the start. For a side map this turns true only once
    // both taps land; until then each round tries again between the bot's steps.
    bool away = !sideMap;
    while (GameTime::RealNow() < end)
    {
        // As a player goes there, once the popups of the launch are done: the event's icon, then its door. A variant
        // may have closed it.
        if (!away && TapIfThere(game, "UIIconEventUniverse") && TapIfThere(game, "UIEventUniverse/objEnter"))
        {
            game.Wait(5);
            away = true;
        }
        bot.Step();
    }
    // Printed after play, so a game that dies or hangs before this reports nothing live, though
    // the list itself dates from the start of play.
    fmt::print("{}{}\n", liveMark, fmt::join(live, ","));
    fmt::print("played, ending in {}\n", Scene::S()->Name());
}
