/*
 * Checks which dishes guests are given to order, and how often. Open spots and menu entries go in,
 * and DrawDishes() returns one order at a time. Fixed sequences are compared directly, chances by
 * their share of many draws, and refusals by the captured log lines.
 */
#include "restaurant/floor/OrderGenerator.h"

#include "support/EngineTest.h"

using testing::ElementsAre;

namespace
{
enum
{
    Pizza = 1,
    Soda,
    Cake
};

class Orders : public EngineTest
{
protected:
    void OpenSpots(std::initializer_list<int> dishes)
    {
        for (int dish : dishes)
            orders.AddSpot(dish);
    }

    /// Of many orders of up to `most` dishes, the share that passes the test.
    double ShareOf(int most, const std::function<bool(const std::vector<int>&)>& test)
    {
        // For independent draws the standard error is at most 0.0065, so a tolerance of 0.03
        // leaves ample room.
        constexpr int draws = 6000;
        int passed = 0;
        for (int i = 0; i < draws; ++i)
            passed += test(orders.DrawDishes(most));
        return static_cast<double>(passed) / draws;
    }

    OrderGenerator orders;
    std::vector<std::string> warnings;
    // Declared after warnings, so it is destroyed first and cannot write to a dead vector.
    Log::Capture capture{[this](LogLevel, std::string_view line) { warnings.emplace_back(line); }};
};
} // namespace

TEST_F(Orders, GoRoundTheOpenSpotsFromGuestToGuest)
{
    orders.AddToMenu(Pizza);
    EXPECT_THAT(orders.DrawDishes(3), ElementsAre(Pizza)) << "the first dish is ordered before its station opens";

    OpenSpots({Pizza, Pizza, Soda});
    EXPECT_THAT(orders.Menu(), ElementsAre(Pizza, Soda));
    // A dish with two spots gets two turns, and the fourth guest starts the round again.
    for (int dish : {Pizza, Pizza, Soda, Pizza})
        EXPECT_THAT(orders.DrawDishes(1), ElementsAre(dish));
}

TEST_F(Orders, HoldDifferentDishesAndAreSeldomLong)
{
    OpenSpots({Pizza, Pizza, Soda, Cake});
    EXPECT_EQ(ShareOf(9, [](const auto& order) { return std::set(order.begin(), order.end()).size() == order.size(); }),
              1);

    const struct
    {
        // With most at 3, a second dish follows with chance 2/3 and a third with 1/3: exactly two
        // dishes come at 2/3 * 2/3 = 4/9. A limit of 9 gives the same 2/9 for three dishes as a
        // limit of 3.
        int most;
        std::size_t length;
        double share;
    } cases[] = {{2, 1, 1 / 2.0}, {2, 3, 0}, {3, 1, 1 / 3.0}, {3, 2, 4 / 9.0}, {9, 3, 2 / 9.0}};
    for (const auto& odds : cases)
        EXPECT_NEAR(ShareOf(odds.most, [&](const auto& order) { return order.size() == odds.length; }), odds.share,
                    0.03);
}

TEST_F(Orders, FavourABoostedDishUnlessTheBoostsLeaveNoRoom)
{
    OpenSpots({Pizza, Soda, Cake});
    const auto shareOfSoda = [&] { return ShareOf(1, [](const auto& order) { return order[0] == Soda; }); };

    // The larger boost counts, not the sum. The remaining 0.4 is split evenly over the three
    // dishes.
    orders.IncreaseOrder({Soda, 0.6f});
    orders.IncreaseOrder({Soda, 0.3f});
    EXPECT_NEAR(shareOfSoda(), 0.6 + 0.4 / 3, 0.03);
    EXPECT_THAT(warnings, testing::IsEmpty());

    // 0.6 + 0.6 exceeds 1, so boosts are ignored and the dishes take turns.
    orders.IncreaseOrder({Cake, 0.6f});
    EXPECT_NEAR(shareOfSoda(), 1 / 3.0, 0.01);
    EXPECT_THAT(warnings, testing::Contains("Sum  Order >= 1"));

    // Soda's boost goes and Cake keeps 0.6. Taking a boost from Pizza, which has none, changes
    // nothing.
    orders.DecreaseOrder({Soda, 0.6f});
    orders.DecreaseOrder({Pizza, 0.6f});
    EXPECT_NEAR(shareOfSoda(), 0.4 / 3, 0.03);
}

TEST_F(Orders, EndRatherThanRepeatADish)
{
    // Pizza is on the menu without a spot, so Soda alone can be ordered.
    orders.AddToMenu(Pizza);
    OpenSpots({Soda});
    EXPECT_EQ(ShareOf(2, [](const auto& order) { return order == std::vector<int>{Soda}; }), 1);
    EXPECT_THAT(warnings, testing::Contains("Not Get Dish Id"));
}
