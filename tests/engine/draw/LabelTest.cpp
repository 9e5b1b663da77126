/*
 * Checks how a text is laid out in its box, how colour tags are read, and how a translated term
 * gives way to plain text. Label builds a new screen around one text for each use, and the tests
 * read the layout or the wording straight after a change, with no frame run in between.
 */
#include "engine/draw/Text.h"

#include "engine/draw/TextLayout.h"
#include "engine/text/Localization.h"
#include "support/EngineTest.h"

class LabelTest : public EngineTest
{
protected:
    static Text* Label(std::string_view attributes)
    {
        return Build(fmt::format(R"(<Canvas mode="Screen"><Text {}/></Canvas>)", attributes))->GetInChildren<Text>();
    }
};

TEST_F(LabelTest, WrapsFirstAndShrinksOnlyWhenItMust)
{
    // A box 200 wide takes the words in two lines if it is 100 high. At 40 high there is no room
    // for two, so one smaller line is used. Without shrinking the two lines stay at full size and
    // overflow, and a box of 5 by 5 overflows even after shrinking.
    const struct
    {
        const char* attributes;
        int lines;
        bool shrunk;
        bool fits;
    } cases[] = {{"", 1, false, true},
                 {R"(size="200,100")", 2, false, true},
                 {R"(size="200,40")", 1, true, true},
                 {R"(size="200,100" wrap="false")", 1, true, true},
                 {R"(size="200,40" shrink="false")", 2, false, false},
                 {R"(size="5,5")", 2, true, false}};
    for (const auto& each : cases)
    {
        SCOPED_TRACE(each.attributes);
        const TextLayout& layout =
            Label(fmt::format(R"(text="Secret sauce" fontSize="40" {})", each.attributes))->Layout();
        EXPECT_EQ(layout.lineCount, each.lines);
        EXPECT_EQ(layout.fontSize < 40, each.shrunk);
        EXPECT_EQ(layout.fits, each.fits);
    }
}

TEST_F(LabelTest, TagsColourLettersAndTakeNoRoom)
{
    Text* label = Label(R"(text="aé&lt;b")");
    const Vec2 plain = label->PreferredSize();
    // The closing "<b" is no complete tag, so it stays as two letters and the text still has four.
    label->SetText("a<color=#f00>é</color><b");
    EXPECT_EQ(label->PreferredSize(), plain);
    const std::vector<TextLayout::Placed>& letters = label->Layout().letters;
    ASSERT_EQ(letters.size(), 4u);
    EXPECT_TRUE(letters[1].code == U'é' && (letters[1].color == Color{1, 0, 0, 1}));
    EXPECT_FALSE(letters[2].color);
}

TEST_F(LabelTest, ATermFollowsTheLanguageUntilATextReplacesIt)
{
    Text* label = Label(R"(term="Sample Label")");
    Localization::S()->SetLanguage("German");
    EXPECT_EQ(label->GetText(), "Speisekarte");
    label->SetText("12");
    Localization::S()->SetLanguage("English");
    EXPECT_EQ(label->GetText(), "12");
}
