#pragma once

#include "restaurant/actors/Jobs.h"

#include <optional>

struct OrderEntity;

/// Decides what guests order. It goes round the open cooking spots from order to order, so a dish with more spots is
/// ordered more often; a skill can reserve a share of the draws for one dish.
class OrderGenerator
{
public:
    /// In the order in which they joined.
    const std::vector<int>& Menu() const { return menu; }
    void AddToMenu(int dish);
    void AddSpot(int dish);

    /// A dish keeps the boost that it has.
    void IncreaseOrder(const OrderData& boost) { boosts.Add(boost.Dish, boost.Rate); }
    void DecreaseOrder(const OrderData& boost);

    /// One line for each of some different dishes.
    std::vector<SharedDish> Draw();
    /// From one dish up to `most`, and ever less likely to add another.
    std::vector<int> DrawDishes(int most);

private:
    std::vector<float> RunningShares() const;
    std::optional<int> NextInRotation(const std::vector<int>& chosen);
    static int MostPortions(const OrderEntity* row, int dish);

    std::vector<int> menu;
    /// The dish of each open spot.
    std::vector<int> rotation;
    std::size_t index = 0;
    /// Shares of the draws, by dish.
    OrderedMap<int, float> boosts;
};
