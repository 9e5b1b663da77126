#pragma once

#include "core/base/SODictionary.h"
#include "engine/base/Ref.h"

class Machines;

/// The level's stations by dish, and the sums over them on which tips and rewards are based.
class DictionaryMachine : public SODictionary<int, Ref<Machines>>, public PerRun<DictionaryMachine>
{
public:
    /// Sets every station up.
    void Set();

    /// Multiplies the profit of every station, open or not.
    void Profit(float value);
    /// These three do nothing for a dish without a station. The last two divide by the value.
    void Profit(int id, float value);
    void CookingTime(int id, float value);
    void Upgrade(int id, float value);

    /// The prices of the open stations' dishes, freshly worked out.
    double AllCurrency();
    /// The next level-up of every open station.
    double AllCurrencyUpgrade() const;
    double OfflinePrice() const;

    bool CheckAllLevelMax() const;
    /// Whether every station has reached the level, as the player counts it.
    bool CheckAllMachine(int level) const;
    bool CheckTutShop() const;
    bool CheckTutBooster() const;
};
