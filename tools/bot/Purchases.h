#pragma once

#include <vector>

class Machines;

/// Something that the level's money can buy next.
struct Purchase
{
    /// The station to open or level up; none for the cheapest restaurant upgrade.
    Machines* station = nullptr;
    double cost = 0;
    /// A guess at the share by which it raises the income.
    double gain = 0;

    bool IsAffordable() const;
    /// The time to save up for it and to earn it back, in the money that would be earned meanwhile.
    double Payback() const { return cost + cost / gain; }
};

/// What is on sale, the best bargain first.
std::vector<Purchase> RankPurchases();
