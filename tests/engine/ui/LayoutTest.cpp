/*
 * Checks where rows, columns and grids put their children, and when a size fitter resizes its
 * node. Each test builds small trees from markup, has Layout::Refresh place them and compares
 * rectangles, positions or sizes, with a refresh between a change and the values read. The last
 * test compares a tree that was laid out, changed and laid out again with one that was changed
 * before its first layout.
 */
#include "engine/ui/Layout.h"

#include "engine/draw/Text.h"
#include "support/EngineTest.h"

#include <functional>

namespace
{
using LayoutTest = EngineTest;

TEST_F(LayoutTest, GroupsPlaceTheirActiveChildren)
{
    // Places are corners around the group's centre, with y upwards. In the first case the hidden
    // node takes neither room nor gap, so 40 + 10 + 50 is 100 wide, from -50 to 50, and the last
    // node gets 0 to 50. In the third, 200 - 40 - 10 leaves 150 for the filling node, as the
    // IgnoreLayout node takes none. In the grid, the single node of the last row is centred rather
    // than kept in the first column.
    const struct
    {
        const char* markup;
        Rect place;
    } cases[] = {
        {R"(<Row gap="10"><Node size="40,20"/><Node size="99" active="false"/><Node id="it" size="50,10"/></Row>)",
         {{0, -5}, {50, 5}}},
        {R"(<Column size="100,200" padding="10" alignY="start"><Node id="it" anchor="fill-x" size="0,30"/></Column>)",
         {{-40, 60}, {40, 90}}},
        {R"(<Row size="200,20" gap="10"><Node size="40"/><Node id="it" anchor="fill"/><IgnoreLayout size="70"/></Row>)",
         {{-50, -10}, {100, 10}}},
        {R"(<Column alignX="end"><Node size="100,20"/><Row><Node size="20"/><Node id="it" size="20"/></Row></Column>)",
         {{30, -20}, {50, 0}}},
        {R"(<Grid columns="2" gap="10"><Node size="20"/><Node size="20"/><Node id="it" size="20"/></Grid>)",
         {{-10, -25}, {10, -5}}},
    };
    for (const auto& [markup, place] : cases)
    {
        const Node* group = Build(markup);
        Layout::Refresh();
        const Rect actual = group->Find("it")->WorldRect();
        // The distances of both corners are added, so one bound covers position and size and
        // leaves room for rounding.
        EXPECT_LT(Distance(actual.min, place.min) + Distance(actual.max, place.max), 0.01f) << markup;
    }
}

TEST_F(LayoutTest, AFitterThatIsOffLeavesTheSizeAlone)
{
    Node* column = Build(R"(<Column component="SizeFitter"><Node size="10,30"/></Column>)");
    Layout::Refresh();
    // The height of 30 comes from the first refresh and must outlast the new child while the
    // fitter is off. Switched on again, the fitter counts both children: 30 + 20 is 50.
    column->Get<SizeFitter>()->SetEnabled(false);
    column->AddChild()->SetSize({10, 20});
    Layout::Refresh();
    EXPECT_EQ(column->Size().y, 30);

    column->Get<SizeFitter>()->SetEnabled(true);
    Layout::Refresh();
    EXPECT_EQ(column->Size().y, 50);
}

/// Laying out again after a change must give what laying out afresh gives, however much of the last layout it keeps.
TEST_F(LayoutTest, AChangeAfterALayoutEndsWhereAFreshLayoutDoes)
{
    constexpr const char* markup = R"(
        <Column gap="10" padding="5">
          <Text id="words" component="SizeFitter" text="A few words, enough to wrap" fontSize="30" size="200,0"/>
          <Row id="row" gap="4"><Node id="a" size="40,20"/><Node id="b" size="30" active="false"/></Row>
          <Grid id="grid" columns="2"><Node id="c" size="20"/><Node id="d" size="20"/><Node id="e" size="20"/></Grid>
          <Node id="f" anchor="fill-x" size="0,12"/>
          <Node id="late" component="SizeFitter" size="150,0"/>
        </Column>)";
    const struct
    {
        const char* change;
        std::function<void(Node*)> apply;
    } cases[] = {
        {"nothing", [](Node*) {}},
        {"a child grows",
         [](Node* top) {
             top->Find("row/a")->SetSize({90, 35});
         }},
        {"a hidden child shows", [](Node* top) { top->Find("row/b")->SetActive(true); }},
        {"a child hides", [](Node* top) { top->Find("grid/d")->SetActive(false); }},
        {"a text grows",
         [](Node* top) {
             top->Find("words")->Get<Text>()->SetText("Many more words, so many that "
                                                      "they take a third line or more");
         }},
        {"a child comes",
         [](Node* top) {
             top->Find("grid")->AddChild()->SetSize({50, 50});
         }},
        {"a child is kept out", [](Node* top) { top->Find("row/a")->Add<IgnoreLayout>(); }},
        // What a fitter found on its node in the last layout must be looked for again.
        {"a fitter gets a text", [](Node* top) { top->Find("late")->Add<Text>()->SetText("Words that come late"); }},
    };
    const char* ids[] = {"words", "row", "row/a", "row/b", "grid", "grid/c", "grid/d", "grid/e", "f", "late"};
    for (const auto& [change, apply] : cases)
    {
        Node* settled = Build(markup);
        Layout::Refresh();
        apply(settled);
        // Built after the first refresh and changed before the second, so this tree is never laid
        // out in its unchanged form.
        Node* fresh = Build(markup);
        apply(fresh);
        Layout::Refresh();

        EXPECT_EQ(settled->Size(), fresh->Size()) << change;
        for (const char* id : ids)
        {
            const Node* was = settled->Find(id);
            const Node* is = fresh->Find(id);
            // A hidden child stays where it was last placed.
            if (!is->IsActive())
                continue;
            EXPECT_EQ(was->LocalPosition(), is->LocalPosition()) << change << ": " << id;
            EXPECT_EQ(was->Size(), is->Size()) << change << ": " << id;
        }
        settled->Destroy();
        fresh->Destroy();
        RunFrames();
    }
}
} // namespace
