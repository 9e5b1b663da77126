/*
 * Checks the tables that hand out rewards: packs, offers, event shops, passes, the leaderboard,
 * the lotto and the rookie missions. CheckRewardTables runs one function per group, and these send
 * their rewards through CheckReward, directly or by way of CheckRewards or CheckEventReward.
 * CheckReward judges a single entry, CheckRewards adds what holds for a list, and CheckEventReward
 * adds how equipment must be named. The groups share only Findings, but some use At on rows that
 * must have been proved to exist beforehand.
 */
#include "check/Findings.h"

using Vorn::Loot::LootData;

namespace
{
constexpr int eventDays = 7;
/// Rookie targets pack two numbers as a * packing + b.
constexpr int packing = 10000;

// The amount of 0 is a filler. The test relies on Same going by the kind of currency and not by
// the amount.
bool IsCurrency(const LootData& reward, CurrencyType type)
{
    return reward.Same(CurrencyData(type, 0));
}

// An empty list starts with nothing and gives false, so callers need no test of their own.
bool StartsWith(const LootList& rewards, CurrencyType type)
{
    return !rewards.empty() && IsCurrency(rewards.front(), type);
}

void CheckReward(Findings& findings, const LootData& reward)
{
    // Everything below reads Data, so an entry without it ends here with a single message.
    if (!findings.Require(reward.Data != nullptr, "{} is no kind of reward", reward.Type))
        return;
    const double count = reward.Data->Value;
    // Amounts are stored as floating point, so a fraction can slip in from a table. 1 and 20 pass,
    // while 0 and 2.5 fail.
    findings.Require(count >= 1 && count == std::floor(count), "{} is not a whole count of 1 or more", count);
    for (const CurrencyType type : {CurrencyType::Universe, CurrencyType::Piggy, CurrencyType::Sock})
        findings.Require(!IsCurrency(reward, type), "{} cannot be a reward", type);
    // As gives null for a reward of another kind, so only the block that fits the entry has
    // something to test.
    if (const auto* chest = reward.As<ChestData>())
        findings.Require(chest->Type != ChestType::Season && chest->Type != ChestType::None,
                         "a {} chest cannot be a reward; give a key", chest->Type);
    // Random equipment has no fixed id to look up, so only a named item must be in the table.
    if (const auto* item = reward.As<EquipmentData>())
        findings.Require(item->IsRandom() || findings.tables.Equipment.Dictionary.Contains(item->Id),
                         "there is no equipment {}", item->Id);
    if (const auto* card = reward.As<SpecialRwData>())
        findings.Require(findings.tables.Special.Dictionary.Contains(card->Id), "there is no special {}", card->Id);
}

void CheckRewards(Findings& findings, const LootList& rewards)
{
    for (const LootData& reward : rewards)
        CheckReward(findings, reward);
    // Each of these opens a popup, which would replace the one before.
    for (const LootType type : {LootType::Special, LootType::Equipment})
        findings.Require(std::ranges::count(rewards, type, &LootData::Type) <= 1, "at most one {} entry in a list",
                         type);
}

void CheckShop(Findings& findings)
{
    const auto& packs = findings.tables.Package.Dictionary;
    for (const auto& [type, pack] : packs)
    {
        findings.About("Package {}", type);
        CheckRewards(findings, pack.Rewards);
        findings.Require(pack.Sale < 100, "Sale must be below 100");
        // A CountDown of 0 fails for every pack. The value -1 is accepted except for StarterPack,
        // which must have an end.
        findings.Require(pack.CountDown > 0 || (pack.CountDown == -1 && type != PackageType::StarterPack),
                         "CountDown must be seconds, or -1 for a pack without an end");
    }
    findings.About("Package");
    // At expects the row to be there. CheckTables sees to that by running the row checks first and
    // stopping if they find anything.
    findings.Require(StartsWith(packs.At(PackageType::PiggyBank).Rewards, CurrencyType::Diamond),
                     "PiggyBank must start with diamonds");
    findings.Require(std::ranges::count(packs.At(PackageType::ClosetPack).Rewards, LootType::Special, &LootData::Type) >
                         0,
                     "ClosetPack must hold a special");

    for (const auto& [type, offer] : findings.tables.Offer.Dictionary)
    {
        findings.About("Offer {}", type);
        CheckRewards(findings, offer.Rewards);
        findings.Require(offer.Sale < 100, "Sale must be below 100");
    }
}

/// The cells of these screens show either a given piece of equipment or a random one.
void CheckEventReward(Findings& findings, const LootData& reward, bool randomEquipment)
{
    CheckReward(findings, reward);
    // Rewards other than equipment pass through with just the common checks.
    if (const auto* item = reward.As<EquipmentData>())
        findings.Require(item->IsRandom() == randomEquipment, "name equipment by {}",
                         randomEquipment ? "rarity" : "id");
}

void CheckShopsAndPasses(Findings& findings)
{
    const DatabaseManager& tables = findings.tables;
    for (const PointTable* shop : {&tables.Noel, &tables.Jerwelry})
    {
        findings.About("{}", shop == &tables.Noel ? "Noel" : "Jerwelry");
        // The flag is true for Jerwelry and false for Noel, so Jerwelry must offer random
        // equipment and Noel must name it by id.
        for (const PointEntity& item : shop->List)
            CheckEventReward(findings, item.Reward, shop == &tables.Jerwelry);
    }
    for (const UniverseTable* pass : {&tables.Moon, &tables.Farm})
    {
        for (const auto& [id, step] : pass->Dictionary)
        {
            findings.About("{} step {}", pass == &tables.Moon ? "Moon" : "Farm", id);
            for (const LootData& reward : {step.Normal, step.Premium})
            {
                // Both rewards of a step follow the same rules, and equipment in either must be
                // random.
                CheckEventReward(findings, reward, true);
                findings.Require(reward.Type != LootType::Special, "the pass cannot show a special");
            }
        }
    }
    findings.About("LeaderBoardReward");
    // Four is the minimum; further rows are allowed and have their rewards checked as well.
    findings.Require(tables.LeaderBoard.List.size() >= 4, "needs four rows");
    for (const LeaderBoardEntity& place : tables.LeaderBoard.List)
        CheckRewards(findings, place.Rewards);
}

void CheckLotto(Findings& findings)
{
    const DatabaseManager& tables = findings.tables;
    findings.About("SpinLotto");
    std::vector<float> rates;
    for (const SpinLottoEntity& cell : tables.SpinLotto.List)
    {
        CheckReward(findings, cell.Reward);
        rates.push_back(cell.Rate);
    }
    // Chances can be judged only as a whole, so the rates of all cells are collected before this
    // call.
    findings.RequireChances(rates, "Rate");

    for (const auto& [type, mission] : tables.AchievementLotto.Dictionary)
    {
        findings.About("AchievementLotto {}", type);
        findings.Require(mission.Ticket.size() == mission.Milestone.size(), "needs one Ticket for each milestone");
        // Goes by the number of milestones and not of tickets, so the targets are still tested
        // when the two lists differ in length.
        for (int i = 0; i < std::ssize(mission.Milestone); ++i)
            findings.Require(mission.Target(i) > 0, "targets must be above 0");
    }

    findings.About("DailyLotto");
    // Seven rows that count up from 1 without a gap can only be the days 1 to 7, so the two tests
    // together rule out a missing or an extra day.
    findings.Require(tables.DailyLotto.Dictionary.Count() == eventDays && CountsFrom(tables.DailyLotto.Dictionary, 1),
                     "needs the days 1 to {}", eventDays);
    for (const auto& [day, row] : tables.DailyLotto.Dictionary)
        CheckRewards(findings, row.Rewards);

    findings.About("MerchantLotto");
    const std::vector<MerchantLottoEntity>& goods = tables.MerchantLotto.List;
    // The test for an empty list must stay in front, as the others read the first row.
    findings.Require(!goods.empty() && goods[0].Limit == 1 && goods[0].Product.empty() &&
                         StartsWith(goods[0].Rewards, CurrencyType::Ticket),
                     "the first row is the free gift: tickets, Limit 1, no Product");
    for (const MerchantLottoEntity& item : goods)
    {
        CheckRewards(findings, item.Rewards);
        const auto isTickets = [](const LootData& reward) { return IsCurrency(reward, CurrencyType::Ticket); };
        findings.Require(std::ranges::count_if(item.Rewards, isTickets) <= 1, "at most one entry of tickets in a row");
    }
}

// Tells whether a target can be met, splitting it in two where the mission type needs that. For
// CompleteLevelInZone, 20003 gives high 2 and low 3, so zone 2 must have a level 3.
bool IsReachable(const ZoneTable& zones, RookieMissionType type, std::int64_t target)
{
    const int high = static_cast<int>(target / packing);
    const int low = static_cast<int>(target % packing);
    switch (type)
    {
    case RookieMissionType::CompleteLevelInZone:
        return zones.Find(high, low);
    case RookieMissionType::CompleteZone:
        // A zone fits in the low part alone: 2 means zone 2, while 20003 is refused because its
        // high part is not 0.
        return high == 0 && zones.Find(low, 0);
    case RookieMissionType::UpgradeEquipment:
        // Both parts must be filled in: 10005 splits into 1 and 5 and passes, while a plain 5 has
        // a high part of 0 and fails.
        return high >= 1 && low >= 1;
    default:
        return target > 0;
    }
}

void CheckRookie(Findings& findings)
{
    // Adds up the points a player can collect from all missions, for comparison with the last
    // milestone at the end.
    int earnable = 0;
    for (const auto& [type, mission] : findings.tables.RookieMission.Dictionary)
    {
        findings.About("RookieMission {}", type);
        // The loop below reads all three lists by day, so a mission with a list of another length
        // is left out, and its points with it.
        if (!findings.Require(mission.Target.size() == eventDays && mission.Point.size() == eventDays &&
                                  mission.Diamond.size() == eventDays,
                              "each list needs {} entries", eventDays))
            continue;
        for (int day = 0; day < eventDays; ++day)
        {
            const std::int64_t target = mission.Target[day];
            // A target of -1 means no mission of this type on that day, which is allowed but earns
            // nothing. A target that fails the test earns nothing either, so one bad target can
            // also put the last milestone out of reach.
            if (target != -1 &&
                findings.Require(IsReachable(findings.tables.Zone, type, target), "{} is no valid target", target))
                earnable += mission.Point[day];
        }
    }

    findings.About("RookieReward");
    std::vector<int> points;
    for (const RookieRewardEntity& milestone : findings.tables.RookieReward.List)
    {
        CheckRewards(findings, milestone.Rewards);
        points.push_back(milestone.Point);
    }
    // The size is tested first, so back is not called on an empty list. If the missions give 700
    // points, a last milestone of 700 passes and one of 750 fails.
    findings.Require(points.size() == 8 && RisesAboveZero(points) && points.back() <= earnable,
                     "needs eight rising milestones within the missions' {} points", earnable);
}
} // namespace

void CheckRewardTables(Findings& findings)
{
    for (const auto check : {CheckShop, CheckShopsAndPasses, CheckLotto, CheckRookie})
        check(findings);
}
