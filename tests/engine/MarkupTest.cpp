/*
 * Builds small pieces of markup and checks what comes out: which nodes and values land in a
 * component's fields, how an included template takes parameters, children and edits, and which
 * message a mistake yields. Wired is the component whose fields get bound, while Probe supplies
 * actions and a journal that shows what ran. The good cases inspect the built tree; the bad ones
 * expect Build to throw a ContentError.
 */
#include "platform/Errors.h"
#include "Probe.h"
#include "support/EngineTest.h"

namespace
{
// Busy follows Calm at 0, so 3 has no name, and formatting it below prints the bare number.
NAMED_ENUM(Mood, Calm = -1, Busy, Wild = 7);

struct Wired : Component
{
    Ref<Node> door;
    Ref<Probe> owner;
    std::vector<Ref<Node>> seats;
    std::vector<int> prices;
    Mood mood = Mood::Calm;

    void Bind(Binder& binder) override
    {
        // A Wired that finds no node for door fails to build, yet one without prices or mood
        // builds, as other does below.
        BIND(door);
        BIND_OPTIONAL(owner);
        BIND_OPTIONAL(seats);
        BIND(prices);
        BIND(mood);
    }
};
REGISTER_COMPONENT(Wired);
} // namespace

using MarkupTest = EngineTest;

TEST_F(MarkupTest, FieldsBindToTheNearestMatch)
{
    Node* top = Build(R"xml(<Probe id="owner">
        <Wired id="w" mood="Wild" prices="3 5"><Node id="seats"><Node id="door"/></Node><Node id="door" tag="near"/>
            <Node id="seats"/></Wired>
        <Wired id="other" door="w/seats/door" component="Probe" onWake="Say(self); owner.Say(named)"/></Probe>)xml");
    const Wired* wired = top->Find("w")->Get<Wired>();
    // The door inside seats comes first in the text, but the one directly under w is nearer and
    // wins.
    EXPECT_EQ(wired->door->tag, "near");
    EXPECT_EQ(wired->owner, top->Get<Probe>());
    EXPECT_EQ(wired->seats.size(), 2);
    EXPECT_THAT(wired->prices, testing::ElementsAre(3, 5));
    EXPECT_EQ(fmt::format("{} {}", wired->mood, Mood{3}), "Wild 3");
    EXPECT_EQ(top->Find("other")->Get<Wired>()->door->Path(), "owner/w/seats/door");
    EXPECT_THAT(Journal::Take(), testing::HasSubstr("other:self owner:named"));
}

TEST_F(MarkupTest, TemplatesTakeParametersChildrenAndEdits)
{
    Node* plain = Build(R"(<Include src="Test/Shelf" label="jam"/>)");
    EXPECT_EQ(plain->tag, "jam");
    EXPECT_TRUE(plain->Find("top/dust"));
    EXPECT_FALSE(plain->Find("tall"));

    Node* full = Build(R"(<Include src="Test/Shelf" label="tea" boards="3" id="big">
        <Repeat each="cup pot" as="item"><Node id="${item}"/></Repeat><Node id="cat" slot="top"/>
        <Set target="board0" active="false"/></Include>)");
    EXPECT_EQ(full->id, "big");
    EXPECT_EQ(full->Find("board2")->Position(), (Vec2{0, 0.5f}));
    EXPECT_FALSE(full->Find("board0")->IsActive());
    EXPECT_TRUE(full->Find("tall") && full->Find("top/cat") && full->Find("inside/pot"));
    // Giving the slot top a child replaces the dust that the plain shelf shows there.
    EXPECT_FALSE(full->Find("dust"));
}

TEST_F(MarkupTest, MistakesNameTheirFileAndLine)
{
    const std::pair<const char*, const char*> cases[] = {
        {"<Node>\n<Node>\n</Nod>", "markup:3: "},
        {"", "markup:1: "},
        {"<Node>\n<Teapot/></Node>", "markup:2: unknown component \"Teapot\""},
        {"<Node\n\n colour='red'/>", "markup:3: nothing on <Node> takes \"colour\""},
        {"<Node pos='1,x'/>", "markup:1: \"1,x\" is no valid value for pos"},
        {"<Wired/>", "markup:1: Wired: nothing fits the field door"},
        {"<Wired door='.' mood='wild'/>", "no valid value for mood"},
        {"<Probe onWake='Jump'/>", "unknown action \"Jump\""},
        {"<Probe onWake='Hide(1)'/>", "wrong argument"},
        {"<Node id='${x + 1}'/>", "unknown parameter \"x\""},
        {"<Include src='Test/Shelf'/>", "needs the parameter \"label\""},
        {"<Include src='Test/Shelf' label=''><Node slot='side'/></Include>", "has no slot \"side\""},
        {"<Include src='Test/Ouroboros'/>", "prefabs/Test/Ouroboros.xml includes itself"},
        {"<Include src='Test/Absent'/>", "there is no template"},
    };
    // The matcher calls the lambda itself to catch what it throws, so Build must not run before.
    for (const auto& [markup, message] : cases)
        EXPECT_THAT([text = markup] { Build(text); }, testing::ThrowsMessage<ContentError>(testing::HasSubstr(message)))
            << markup;
}
