#include "kill/Kill.h"

#include "bot/Bot.h"
#include "database/DatabaseManager.h"
#include "kill/FilteredFolder.h"
#include "platform/DataFolder.h"
#include "platform/Log.h"
#include "platform/SaveStore.h"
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
/// that come first in its run, among which are those of the move.
enum class Player
{
    Bot,
    Monkey,
    Game,
    Renovation
};

/// The launch and the bot's first taps write fewer records than this before the renovation is over.
constexpr int renovationWrites = 30;

/// Lets the writes through until the one that it is aimed at.
class KillingFolder : public FilteredFolder
{
public:
    KillingFolder(std::shared_ptr<DataFolder> inner, int write) : FilteredFolder(std::move(inner)), left(write) {}

protected:
    bool Takes(std::string_view path) override
    {
        if (path.starts_with("Save/") && --left == 0)
            std::raise(SIGKILL);
        return true;
    }

private:
    int left;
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
        else if (entry.path().parent_path().filename() == "Save")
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
                   "on the next level, {} on the old one), {} in the middle of a write, {} before the kill came: every "
                   "record read and the game went on after each\n",
                   options.kills, counts[Player::Bot], counts[Player::Monkey], counts[Player::Game],
                   counts[Player::Renovation], renovationsFinished, renovationsUndone, drafts, ended);
    }

private:
    double Uniform(double from, double to) { return std::uniform_real_distribution(from, to)(random); }

    /// Once the bot has finished the last level it has nothing left to do, and the monkey plays on instead.
    Player Choose()
    {
        const double roll = Uniform(0, 1);
        if (roll < 0.1 && game)
            return Player::Game;
        if (roll < 0.25 && !campaignOver)
            return Player::Renovation;
        return roll < 0.4 || campaignOver ? Player::Monkey : Player::Bot;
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
        if (player == Player::Monkey)
            command.insert(command.end(), {"monkey", "--actions", "100000000"});
        else
            command.emplace_back("play");
        return command;
    }

    void KillOnce(int kill)
    {
        Player player = Choose();
        if (player == Player::Renovation && !StageRenovation())
            player = Player::Bot;
        ++counts[player];
        aimed = player == Player::Renovation;
        const fs::path log = fs::path(scratch.Path()) / "log";
        start = fs::file_time_type::clock::now();
        lastCommand = CommandFor(player);
        // An aimed kill comes by itself; the clock only stops a run that never reaches its write.
        const double seconds = player == Player::Renovation ? 60 : Uniform(0, options.longestRun);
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
    int opened = 0;
    int drafts = 0;
    int ended = 0;
};
} // namespace

void RunKillTest(const KillOptions& options)
{
    KillTest(options).Run();
}

std::shared_ptr<DataFolder> KilledAtWrite(std::shared_ptr<DataFolder> folder, int write)
{
    return std::make_shared<KillingFolder>(std::move(folder), write);
}
