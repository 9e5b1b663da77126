#include "shots/Wording.h"
#include "engine/text/Localization.h"
#include "platform/Content.h"
#include "support/EngineTest.h"

#include <filesystem>
#include <fstream>

namespace
{
class Wording : public EngineTest
{
protected:
    Wording()
    {
        std::filesystem::create_directories(folder + "/locale");
        std::ofstream(folder + "/locale/sample.csv")
            << "Term,English,Spanish,German\n"
               "Sample/Waiter,Waiter level {0},Camarero de nivel {0},Kellner der Stufe {0}\n"
               "Sample/Word,Level,Nivel,Stufe\n"
               "Sample/Lv,Lv{0},Nivel {0},Stufe {0}\n"
               "Sample/Welcome,Welcome to {0}!,¡Te damos la bienvenida a {0}!,Willkommen auf dem {0}!\n"
               "Sample/Moon,Moon,Luna,Mond\n"
               "Sample/Minutes,m,min,min\n";
        Content::Mount(folder);
        Localization::Remember(true);
        Localization::S()->SetLanguage("German");
    }

    ~Wording() override
    {
        Localization::Remember(false);
        std::filesystem::remove_all(folder);
    }

    const std::string folder = fmt::format("{}bistro-wording-{}", testing::TempDir(), getpid());
};
} // namespace

TEST_F(Wording, TellsTextsThatTermsGiveFromTextsPutTogetherInCode)
{
    const std::pair<std::string, bool> cases[] = {
        {Translate("Sample/Waiter", 4), true},
        {Translate("Sample/Welcome", Translate("Sample/Moon")), true},
        // A term's text with the number put after it, though it reads like another term's.
        {Translate("Sample/Word") + " 4", false},
        // A name from code in a term's placeholder.
        {Translate("Sample/Welcome", "Moon"), false},
        {"Copy to Clipboard: ", false},
        {"Done.", false},
        {"1.5k", true},
        {"x3", true},
        {"+5min", true},
        {"12/25 -20%", true},
        {"<color=#00FF0C>7%</color>", true},
        {"Ada", true},
        {"Save/Shop.damaged", true},
    };
    TermTexts terms;
    for (const auto& [text, given] : cases)
        EXPECT_EQ(terms.Explains(text), given) << text;
}

TEST_F(Wording, FindsANumberLabelThatReadsAsOnePhraseWithTheWordsBesideIt)
{
    int row = 0;
    int other = 0;
    // Labels 40 high on one line unless told otherwise; x is where each starts and ends.
    const auto label = [](std::string text, float from, float to, const void* holder, float y = 0, float high = 40) {
        return ShownLabel{std::move(text), {{from, y}, {to, y + high}}, holder};
    };
    const std::pair<std::vector<ShownLabel>, size_t> cases[] = {
        // "Day" and its number in one row.
        {{label("Day", 0, 70, &row), label("3", 80, 100, &row)}, 1},
        // The number first, and a sign with it.
        {{label("+5", 0, 40, &row), label("Staff", 50, 140, &row)}, 1},
        // One term with the number inside.
        {{label("Day 3", 0, 100, &row)}, 0},
        // Laid out apart: a badge over a card, a price under its caption, a value at the far end of its row.
        {{label("Day", 0, 70, &row), label("3", 80, 100, &other)}, 0},
        {{label("Day", 0, 70, &row), label("3", 0, 20, &row, 60)}, 0},
        {{label("Walking speed", 0, 300, &row), label("3", 500, 520, &row)}, 0},
        // A title beside a small count.
        {{label("Talents", 0, 300, &row, 0, 90), label("3", 310, 330, &row)}, 0},
        // Numbers beside numbers: an amount with its suffix is no word.
        {{label("1.5k", 0, 70, &row), label("12", 80, 100, &row)}, 0},
    };
    const TermTexts terms;
    for (const auto& [labels, count] : cases)
        EXPECT_EQ(GluedPhrases(labels, terms).size(), count) << labels.front().text << " " << labels.back().text;
}
