/*
 * Checks the tables of specials, prizes, rarities, equipment, chests and helpers against each
 * other and against the game's configuration. Each check names its subject and then states its
 * requirements; a broken one is reported and the rest still run. Only where later lines would
 * index a list of the wrong length does a check stop early. Several rules are tied to fixed ids,
 * so renumbering a special or a piece of equipment means changing them here.
 */
#include "check/Findings.h"
#include "core/config/Constant.h"
#include "database/Schema.h"

namespace
{
constexpr size_t starCount = 5;
// Chest chances are indexed by the rarity's number, so each list needs exactly this many.
constexpr size_t rarityCount = 5;

// The total as if every star were earned: stars of 0.2 and 0.3 of the same kind give 0.5. Stars of
// other kinds add nothing.
float StarSum(const SpecialEntity& special, Skill kind)
{
    float sum = 0;
    for (const StarEntity& star : special.Star)
        sum += star.Skill.Skill == kind ? star.Skill.Value : 0;
    return sum;
}

// Lists, for each kind of star, the specials on which it is wasted. A kind that is not listed
// counts as useful for all of them.
bool HasNoEffect(int special, Skill kind)
{
    static const std::map<Skill, std::set<int>> ignoredBy{
        {Skill::RatioValueSkill, {6}}, {Skill::ValueSkill, {3, 6, 7, 10, 11}}, {Skill::RatioExitSkill, {0, 1, 6}}};
    return ignoredBy.contains(kind) && ignoredBy.at(kind).contains(special);
}

void CheckSpecials(Findings& findings)
{
    const GameConfig& config = findings.config;
    const auto& specials = findings.tables.Special.Dictionary;
    for (const auto& [id, special] : specials)
    {
        findings.About("Special {}", id);
        // Specials 4 and 8 must last longer than a delay from the configuration; for the others
        // any time above 0 will do.
        const float shortest = id == 4 ? config.CoolDownCoinJessica : id == 8 ? config.DelayShootJean : 0;
        findings.Require(special.ExitTimeSkill > shortest, "ExitTimeSkill must be above {}", shortest);
        findings.Require(special.Star.size() == starCount, "needs {} stars", starCount);
        findings.Require(StarSum(special, Skill::RatioCooldownSkill) < 1, "its stars take the whole cooldown away");
        for (const StarEntity& star : special.Star)
        {
            const auto [kind, value] = star.Skill;
            findings.Require(!HasNoEffect(id, kind), "a {} star does nothing for it", kind);
            // These two kinds multiply, so a value of 1 would change nothing and a lower one would
            // make things worse. Other kinds may hold smaller values.
            findings.Require(value > 1 || (kind != Skill::TipValue && kind != Skill::FoodProfit),
                             "a {} star is a factor above 1", kind);
        }
    }

    findings.About("Star");
    findings.Require(StarSum(specials.At(8), Skill::ValueSkill) > 0,
                     "special 8 needs a ValueSkill star, its shot's reach");
    // A base of 20, ValueSkill stars of 10 in all and RatioValueSkill stars of 0.5 give (20 + 10)
    // * 1.5 = 45 percent.
    const float percent = (config.OrderFlightAttendant + StarSum(specials.At(15), Skill::ValueSkill)) *
                          (1 + StarSum(specials.At(15), Skill::RatioValueSkill));
    findings.Require(percent < 100, "special 15 must stay below 100 percent");
}

/// `diamondBonus` is the share by which a fifth star raises the diamond prizes, at the expense of the coin prizes.
void CheckPrizes(Findings& findings, std::string_view name, const std::vector<RateCurrencyData>& prizes,
                 float diamondBonus)
{
    findings.About("GameConfig {}", name);
    std::vector<float> rates;
    std::vector<float> coinRates;
    float shifted = 0;
    for (const auto& [rate, prize] : prizes)
    {
        rates.push_back(rate);
        // A prize of any other type is reported and kept out of the coin rates, though its rate
        // still counts in the total.
        if (prize.Type == CurrencyType::Diamond)
            shifted += rate * diamondBonus;
        else if (findings.Require(prize.Type == CurrencyType::Coin, "prizes are Coin or Diamond"))
            coinRates.push_back(rate);
    }
    findings.RequireChances(rates, "the rates");
    // What the diamonds gain is taken from the coins in equal parts. Diamond rates of 10 and 20
    // with a bonus of 0.5 shift 15; with three coin prizes each loses 5, so none may start below
    // 5. Without coin prizes the division is skipped.
    findings.Require(coinRates.empty() || AllAtLeast(coinRates, shifted / coinRates.size()),
                     "the fifth star makes a rate negative");
}

void CheckRaritiesAndEquipment(Findings& findings)
{
    const auto& rarities = findings.tables.Rarity.Dictionary;
    for (const auto& [rarity, row] : rarities)
    {
        findings.About("Rarity {}", rarity);
        // The size is tested first, so that the first entry is read only when it exists.
        findings.Require(row.CardSpecial.size() == starCount && row.CardSpecial[0] >= 2,
                         "CardSpecial needs {} entries, the first 2 or more", starCount);
        findings.Require(!row.PriceEquipment.empty() && row.CardEquipment.size() >= row.PriceEquipment.size(),
                         "CardEquipment must be as long as PriceEquipment");
        findings.Require(AllAtLeast(row.CardEquipment, 1) && AllAtLeast(row.CardSpecial, 1),
                         "no step may cost 0 cards");
        findings.Require(rarity != Rarity::Common || row.MaxEquipment == -1,
                         "must be unlimited, so that every chest fills");
        const std::vector<EquipmentEntity> items = findings.tables.Equipment.Dictionary.Values();
        findings.Require(std::ranges::count(items, rarity, &EquipmentEntity::Rarity) > 0, "needs a piece of equipment");
    }
    for (const auto& [id, item] : findings.tables.Equipment.Dictionary)
    {
        findings.About("Equipment {}", id);
        // There is one value to start with and one for each paid step: 4 prices need at least 5
        // values.
        findings.Require(item.Config.size() > rarities.At(item.Rarity).PriceEquipment.size(),
                         "Config must be longer than its rarity's PriceEquipment");
        findings.Require(item.Stat != Stat::PerfectFood && item.Stat != Stat::CompleteFood, "nothing reads {}",
                         item.Stat);
        // These stats multiply, so a value below 1 would turn the item into a handicap.
        findings.Require(!Constant::MulStat.contains(item.Stat) || AllAtLeast(item.Config, 1),
                         "{} takes factors, such as 1.05", item.Stat);
        findings.Require(id != 7 || item.Stat == Stat::OfflineTime,
                         "the offline popup shows it: it must raise OfflineTime");
    }
}

void CheckChest(Findings& findings, const ChestEntity& chest)
{
    const DatabaseManager& tables = findings.tables;
    const GameConfig& config = findings.config;
    findings.About("Chest {}", chest.Type);
    if (chest.Type == ChestType::Wooden)
    {
        // Goes from the tutorial's piece of equipment to its rarity, whose first CardEquipment
        // entry is the price in cards of the first level-up.
        const auto& cards =
            tables.Rarity.Dictionary.At(tables.Equipment.Dictionary.At(config.IdTutorialChest).Rarity).CardEquipment;
        findings.Require(chest.Own.Seconds() > 0, "Own must be Ads;seconds");
        // An empty list passes here because CheckRaritiesAndEquipment already reports it.
        findings.Require(cards.empty() || chest.Amount >= cards[0], "must hold the cards of the tutorial's level-up");
    }
    else
    {
        const CurrencyData* price = chest.Own.Price();
        // Price may give null, so it is tested before its type is read.
        findings.Require(price && price->Type == CurrencyType::Diamond, "Own must be Currency;Diamond;price");
        findings.Require(chest.Amount >= 2, "Amount must be 2 or more");
    }

    // Everything below indexes these lists by rarity, so a wrong length ends the check here.
    if (!findings.Require(chest.Equipment.size() == rarityCount && chest.Special.size() == rarityCount,
                          "needs a chance for each rarity"))
        return;
    // Both lists form a single draw, so their chances are judged as one set and neither has to
    // pass alone.
    std::vector<float> chances = chest.Equipment;
    chances.insert(chances.end(), chest.Special.begin(), chest.Special.end());
    findings.RequireChances(chances, "Equipment and Special together");
    findings.Require(chest.Equipment[0] > 0, "needs a chance of Common equipment");

    const bool isSeason = chest.Type == ChestType::Season;
    // A season chest gives specials from its own list, any other chest from the whole table.
    const std::vector<int> pool = isSeason ? config.RandomSeason : tables.Special.Dictionary.Keys();
    for (const Rarity rarity : EnumValues<Rarity>())
    {
        // The rarities that the pool must be able to supply: those with a chance above 0, Common
        // in any case, and for a season chest the rarity of the season's reward. The rest may go
        // without a special.
        const bool drawn = chest.Special[static_cast<int>(rarity)] > 0 || rarity == Rarity::Common ||
                           (isSeason && rarity == config.RaritySpecialRewardSeason);
        const auto qualifies = [&](int id) {
            const SpecialEntity& special = tables.Special.Dictionary.At(id);
            return special.Owen && special.Rarity == rarity;
        };
        findings.Require(!drawn || std::ranges::any_of(pool, qualifies), "has no {} special to give", rarity);
    }
}

void CheckHelpers(Findings& findings)
{
    // The set drops duplicates: a list of 4, 4 and 9 offers only two different specials, too few
    // for three offers.
    const std::set<int> ids(findings.config.RandomSpecialHelper.begin(), findings.config.RandomSpecialHelper.end());
    findings.About("Helper");
    findings.Require(DB_Helper::CountEntities() == 3, "needs three rows, one for each offer");
    // The scarcer of the two sets the limit: five specials but two names would allow only two
    // rows.
    findings.Require(DB_Helper::CountEntities() <= std::min<int>(ids.size(), DB_RandomName::CountEntities()),
                     "each offer needs a special of RandomSpecialHelper and a RandomName of its own");
    DB_Helper::ForEachEntity([&](const DB_Helper& row) {
        // One chance for each number of stars from 0 to 5, hence one entry more than there are
        // stars.
        findings.Require(row.Star.size() <= starCount + 1, "nobody has more than {} stars", starCount);
        findings.RequireChances(row.Star, "Star");
    });
}
} // namespace

void CheckCardTables(Findings& findings)
{
    // Takes the last star's value. CheckSpecials reports a wrong number of stars but does not stop
    // the run, so an empty list must still give a value here.
    const auto fifthStar = [&](int id) {
        const std::vector<StarEntity>& stars = findings.tables.Special.Dictionary.At(id).Star;
        return stars.empty() ? 0 : stars.back().Skill.Value;
    };
    CheckSpecials(findings);
    CheckPrizes(findings, "RewardLuffy", findings.config.RewardLuffy, fifthStar(3));
    CheckPrizes(findings, "RewardShiba", findings.config.RewardShiba, fifthStar(6));
    // With a bonus of 0 nothing shifts, so the coin rates only have to be 0 or more.
    CheckPrizes(findings, "RewardSanta", findings.config.RewardSanta, 0);
    CheckRaritiesAndEquipment(findings);
    for (const auto& [type, chest] : findings.tables.Chest.Dictionary)
        CheckChest(findings, chest);
    CheckHelpers(findings);
}
