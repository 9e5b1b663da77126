/*
 * Checks how numbers and placeholders are written, how terms are translated and which faults in
 * term tables are found. Formatting tests need no files. Translation tests write a small table
 * into a temporary folder through AddTerms(), which mounts it before the terms are read, and the
 * fixture deletes the folder afterwards.
 */
#include "engine/text/Localization.h"
#include "platform/Content.h"
#include "support/EngineTest.h"

#include <filesystem>
#include <fstream>

using testing::ElementsAre;
using testing::HasSubstr;

namespace
{
NAMED_ENUM(Fruit, Apple, Pear);

class TextTest : public EngineTest
{
protected:
    ~TextTest() override { std::filesystem::remove_all(folder); }

    void AddTerms(std::string_view rows)
    {
        std::filesystem::create_directories(folder + "/locale");
        std::ofstream(folder + "/locale/sample.csv") << "Term,English,Spanish,German\n" << rows;
        Content::Mount(folder);
    }

    // The process id keeps test runs going on at the same time out of each other's folder.
    const std::string folder = fmt::format("{}bistro-text-{}", testing::TempDir(), getpid());
};
} // namespace

TEST_F(TextTest, FormatsNumbersAsPeopleReadThem)
{
    // Halves round away from zero, so 0.125 gives 0.13 and -1.25 gives -1.3, and 1.005 gives 1.01
    // although its binary value lies just below the half. A value that rounds to zero loses its
    // minus: -0.04 gives "0". Zeros in a format set a minimum width, so 123 is not cut to two
    // digits, and doubled braces stand for single ones.
    const std::pair<std::string, const char*> cases[] = {
        {Format("{1}-{0}-{1}", "a", Fruit::Pear), "Pear-a-Pear"},
        {Format("{0} {1} {2} {3}", 2.0f, 1.5, 0.1f, -7), "2 1.5 0.1 -7"},
        {Format("{0:0.##} {1:0.##} {2:0.##} {3:0.##}", 3.0, 2.5f, 1.005, 0.125), "3 2.5 1.01 0.13"},
        {Format("{0:0.#} {1:0.#} {2:0.#} {3:0.#}", 99.96, -0.04, -1.25f, 1e-7), "100 0 -1.3 0"},
        {Format("{0:00}:{1:00} {2:0.00}", 5, 123, 0.5), "05:123 0.50"},
        {Format("{0:n0} {1:n} {2:n0}", 1e18, 1234.5, 999), "1,000,000,000,000,000,000 1,234.50 999"},
        {Format("{{{0}}} {1:0.#}", 1, INFINITY), "{1} inf"},
    };
    for (const auto& [written, expected] : cases)
        EXPECT_EQ(written, expected);
}

TEST_F(TextTest, WritesNumbersInTheFormOfThePlayersLanguage)
{
    // English, then Spanish and German, which write alike. A text that is already written stays as it is.
    const std::tuple<const char*, double, const char*, const char*> cases[] = {
        {"{0}", 2.5, "2.5", "2,5"},
        {"x{0}", 1.5, "x1.5", "x1,5"},
        {"x{0}", 2, "x2", "x2"},
        {"{0:0.##}%", 86.24, "86.24%", "86,24\u00a0%"},
        {"-{0}%", 40, "-40%", "-40\u00a0%"},
        {"{0:0.##}% --> {0:0.##}%", 7.5, "7.5% --> 7.5%", "7,5\u00a0% --> 7,5\u00a0%"},
        {"{0:0.##} %", 12.5, "12.5 %", "12,5 %"},
        {"{0}", 0, "0", "0"},
        {"{0:0.#}", -1.25, "-1.3", "-1,3"},
        {"{0:n}", 1234567.5, "1,234,567.50", "1.234.567,50"},
        {"{0:n0}", 999, "999", "999"},
    };
    for (const char* language : {"English", "Spanish", "German"})
    {
        Localization::S()->SetLanguage(language);
        // Compared through a string_view, as == on two char pointers would compare addresses.
        const bool isEnglish = language == std::string_view("English");
        for (const auto& [text, number, english, other] : cases)
            EXPECT_EQ(Format(text, number), isEnglish ? english : other) << text << " in " << language;
        // Arguments that are already text keep their points in every language.
        EXPECT_EQ(Format("{0} {1}", "1.5", "Zone 2.5"), "1.5 Zone 2.5");
        // A number written beforehand still takes the gap before its percent sign.
        EXPECT_EQ(Format("{0}% {1}%", Format("{0:0.##}", 2.5), "k"), isEnglish ? "2.5% k%" : "2,5\u00a0% k%");
    }
}

TEST_F(TextTest, APlaceholderThatCannotBeFilledStaysAndIsReported)
{
    // In turn: an index with no argument, a name instead of an index, an unknown format and a
    // brace that is never closed.
    for (const char* text : {"{1}", "{x}", "{0:?}", "a {0"})
    {
        EXPECT_EQ(Format(text, 1), text);
        EXPECT_EQ(TakeErrors().size(), 1u) << text;
    }
}

TEST_F(TextTest, TranslatesIntoTheRememberedLanguageAndFallsBackToEnglish)
{
    AddTerms("Sample/Pears,{0} pears,{0} peras,{0} Birnen\nSample/Plum,Plum,,Pflaume\n");
    int changes = 0;
    Localization::S()->languageChanged.AddListener({nullptr, [&] { ++changes; }});
    EXPECT_EQ(Translate("Sample/Pears", 2), "2 pears");

    Localization::S()->SetLanguage("Spanish");
    Localization::S()->SetLanguage("Elvish");
    // The unknown language is refused, so it neither counts as a change nor replaces Spanish.
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(Translate("Sample/Pears", 2), "2 peras");
    // Plum's Spanish cell is empty, so the English text is used without an error. A term that does
    // not exist comes back as its own name and is reported.
    EXPECT_EQ(Translate("Sample/Plum"), "Plum");
    EXPECT_EQ(Translate("Sample/Fig"), "Sample/Fig");
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Elvish"), HasSubstr("Sample/Fig")));
    // A newly made object starts in Spanish, so the choice is kept outside the object that made
    // it.
    EXPECT_EQ(Localization().CurrentLanguage(), "Spanish");
}

TEST_F(TextTest, FindsFaultyTerms)
{
    AddTerms("Sample/A,{0} of {1},{1}: {0},{0} von\nSample/B,b,,b\nSample/B,b,,b\nSample/C,c,c,c\nSample/C,c,d,c\n");
    EXPECT_THAT(Localization().Check(),
                testing::IsSupersetOf({HasSubstr(":2: \"Sample/A\" has other placeholders in G"),
                                       HasSubstr(":3: \"Sample/B\" has no Spanish"),
                                       HasSubstr(":4: \"Sample/B\" is defined again; its first definition is at"),
                                       HasSubstr(":6: \"Sample/C\" is defined again")}));

    // A second definition neither stops the game nor changes what it shows.
    Localization terms;
    terms.SetLanguage("Spanish");
    // The second row gives "d" for Spanish, but the first one's "c" wins.
    EXPECT_EQ(terms.Text("Sample/C"), "c");
}
