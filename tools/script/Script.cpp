/*
 * Runs a script, one command to a line, against a Driver. RunLine takes the verb off the line,
 * looks it up in `commands` and hands the other words to its entry, which must use them up.
 * `expect` and `await` share one check of a claim against the screen or the state, and differ only
 * in how long they retry it. The first failure ends the script and is thrown on with the script's
 * name and the line number.
 */
#include "script/Script.h"

#include "bot/Bot.h"
#include "engine/scene/Scene.h"
#include "engine/text/Localization.h"
#include "platform/Strings.h"
#include "script/Driver.h"
#include "script/Screen.h"
#include "script/ScriptError.h"

#include <iomanip>
#include <sstream>

#include <fmt/format.h>

namespace
{
/// What is left of a command's line. Double quotes keep blanks in a word.
class Arguments
{
public:
    explicit Arguments(const std::string& line) : words(line) {}

    // Blanks are skipped first, so that those at the end of a line do not count as an argument.
    bool IsEmpty() { return (words >> std::ws).eof(); }

    std::string Word()
    {
        std::string word;
        if (!(words >> std::quoted(word)))
            throw ScriptError("an argument is missing");
        return word;
    }

    std::string Rest()
    {
        // Taken as it stands, quotes included, so that a JSON string is still one when ValueOf
        // parses it.
        std::string rest;
        std::getline(words >> std::ws, rest);
        return rest;
    }

    double Number()
    {
        const std::string word = Word();
        double number = 0;
        if (!ParseValue(word, number))
            throw ScriptError(fmt::format("\"{}\" is no number", word));
        return number;
    }

    /// "X Y", or a selector. The end of a drag need not be touchable.
    Vec2 Point(Driver& driver, bool touchable = true)
    {
        const std::string word = Word();
        // A first word that is a number makes the next one Y. Scripts count from the top, as
        // pictures do, hence the flip.
        if (float x = 0; ParseValue(word, x))
            return Screen::FlipY({x, static_cast<float>(Number())});
        if (touchable)
            return driver.PointOf(word);
        // The end of a drag may be a bare spot or a covered node, so being visible is enough and
        // its centre is taken.
        return Screen::Centre(Visible(word));
    }

    static const Node* Visible(const std::string& selector)
    {
        const Node* node = Screen::FindVisible(selector);
        if (!node)
            throw ScriptError(fmt::format("{} is not visible", selector));
        return node;
    }

private:
    std::istringstream words;
};

/// A word that is not JSON stands for itself.
Json ValueOf(const std::string& text)
{
    return Json::TryParse(text).value_or(Json(text));
}

Json Lookup(Json value, std::string_view path)
{
    for (std::string_view step : Split(path, '.'))
    {
        int index = 0;
        // A step is an index only inside an array and within its bounds; otherwise it is looked up
        // as a key.
        const bool inArray =
            value.IsArray() && ParseValue(step, index) && index >= 0 && index < std::ssize(value.AsArray());
        const Json* next = inArray ? &value.AsArray()[index] : value.Find(step);
        if (!next)
            throw ScriptError(fmt::format("the state has no {}", path));
        // `next` points into `value`, so it is copied out before the assignment destroys what it
        // points to.
        value = Json(*next);
    }
    return value;
}

bool Compares(const Json& actual, const std::string& relation, const Json& wanted)
{
    // Each relation shares its test with its opposite, and the last comparison turns the result
    // round for the opposite. For "lacks" with no match, the count test is false and so is the
    // name test, and the claim holds.
    if (relation == "has" || relation == "lacks")
        return (std::ranges::count(actual.AsArray(), wanted) > 0) == (relation == "has");
    if (relation == "==" || relation == "!=")
    {
        // Numbers are compared as doubles, so that 3 and 3.0 agree however each is stored.
        const bool numbers = actual.IsNumber() && wanted.IsNumber();
        return (numbers ? actual.AsDouble() == wanted.AsDouble() : actual == wanted) == (relation == "==");
    }
    // For 5 >= 5, "less" is false and the relation is not "<", so the two agree and the claim
    // holds.
    if (relation == "<" || relation == ">=")
        return (actual.AsDouble() < wanted.AsDouble()) == (relation == "<");
    if (relation == ">" || relation == "<=")
        return (actual.AsDouble() > wanted.AsDouble()) == (relation == ">");
    throw ScriptError(fmt::format("unknown relation \"{}\"", relation));
}

/// Nothing when the claim holds, else what was found instead.
std::optional<std::string> Refute(Driver& driver, Arguments claim)
{
    const std::string subject = claim.Word();
    // A selector for claims about the screen. For the state it is the wanted value or a relation:
    // "User.Level 3" ends here and is tested for equality, while "User.Level >= 3" has a value
    // still to come.
    const std::string operand = claim.Word();
    if (subject == "visible" || subject == "hidden")
    {
        const bool visible = Screen::FindVisible(operand);
        return visible == (subject == "visible") ? std::nullopt : std::optional<std::string>("the opposite");
    }
    if (subject == "text")
    {
        const Node* node = Screen::FindVisible(operand);
        const std::string shown = node ? Screen::TextOf(node) : "nothing";
        // Part of the text is enough. A node that is not visible fails the claim even if the word
        // looked for is "nothing".
        return node && shown.find(claim.Word()) != shown.npos ? std::nullopt : std::optional(shown);
    }
    const Json actual = Lookup(driver.State(), subject);
    const bool holds = claim.IsEmpty() ? actual == ValueOf(operand) : Compares(actual, operand, ValueOf(claim.Rest()));
    return holds ? std::nullopt : std::optional(actual.Dump());
}

void Expect(Driver& driver, const std::string& claim, double patience)
{
    constexpr double glance = 0.1;
    // Reading uses the words up, so each try parses the claim anew. With no patience the first
    // refutation throws; otherwise the claim is tried again after every 0.1 s of game time, which
    // is six frames.
    for (double waited = 0; const auto found = Refute(driver, Arguments(claim)); waited += glance)
    {
        if (waited >= patience)
            throw ScriptError(fmt::format("expected {}, found {}", claim, *found));
        driver.Wait(glance);
    }
}

using Command = void (*)(Driver&, Arguments&);

// Entries read their arguments in the order in which the script writes them.
const std::map<std::string, Command> commands = {
    {"wait", [](Driver& driver, Arguments& in) { driver.Wait(in.Number()); }},
    {"tap", [](Driver& driver, Arguments& in) { driver.Tap(in.Point(driver)); }},
    {"hold",
     [](Driver& driver, Arguments& in) {
         // Read in a statement of its own, because C++ does not fix the order in which the
         // arguments of a call are evaluated, and the number could be read before the point.
         const Vec2 point = in.Point(driver);
         driver.Hold(point, in.Number());
     }},
    {"drag",
     [](Driver& driver, Arguments& in) {
         // Finding a point may scroll and run frames, so the start is settled before the end is
         // looked up.
         const Vec2 from = in.Point(driver);
         driver.Drag(from, in.Point(driver, false));
     }},
    {"back", [](Driver& driver, Arguments&) { driver.Back(); }},
    {"bot", [](Driver& driver, Arguments& in) { Bot(driver).PlayFor(in.Number()); }},
    {"shot", [](Driver& driver, Arguments& in) { driver.Shot(in.Word()); }},
    {"tree", [](Driver&, Arguments&) { fmt::print("{}", Screen::Describe()); }},
    {"state",
     [](Driver& driver, Arguments& in) {
         fmt::print("{}\n", (in.IsEmpty() ? driver.State() : Lookup(driver.State(), in.Word())).Dump());
     }},
    {"expect", [](Driver& driver, Arguments& in) { Expect(driver, in.Rest(), 0); }},
    {"await", [](Driver& driver, Arguments& in) { Expect(driver, in.Rest(), 120); }},
    {"relaunch", [](Driver& driver, Arguments& in) { driver.Relaunch(in.IsEmpty() ? 0 : in.Number()); }},
    {"enter", [](Driver& driver, Arguments&) { driver.EnterGame(); }},
    {"start", [](Driver& driver, Arguments& in) { driver.StartAt(in.Word()); }},
    {"event", [](Driver& driver, Arguments& in) { driver.StartEvent(in.Word()); }},
    {"skip", [](Driver& driver, Arguments& in) { driver.SkipTime(TimeSpan::FromHours(in.Number())); }},
    {"device", [](Driver& driver, Arguments& in) { driver.GetClock().ShiftDevice(TimeSpan::FromHours(in.Number())); }},
    {"language", [](Driver&, Arguments& in) { Localization::S()->SetLanguage(in.Word()); }},
    {"set",
     [](Driver& driver, Arguments& in) {
         // The path has to be off the line before Rest takes all that remains.
         const std::string path = in.Word();
         driver.SetState(path, ValueOf(in.Rest()));
     }},
};

void RunLine(Driver& driver, const std::string& line)
{
    Arguments arguments(line);
    const std::string verb = arguments.Word();
    const auto command = commands.find(verb);
    if (command == commands.end())
        throw ScriptError(fmt::format("unknown command \"{}\"", verb));
    command->second(driver, arguments);
    // Checked after the command has run, so its effect stands even when surplus words make the
    // line fail.
    if (!arguments.IsEmpty())
        throw ScriptError(fmt::format("unexpected \"{}\"", arguments.Rest()));
}
} // namespace

void RunScript(Driver& driver, std::istream& lines, std::string_view name)
{
    std::string line;
    for (int number = 1; std::getline(lines, line); ++number)
    {
        // Skipped lines still count, which keeps the numbers in messages true to the script.
        if (Trim(line).empty() || Trim(line).starts_with('#'))
            continue;
        try
        {
            RunLine(driver, line);
        }
        catch (const std::runtime_error& error)
        {
            // Other runtime errors get the place put before them too, not only those that the
            // commands throw on purpose.
            throw ScriptError(fmt::format("{}:{}: {}", name, number, error.what()));
        }
    }
}
