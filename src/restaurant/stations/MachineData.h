#pragma once

#include "restaurant/stations/DishData.h"

struct MachineEntity;

/// What a station's dish sells for, how long it cooks and what the next level costs. None of it is saved: every start
/// of the level builds it up again.
struct MachineData
{
    /// Takes the base figures from the level's row for `Dish.Id`.
    void Init();
    /// The cost of the next level.
    double GetUpgrade() const;
    void UpdatePrice();
    /// Seconds for one portion at normal speed.
    float GetCookingTime() const;

    void IncreaseProfit(float value) { Profit *= value; }
    void DecreaseCookingTime(float value) { CookingTime /= value; }
    void DecreaseUpgrade(float value) { Upgrade /= value; }
    void LevelUp() { ++Level; }

    /// Each portion starts as a copy of this.
    DishData Dish;
    /// Level-ups done: one less than the level that the player sees.
    int Level = 0;
    /// The index of the last open cooking spot.
    int Machine = 0;
    /// The index of the last milestone reached.
    int Reward = -1;
    float Profit = 1;
    double Upgrade = 1;
    float CookingTime = 5;
    const MachineEntity* entity = nullptr;
};
