/*
 * Composes an order in three steps: the size of the menu selects the limits, a weighted draw picks
 * different dishes, and each dish gets a random amount. Each draw goes either to a boosted dish or
 * to the next one in the rotation, whose place is kept from order to order.
 */
#include "restaurant/floor/OrderGenerator.h"

#include "core/app/DataManager.h"
#include "core/math/Helper.h"
#include "database/DatabaseManager.h"
#include "restaurant/registries/DictionaryMachine.h"
#include "restaurant/stations/Machines.h"

#include <numeric>

namespace
{
bool Holds(const std::vector<int>& dishes, int dish)
{
    return std::ranges::find(dishes, dish) != dishes.end();
}

int FromOneTo(int most)
{
    // A limit below 1 counts as 1.
    return Random::Range(1, std::max(most, 1) + 1);
}
} // namespace

void OrderGenerator::AddToMenu(int dish)
{
    if (!Holds(menu, dish))
        menu.push_back(dish);
}

void OrderGenerator::AddSpot(int dish)
{
    // Repeats are wanted here but not in the menu: spots for 5, 5 and 7 give the rotation 5, 5, 7
    // and the menu 5, 7.
    rotation.push_back(dish);
    AddToMenu(dish);
}

void OrderGenerator::DecreaseOrder(const OrderData& boost)
{
    if (float* rate = boosts.Find(boost.Dish); rate && (*rate -= boost.Rate) <= 0)
        boosts.Remove(boost.Dish);
}

std::vector<SharedDish> OrderGenerator::Draw()
{
    const OrderEntity* row = DataManager::Base->Zone.Level()->Order.Find(static_cast<int>(menu.size()));
    std::vector<SharedDish> lines;
    for (int dish : DrawDishes(row ? row->Max : 1))
        lines.push_back(std::make_shared<DishData>(DishData{.Id = dish, .Amount = FromOneTo(MostPortions(row, dish))}));
    return lines;
}

std::vector<int> OrderGenerator::DrawDishes(int most)
{
    const std::vector<float> shares = RunningShares();
    const std::vector<int> boosted = boosts.Keys();
    most = std::min(most, static_cast<int>(menu.size()));

    // With `most` at 3, the first dish is certain, a second follows in two cases of three, and
    // then a third in one of three.
    std::vector<int> chosen;
    // The limit is drawn again for each dish.
    while (std::ssize(chosen) < FromOneTo(most))
    {
        const int share = Helper::RandomIndexRate(shares);
        // The last share belongs to the rotation, which also steps in when the boosted dish is
        // already in the order.
        const bool isBoost = share + 1 < std::ssize(shares) && !Holds(chosen, boosted[share]);
        const std::optional<int> dish = isBoost ? boosted[share] : NextInRotation(chosen);
        if (!dish)
            break;
        chosen.push_back(*dish);
    }
    return chosen;
}

/// One share for each boost, and a last one for the rotation.
std::vector<float> OrderGenerator::RunningShares() const
{
    std::vector<float> weights = boosts.Values();
    const float sum = std::accumulate(weights.begin(), weights.end(), 0.0f);
    if (sum >= 1)
    {
        Log::Warning("Sum  Order >= 1");
        // No share is left for the rotation, so the boosts are ignored and the rotation takes
        // every draw.
        return {1};
    }
    // Boosts of 0.2 and 0.3 leave 0.5 for the rotation.
    weights.push_back(1 - sum);
    return Helper::RateNormalized(weights);
}

std::optional<int> OrderGenerator::NextInRotation(const std::vector<int>& chosen)
{
    // With no open spots the first dish on the menu is the sole choice, so the menu must not be
    // empty.
    if (rotation.empty() && !Holds(chosen, menu.front()))
        return menu.front();
    for (std::size_t step = 0; step < rotation.size(); ++step)
    {
        const int dish = rotation[index];
        // Moves on past skipped dishes too. From the start of 5, 5, 7, the first draw gives 5; the
        // second skips the other 5, gives 7 and wraps to the start.
        index = (index + 1) % rotation.size();
        if (!Holds(chosen, dish))
            return dish;
    }
    Log::Warning("Not Get Dish Id");
    return std::nullopt;
}

int OrderGenerator::MostPortions(const OrderEntity* row, int dish)
{
    const TypeOrderEntity* limits = row ? row->Type.Find(dish) : nullptr;
    const int lastSpot = DictionaryMachine::S()->Get(dish)->Data()->Machine;
    // With three entries in `Max`, a `lastSpot` of 2 reads the last one and 3 falls back to one
    // portion.
    return limits && lastSpot < std::ssize(limits->Max) ? limits->Max[lastSpot] : 1;
}
