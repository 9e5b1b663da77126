/*
 * Checks that the search for unplaced components reports a registered class that nothing places,
 * and stays quiet about those that content or code does place.
 */
#include "check/ContentCheck.h"
#include "engine/markup/Binder.h"
#include "support/GameTest.h"

using namespace testing;

namespace
{
using PlacementRule = GameTest;

// Must stay unused in content and code alike, as it is the one name that the test expects to be
// reported.
struct PlacedNowhere : Component
{
};
struct PlacedBase : Component
{
};
struct PlacedDerived : PlacedBase
{
};
struct PlacedByCode : Component
{
};
REGISTER_COMPONENT(PlacedNowhere);
REGISTER_COMPONENT(PlacedBase);
REGISTER_COMPONENT(PlacedDerived);
REGISTER_COMPONENT(PlacedByCode);

// Never runs: a line of code that adds the class is what counts.
[[maybe_unused]] PlacedByCode* AddToNode(Node* node)
{
    return node->Add<PlacedByCode>();
}
} // namespace

TEST_F(PlacementRule, NamesWhatNoContentAndNoCodePlaces)
{
    game.Frames(2);
    const std::vector<std::string> unplaced = UnplacedComponents();
    EXPECT_THAT(unplaced, Contains("PlacedNowhere"));
    // Contains compares whole names, so PlaySound and AnimPlaySound are told apart.
    for (const char* placed : {"PlacedBase", "PlacedDerived", "PlacedByCode", "AutoRotateObject", "UINotiLink",
                               "PlaySound", "AnimPlaySound"})
        EXPECT_THAT(unplaced, Not(Contains(placed))) << placed;
}
