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
