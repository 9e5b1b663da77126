#pragma once

#include "core/loot/LootData.h"
#include "playerdata/records/ChestsSave.h"

#include <map>

struct ChestEntity;

/// Draws the cards of one chest, and counts the chest toward the guarantees of the chest record. It grants nothing.
class ChestRoll
{
public:
    explicit ChestRoll(ChestType type);

    /// In the order in which they come out.
    LootList rewards;

private:
    void InitRate();
    /// False when the draw has to be thrown away.
    bool TryDraw();
    void DrawEquipment(Rarity rarity);
    /// Each special that is drawn makes the next less likely.
    void DecreaseRate();
    void HelpGolden();
    void HelpSeason();
    /// Makes sure that some card passes the test, by replacing one other than `kept`. Gives that card's index.
    template <class Test, class Draw>
    int Guarantee(Test test, Draw draw, int kept = -1);

    ChestType type;
    const ChestEntity& chestEntity;
    ChestsSave& chestsSave;
    SeasonData season;
    /// Special characters come out of chests only once they have been introduced.
    bool specialsKnown;

    std::vector<float> rateEquipment;
    std::vector<float> rateSpecial;
    std::map<Rarity, int> countRarity;
    bool hasSpecial = false;
    bool hasReward = false;
    bool hasSpecialSs = false;
};
