#pragma once

#include <memory>

/// A priced portion, or one line of an order.
struct DishData
{
    /// What the guest pays.
    double GetPrice() const { return Price * Profit; }
    /// What the label shows.
    double GetBase() const { return Base * Profit; }
    /// Works once for each portion.
    void Perfect();
    void IncreaseProfit(float value) { Profit *= value; }
    std::shared_ptr<DishData> Clone() const { return std::make_shared<DishData>(*this); }

    /// A `DishType`.
    int Id = 0;
    /// The price before and after the `FoodProfit` stat.
    double Base = 1;
    double Price = 1;
    /// In an order: the portions still to come.
    int Amount = 1;
    bool IsPerfect = false;
    float Profit = 1;
    bool IsSmoke = false;
};

/// Carriers, counters and order bubbles know a portion by its identity.
using SharedDish = std::shared_ptr<DishData>;
