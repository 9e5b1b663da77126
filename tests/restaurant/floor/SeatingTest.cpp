/*
 * Checks the order in which seats and drive-in slots open. Small tables are built from markup and
 * added to the shared collection, and Init() then arranges what was added. Opened seats land in a
 * queue of blank places, which the tests drain to see what each step brought, while the lane is
 * followed through Order, Move and the neighbour lookups.
 */
#include "restaurant/floor/CollectionPositionDinner.h"

#include "support/EngineTest.h"

using testing::ElementsAre;
using testing::UnorderedElementsAre;

namespace
{
class Seating : public EngineTest
{
protected:
    static Node* BuildTable(std::string_view kind, std::string_view attributes, int seats, bool seatsOpen = false)
    {
        // The seats must remain the first children, since their sibling index later serves as the
        // seat number.
        return Build(fmt::format(R"(<Node component="{}" {}>
                                      <Repeat count="{}" as="i"><Position id="PosCustomers" Open="{}"/></Repeat>
                                      <PositionTip id="PosTip"/>
                                      <Position id="PosWaiter"/>
                                    </Node>)",
                                 kind, attributes, seats, seatsOpen));
    }

    void AddTable(std::string_view id, int seats)
    {
        dinners.Add(BuildTable("PositionDinner", fmt::format("id='{}'", id), seats)->Get<PositionDinner>());
    }

    // The slot's own seat is open from the start, so it would show up in the queue if the lane
    // were mistaken for a table.
    PositionDinnerOrder* AddSlot(int index)
    {
        auto* slot =
            BuildTable("PositionDinnerOrder", fmt::format("Index='{}'", index), 1, true)->Get<PositionDinnerOrder>();
        dinners.Add(slot);
        return slot;
    }

    /// Opens that many more seats, then empties the queue: "a0" is the first seat of table a.
    std::vector<std::string> FreeSeatsAfterOpening(int count)
    {
        for (int i = 0; i < count; ++i)
            dinners.Open();
        std::vector<std::string> seats;
        // Draining the queue means that each call reports just the seats added since the last one.
        while (!dinners.BlankCustomers().empty())
        {
            const BlankCustomerData seat = dinners.RemoveBlankCustomers();
            seats.push_back(seat.Dinner->GetNode()->id + std::to_string(seat.Place->GetNode()->SiblingIndex()));
        }
        return seats;
    }

    CollectionPositionDinner& dinners = *CollectionPositionDinner::S();
};
} // namespace

TEST_F(Seating, OpensSeatsRowByRowAndNeverInTheLane)
{
    AddTable("a", 2);
    AddSlot(0);
    AddTable("b", 3);
    AddTable("c", 2);
    dinners.Init();

    EXPECT_THAT(FreeSeatsAfterOpening(0), ElementsAre());
    // One seat per table and row. The order within a row is left open, hence the unordered match.
    EXPECT_THAT(FreeSeatsAfterOpening(3), UnorderedElementsAre("a0", "b0", "c0"));
    EXPECT_THAT(FreeSeatsAfterOpening(3), UnorderedElementsAre("a1", "b1", "c1"));
    // Only the three-seat table has anything left, and the four surplus calls to Open() do
    // nothing.
    EXPECT_THAT(FreeSeatsAfterOpening(5), ElementsAre("b2"));
}

TEST_F(Seating, TakesInATableWhenItsAreaOpens)
{
    // The table is inactive during Init(), so its open seats stay out of the queue until the node
    // is switched on.
    Node* terrace = BuildTable("PositionDinner EnablePositionDinner", "id='t' Open='true' active='false'", 2, true);
    dinners.Init();
    EXPECT_THAT(FreeSeatsAfterOpening(0), ElementsAre());
    terrace->SetActive(true);
    EXPECT_THAT(FreeSeatsAfterOpening(0), ElementsAre("t0", "t1"));
}

TEST_F(Seating, GrowsTheLaneFromItsExitBackwards)
{
    // Added out of order on purpose: sorted by Index, entry is at place 0, middle at 1 and exit at
    // 2.
    PositionDinnerOrder* middle = AddSlot(0);
    PositionDinnerOrder* exit = AddSlot(4);
    PositionDinnerOrder* entry = AddSlot(-1);
    dinners.Init();
    EXPECT_EQ(std::pair(dinners.Order, dinners.Move), std::pair(-1, -1));

    // Order is the sorted place of the slot opened last, so it falls from 2 to 0 as the lane
    // grows. Move stays at 4, which is the Index of the exit.
    dinners.OpenCar();
    EXPECT_EQ(std::pair(dinners.Order, dinners.Move), std::pair(2, 4));
    dinners.OpenCar();
    EXPECT_EQ(std::pair(dinners.Order, dinners.Move), std::pair(1, 4));
    EXPECT_EQ(dinners.NextOpen(middle), exit);
    EXPECT_EQ(dinners.NextOpen(exit), nullptr);
    EXPECT_EQ(dinners.BackOpen(middle), nullptr);

    // The first call opens entry, and the second finds nothing left to open, so Order stays 0.
    dinners.OpenCar();
    dinners.OpenCar();
    EXPECT_EQ(dinners.BackOpen(middle), entry);
    EXPECT_EQ(dinners.Order, 0);
}
