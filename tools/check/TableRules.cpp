/*
 * Runs the table checks in two stages and hands their findings to the Tables rule. CheckRowsExist
 * comes first and proves that the rows which others fetch by key are there. Only if it finds
 * nothing do the checks of values, levels, cards and rewards follow, all writing to the same
 * Findings.
 */
#include "check/TableRules.h"

#include "check/ContentCheck.h"
#include "check/Findings.h"
#include "database/Schema.h"

namespace
{
/// The game looks these rows up without a check.
template <class Key, class Entity>
void RequireEveryRow(Findings& findings, std::string_view name, const KeyedTable<Key, Entity>& table)
{
    findings.About("{}", name);
    // Enum values below 0 stand for no row and are excused. The others each need one, so a new
    // enum value fails here until its row is added.
    for (const Key key : EnumValues<Key>())
        findings.Require(static_cast<int>(key) < 0 || table.Dictionary.Contains(key), "needs a row for {}", key);
}

void CheckRowsExist(Findings& findings)
{
    const DatabaseManager& tables = findings.tables;
    RequireEveryRow(findings, "Chest", tables.Chest);
    RequireEveryRow(findings, "Rarity", tables.Rarity);
    RequireEveryRow(findings, "Package", tables.Package);
    RequireEveryRow(findings, "Offer", tables.Offer);
    RequireEveryRow(findings, "AchievementLotto", tables.AchievementLotto);
    RequireEveryRow(findings, "RookieMission", tables.RookieMission);
    RequireEveryRow(findings, "Vip", tables.Vip);
    RequireEveryRow(findings, "Chat", tables.Chat);
    RequireEveryRow(findings, "OutSide", tables.OutSide);

    findings.About("Special");
    // The count and the unbroken run from 0 together allow exactly the ids 0 to 17.
    findings.Require(tables.Special.Dictionary.Count() == 18 && CountsFrom(tables.Special.Dictionary, 0),
                     "needs the ids 0 to 17, one for each skill");
    findings.About("Equipment");
    for (const int id : {0, 7, findings.config.IdTutorialChest})
        findings.Require(tables.Equipment.Dictionary.Contains(id), "needs item {}", id);

    findings.About("GameConfig");
    const GameConfig& config = findings.config;
    // The single tutorial id is wrapped in a list of its own so that it passes through the same
    // loop as the real lists.
    for (const auto& ids :
         {config.RandomSeason, config.SpecialClosetpack, config.RandomSpecialHelper, {config.IdTutorialSpecial}})
    {
        findings.Require(!ids.empty(), "the lists of specials must not be empty");
        for (const int id : ids)
            findings.Require(tables.Special.Dictionary.Contains(id), "there is no special {}", id);
    }
}

void CheckSceneTables(Findings& findings)
{
    for (const auto& [type, vip] : findings.tables.Vip.Dictionary)
    {
        findings.About("Vip {}", type);
        findings.Require(vip.Destroy > 0, "Destroy must be above 0");
        // Find takes the zone and the level together, so a level that exists only in another zone
        // does not count.
        findings.Require(findings.tables.Zone.Find(vip.Zone, vip.Level), "starts in a level that does not exist");
        if (type == TypeVip::Miner)
            findings.Require(vip.Spawn == 0 && vip.Currency == CurrencyType::Diamond, "needs Spawn 0 and Diamond");
    }
    DB_Chat::ForEachEntity([&](const DB_Chat& row) {
        findings.About("Chat {}", row.Type);
        findings.RequireChances(row.Ratio, "Ratio");
    });
    for (const auto& [type, traffic] : findings.tables.OutSide.Dictionary)
    {
        findings.About("OutSide {}", type);
        findings.Require(traffic.Speed > 0, "Speed must be above 0");
    }
}

void CheckTuning(Findings& findings)
{
    const GameConfig& config = findings.config;
    findings.About("GameConfig");
    findings.Require(config.Between > 0, "Between must be above 0");
    // Taking the smaller of the two cooldowns tests both at once. It must be strictly above the y
    // of TimeShowChat: if y is 5, a cooldown of 5 fails.
    findings.Require(std::min(config.CDTChat, config.CDTChatSabelmont) > config.TimeShowChat.y,
                     "both chat cooldowns must outlast TimeShowChat");
    findings.Require(config.MaxMoveSpeedAthlete > config.MaxMoveSpeedSpecial,
                     "MaxMoveSpeedAthlete must be above MaxMoveSpeedSpecial");
    // The smallest of the four decides, so a single 0 among them is enough to fail.
    findings.Require(
        std::min({config.EquipmentGolden, config.SpecialGolden, config.RewardSeason, config.SpecialSeason}) >= 1,
        "the chests' guarantees must come every 1 or more openings");
}
} // namespace

std::vector<std::string> CheckTables()
{
    Findings findings;
    CheckRowsExist(findings);
    // The other rules read those rows.
    if (findings.lines.empty())
    {
        for (const auto check : {CheckTuning, CheckSceneTables, CheckLevelTables, CheckCardTables, CheckRewardTables})
            check(findings);
    }
    return findings.lines;
}

CONTENT_RULE(Tables)
{
    // This replaces the contents of problems, so anything added to it earlier in this rule would
    // be lost.
    problems = CheckTables();
}
