#include "kill/Kill.h"

#include "bot/Bot.h"
#include "database/DatabaseManager.h"
#include "kill/FilteredFolder.h"
#include "platform/DataFolder.h"
#include "platform/JsonMapping.h"
#include "platform/Log.h"
#include "platform/SaveStore.h"
#include "playerdata/cloud/UserDataCloud.h"
#include "playerdata/DatasaveManager.h"
#include "script/Child.h"
#include "script/Driver.h"
#include "script/Programs.h"
#include "script/ScriptError.h"
#include "script/Staging.h"
#include "script/TempFolder.h"

#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <random>
#include <set>

#include <fmt/ranges.h>
#include <sys/wait.h>

namespace fs = std::filesystem;

namespace
{
/// How long the game plays on after each kill, in game seconds.
constexpr double playOn = 30;

/// Who plays until the kill: the bot, the monkey, or the real game without a screen, which stays on its splash. For
/// a renovation the level is first made ready to renovate, and the bot is killed as it begins one of the record writes
/// that come first in its run, among which are those of the move. A restore takes a copy of the save as it was some
/// kills ago, as a server's answer would, and is killed among its writes. The bot is also killed among the writes of
/// records that an action changed together.
enum class Player
{
    Bot,
    Monkey,
    Game,
    Renovation,
    Restore,
    Together
};

/// The launch and the bot's first taps write fewer records than this before the renovation is over.
constexpr int renovationWrites = 30;
/// The launch and a restore write fewer than 40 records: the journal, 25 records, and its removal. Beyond them the
/// kill comes in the play after the restore, which must not be taken for a restore cut short.
constexpr int restoreWrites = 80;
/// The steps of the first few actions that change several records.
constexpr int togetherWrites = 40;
constexpr std::string_view journal = SaveStore::journal;
constexpr std::string_view killedAmong = "killed among the writes of ";

/// Lets the writes through until the one that it is aimed at.
class KillingFolder : public FilteredFolder
{
public:
    KillingFolder(std::shared_ptr<DataFolder> inner, int write, bool together)
        : FilteredFolder(std::move(inner)), left(write), together(together)
    {
    }

    bool Write(std::string_view path, std::string_view bytes) override
    {
        if (path == journal)
            lastJournal = bytes;
        return FilteredFolder::Write(path, bytes);
    }

protected:
    bool Takes(std::string_view path) override
    {
        if (!path.starts_with("Save/"))
            return true;
        // The first step on the journal is its write, the second its removal.
        const bool counted = !together || inJournal || path == journal;
        if (together && path == journal)
            inJournal = !inJournal;
        if (counted && --left == 0)
        {
            if (together)
            {
                const std::optional<Json> held = Json::TryParse(lastJournal);
                std::string keys;
                for (const auto& member : held && held->IsObject() ? held->AsObject() : Json::Members{})
                    keys.append(keys.empty() ? "" : ",").append(member.first);
                fmt::print("{}{}\n", killedAmong, keys);
                std::fflush(stdout);
            }
            std::raise(SIGKILL);
        }
        return true;
    }

private:
    int left;
    bool together;
    bool inJournal = false;
    /// Of the records that are being written together.
    std::string lastJournal;
};

DateTime SystemNow()
{
    using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, TimeSpan::TicksPerSecond>>;
    const auto since = std::chrono::system_clock::now().time_since_epoch();
    return DateTime::UnixEpoch() + TimeSpan(std::chrono::duration_cast<Ticks>(since).count());
}

/// The records that have a file. A draft that was written after `since` shows that a kill cut a write short.
std::set<std::string> RecordFiles(const fs::path& folder, fs::file_time_type since, bool& cutShort)
{
    std::set<std::string> records;
    std::error_code missing;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder, missing))
    {
        const std::string name = entry.path().filename().string();
        if (name.find(".damaged") != name.npos)
            throw ScriptError(fmt::format("{} was moved aside as damaged", entry.path().string()));
        if (name.ends_with(".tmp"))
            cutShort = cutShort || entry.last_write_time() >= since;
        // A record's name is its key; the journal of records written together has a mark of its own.
        else if (entry.path().parent_path().filename() == "Save" && name.find('.') == name.npos)
            records.insert(name);
    }
    return records;
}

class KillTest
{
public:
    explicit KillTest(const KillOptions& options)
        : options(options),
          folder(options.folder.empty() ? fs::path(scratch.Path()) / "data" : fs::path(options.folder)),
          random(options.seed), game(Programs::Game()), now(SystemNow())
    {
        fs::create_directories(folder);
    }

    void Run()
    {
        for (int kill = 1; kill <= options.kills; ++kill)
        {
            const fs::path before = fs::path(scratch.Path()) / "before";
            fs::remove_all(before);
            fs::copy(folder, before, fs::copy_options::recursive);
            try
            {
                KillOnce(kill);
                CheckFolder(kill);
                PlayOn(kill);
            }
            catch (const ScriptError& error)
            {
                // What it takes to play the failing run again, in the folder where the test was started.
                fs::remove_all("kill-before");
                fs::copy(before, "kill-before", fs::copy_options::recursive);
                if (fs::exists(fs::path(scratch.Path()) / "stuck.png"))
                    fs::copy_file(fs::path(scratch.Path()) / "stuck.png", "stuck.png",
                                  fs::copy_options::overwrite_existing);
                throw ScriptError(fmt::format("{}\nkill-before holds the save that it started from; the run was: {}",
                                              error.what(), fmt::join(lastCommand, " ")));
            }
        }
        fmt::print("{} kills ({} of the bot, {} of the monkey, {} of the game, {} aimed at a renovation: {} came back "
                   "on the next level, {} on the old one; {} aimed at a cloud restore: {} came back in the copy, {} in "
                   "the save it was to replace, {} were refused; {} aimed at records written together), {} in the "
                   "middle of a write, {} before the kill came: every record read and the game went on after each\n",
                   options.kills, counts[Player::Bot], counts[Player::Monkey], counts[Player::Game],
                   counts[Player::Renovation], renovationsFinished, renovationsUndone, counts[Player::Restore],
                   restoresFinished, restoresUndone, restoresRefused, counts[Player::Together], drafts, ended);
        for (const auto& [records, kills] : togetherKills)
            fmt::print("  killed {} times among the writes of {}\n", kills, records);
    }

private:
    double Uniform(double from, double to) { return std::uniform_real_distribution(from, to)(random); }

    /// Once the bot has finished the last level it has nothing left to do, and the monkey plays on instead.
    Player Choose()
    {
        const double roll = Uniform(0, 1);
        if (options.restores)
            return Player::Restore;
        if (roll < 0.1 && game)
            return Player::Game;
        if (roll < 0.25 && !campaignOver)
            return Player::Renovation;
        if (roll < 0.35)
            return Player::Restore;
        if (roll < 0.5)
            return Player::Together;
        return roll < 0.6 || campaignOver ? Player::Monkey : Player::Bot;
    }

    /// Buys everything on the level in play and leaves the money to renovate, unless it is the last.
    bool StageRenovation()
    {
        Driver player({.content = {options.content}, .data = DataFolder::Open(folder), .seed = random()}, now);
        player.EnterGame();
        if (!DataManager::Save->User()->IsNextLevel() && !DataManager::Save->User()->IsNextZone())
            return false;
        Staging::BuyEverything(std::numeric_limits<int>::max());
        DataManager::Save->Upgrade()->Save();
        DataManager::Save->User()->SetCurrency(CurrencyType::Coin, DataManager::Base->Zone.Level()->Renovate * 2);
        DataManager::Save->User()->Save();
        now = player.GetClock().Trusted();
        return true;
    }

    std::vector<std::string> CommandFor(Player player)
    {
        if (player == Player::Game)
            return {game->string(), "--data-dir", folder.string(), "--content", options.content};
        std::vector<std::string> command = {
            Programs::Self().string(), "--data-dir", folder.string(), "--content", options.content, "--seed",
            std::to_string(random()),  "--now",      now.ToIso()};
        if (player == Player::Renovation)
            command.insert(command.end(), {"--kill-at-write", std::to_string(1 + random() % renovationWrites)});
        if (player == Player::Restore)
            command.insert(command.end(), {"--kill-at-write", std::to_string(1 + random() % restoreWrites)});
        if (player == Player::Together)
            command.insert(command.end(), {"--kill-in-together", std::to_string(1 + random() % togetherWrites)});
        if (player == Player::Monkey)
            command.insert(command.end(), {"monkey", "--actions", "100000000"});
        else
            command.emplace_back("play");
        if (player == Player::Restore)
            command.insert(command.end(), {"--restore", CopyFile().string()});
        return command;
    }

    fs::path CopyFile() const { return fs::path(scratch.Path()) / "copy.json"; }

    /// What a restore must bring back whole, or leave whole: the level, and how many of its stations are open.
    static std::tuple<int, int, int> Standing(const Json& copy)
    {
        const Json user = Json::Parse(copy["User"].AsString());
        const std::string machines = copy["Machine"].AsString();
        int open = 0;
        for (std::size_t at = machines.find("\"IsOpen\":true"); at != machines.npos;
             at = machines.find("\"IsOpen\":true", at + 1))
            ++open;
        return {static_cast<int>(user["Zone"].AsInteger()), static_cast<int>(user["Level"].AsInteger()), open};
    }

    void KillOnce(int kill)
    {
        Player player = Choose();
        if (player == Player::Renovation && !StageRenovation())
            player = Player::Bot;
        // A copy that is the save on file replaces nothing.
        if (player == Player::Restore && (!older || ToJson(*older) == ToJson(latest)))
            player = Player::Bot;
        if (player == Player::Restore)
            std::ofstream(CopyFile()) << ToJson(*older).Dump();
        restoreSaid.clear();
        ++counts[player];
        aimed = player == Player::Renovation;
        restoring = player == Player::Restore;
        const fs::path log = fs::path(scratch.Path()) / "log";
        start = fs::file_time_type::clock::now();
        lastCommand = CommandFor(player);
        // An aimed kill comes by itself; the clock only stops a run that never reaches its write.
        const double seconds =
            player == Player::Renovation || player == Player::Restore ? 60 : Uniform(0, options.longestRun);
        Child run(lastCommand, {"SDL_VIDEODRIVER=dummy", "SDL_AUDIODRIVER=dummy"}, scratch.Path(), log);
        const bool timedOut = run.WaitOrKill(seconds);
        const int status = run.Status();
        const bool killed = timedOut || (WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);
        std::vector<std::string> errors = ProblemsIn(log);
        if (!killed && !(WIFEXITED(status) && WEXITSTATUS(status) == 0))
            errors.push_back(fmt::format("it ended with status {:#x}", status));
        if (!errors.empty())
            throw ScriptError(fmt::format("before kill {}: {}", kill, fmt::join(errors, "\n")));
        ended += !killed;
        campaignOver = campaignOver || (player == Player::Bot && !killed);
        std::ifstream lines(log);
        for (std::string line; std::getline(lines, line);)
            if (line.starts_with(killedAmong))
                ++togetherKills[line.substr(killedAmong.size())];
            else if (line == restoredMark || line == refusedMark)
                restoreSaid = line;
    }

    void CheckFolder(int kill)
    {
        bool cutShort = false;
        const std::set<std::string> found = RecordFiles(folder, start, cutShort);
        drafts += cutShort;
        for (const std::string& record : records)
            if (!found.contains(record))
                throw ScriptError(fmt::format("after kill {}, the record {} has no file", kill, record));
        records = found;
    }

    static int OpenStations()
    {
        const auto stations = DataManager::Save->Machine()->Dictionary.Values();
        return static_cast<int>(std::ranges::count_if(stations, [](const auto& station) { return station->IsOpen; }));
    }

    /// Each launch comes an hour after the last, which is more than a killed game can have played, and sometimes a
    /// day or so later.
    void PlayOn(int kill)
    {
        now = now + TimeSpan::FromHours(1 + (Uniform(0, 1) < 0.2 ? Uniform(0, 30) : 0));
        std::vector<std::string> problems;
        const Log::Capture capture(
            [&](LogLevel level, std::string_view line) {
                if (level != LogLevel::Info)
                    problems.emplace_back(line);
            },
            true);
        {
            Driver player({.content = {options.content}, .data = DataFolder::Open(folder), .seed = random()}, now);
            player.EnterGame();
            for (const std::string& record : records)
                Json::Parse(SaveStore::S()->ReadText(record));
            const UserSave* user = DataManager::Save->User();
            const std::pair level{user->Zone, user->Level};
            // A restore that finished, or was refused, may be followed by play, which only moves on from the copy or
            // the save: the checks below see to that.
            if (restoring && restoreSaid == restoredMark)
            {
                const auto copied = Standing(ToJson(*older));
                reached = {std::get<0>(copied), std::get<1>(copied)};
                opened = std::get<2>(copied);
                ++restoresFinished;
            }
            else if (restoring && restoreSaid == refusedMark)
                ++restoresRefused;
            else if (restoring)
            {
                const std::tuple<int, int, int> now{user->Zone, user->Level, OpenStations()};
                const auto copied = Standing(ToJson(*older));
                if (now != copied && now != std::tuple(reached.first, reached.second, opened))
                    throw ScriptError(fmt::format("after kill {}, a restore was left half made: Zone{}_{} with {} open "
                                                  "stations, neither the copy's Zone{}_{} with {} nor the save's "
                                                  "Zone{}_{} with {}",
                                                  kill, level.first, level.second, OpenStations(), std::get<0>(copied),
                                                  std::get<1>(copied), std::get<2>(copied), reached.first,
                                                  reached.second, opened));
                ++(now == copied ? restoresFinished : restoresUndone);
                reached = level;
                opened = OpenStations();
            }
            if (level < reached)
                throw ScriptError(fmt::format("after kill {}, the player is back in Zone{}_{} from Zone{}_{}", kill,
                                              level.first, level.second, reached.first, reached.second));
            // Stations are never shut again on their level: a renovation cut short must not leave it half cleared.
            if (level == reached && OpenStations() < opened)
                throw ScriptError(fmt::format("after kill {}, Zone{}_{} has {} open stations of {}", kill, level.first,
                                              level.second, OpenStations(), opened));
            if (aimed)
                ++(level > reached ? renovationsFinished : renovationsUndone);
            Bot(player).PlayFor(playOn);
            reached = {user->Zone, user->Level};
            opened = OpenStations();
            now = player.GetClock().Trusted();
            SaveStore::S()->Flush();
            // The copy that a restore takes is the save as it was a few kills ago, when it was somewhere else.
            UserDataCloud files = DatasaveManager::GetNewUserDataCloud();
            if (!older)
                older = files;
            else if (kill % 4 == 0)
                older = std::exchange(latest, std::move(files));
            else
                latest = std::move(files);
        }
        if (!problems.empty())
            throw ScriptError(fmt::format("after kill {}: {}", kill, fmt::join(problems, "\n")));
    }

    const KillOptions& options;
    /// The logs, and anything that a stuck player leaves behind.
    TempFolder scratch;
    fs::path folder;
    std::mt19937_64 random;
    std::optional<fs::path> game;
    DateTime now;

    fs::file_time_type start;
    std::set<std::string> records;
    std::pair<int, int> reached{0, 0};
    std::map<Player, int> counts;
    std::vector<std::string> lastCommand;
    bool campaignOver = false;
    /// Whether the last run was a renovation's, and how those came back: on the next level or on the old one.
    bool aimed = false;
    int renovationsFinished = 0;
    int renovationsUndone = 0;
    bool restoring = false;
    int restoresFinished = 0;
    int restoresUndone = 0;
    int restoresRefused = 0;
    /// What the last run said of its restore: that it finished, that it was refused, or nothing.
    std::string restoreSaid;
    std::optional<UserDataCloud> older;
    UserDataCloud latest;
    std::map<std::string, int> togetherKills;
    int opened = 0;
    int drafts = 0;
    int ended = 0;
};
} // namespace

void RunKillTest(const KillOptions& options)
{
    KillTest(options).Run();
}

std::shared_ptr<DataFolder> KilledAtWrite(std::shared_ptr<DataFolder> folder, int write, bool together)
{
    return std::make_shared<KillingFolder>(std::move(folder), write, together);
}
