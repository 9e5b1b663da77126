#include "engine/ui/Layout.h"

#include "support/EngineTest.h"

namespace
{
using LayoutTest = EngineTest;

TEST_F(LayoutTest, GroupsPlaceTheirActiveChildren)
{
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
        EXPECT_LT(Distance(actual.min, place.min) + Distance(actual.max, place.max), 0.01f) << markup;
    }
}

TEST_F(LayoutTest, AFitterThatIsOffLeavesTheSizeAlone)
{
    Node* column = Build(R"(<Column component="SizeFitter"><Node size="10,30"/></Column>)");
    Layout::Refresh();
    column->Get<SizeFitter>()->SetEnabled(false);
    column->AddChild()->SetSize({10, 20});
    Layout::Refresh();
    EXPECT_EQ(column->Size().y, 30);

    column->Get<SizeFitter>()->SetEnabled(true);
    Layout::Refresh();
    EXPECT_EQ(column->Size().y, 50);
}
} // namespace
