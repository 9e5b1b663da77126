/*
 * Declares one plain struct per design table, with a member for each column. `TABLE_COLUMNS` takes
 * the table's name and then the columns, and the `TableRow` base lets loaders walk the rows with
 * `ForEachEntity`. Enum names and cells with several fields stay text here; the loaders convert
 * them, so a misspelt type shows up there and not in the row. Renaming a member also means
 * changing the column list and the loader that reads it.
 */
#pragma once

#include "platform/Table.h"

// The design tables as their files hold them; docs/tables.md says what the columns mean. Only the languages and the
// random names are read from here: the game reads the rest through `DatabaseManager`.

struct DB_General : TableRow<DB_General>
{
    std::string Name, Value;
    TABLE_COLUMNS(General, Name, Value);
};

struct DB_Language : TableRow<DB_Language>
{
    std::string Language;
    // The first name is the table, the second its column.
    TABLE_COLUMNS(Language, Language);
};

struct DB_Zone : TableRow<DB_Zone>
{
    int Zone, Level, Id, Base, Merge, Chest, CountChat;
    double Unlock, Upgrade, Price, Renovate, Offline, IncreOffline, BaseOffline;
    float Time, RateUpgrade, RatePrice, PositionY, Tip, CustomerSpeed, WorkerSpeed, Special, ScaleCamera;
    std::vector<int> Milestone;
    std::vector<std::string> Reward, OutSide;
    std::vector<float> Buy;
    bool Open;
    // Members are grouped by type but this list is not, so match the two by name, not by position.
    TABLE_COLUMNS(Zone, Zone, Level, Id, Unlock, Upgrade, Time, Price, RateUpgrade, RatePrice, Milestone, Reward, Base,
                  Merge, Renovate, Chest, Buy, PositionY, Tip, CustomerSpeed, WorkerSpeed, Offline, IncreOffline,
                  BaseOffline, CountChat, OutSide, Special, ScaleCamera, Open);
};

struct DB_Order : TableRow<DB_Order>
{
    int Zone, Level, Amount, Max;
    TABLE_COLUMNS(Order, Zone, Level, Amount, Max);
};

struct DB_MaxOrder : TableRow<DB_MaxOrder>
{
    int Zone, Level, Amount, Type;
    std::vector<int> Max;
    TABLE_COLUMNS(MaxOrder, Zone, Level, Amount, Type, Max);
};

struct DB_Upgrade : TableRow<DB_Upgrade>
{
    int Zone, Level, Value;
    std::string Type, Desc;
    double Price, Piggy;
    TABLE_COLUMNS(Upgrade, Zone, Level, Type, Desc, Value, Price, Piggy);
};

struct DB_TitleUpgrade : TableRow<DB_TitleUpgrade>
{
    std::string Type, Desc;
    int Max;
    TABLE_COLUMNS(TitleUpgrade, Type, Desc, Max);
};

struct DB_Chest : TableRow<DB_Chest>
{
    // `Type` is the enum name that keys the table; `Own` is unpacked by `OwnData::Parse`.
    std::string Type, Own;
    std::vector<float> Equipment, Special;
    int Amount;
    TABLE_COLUMNS(Chest, Type, Equipment, Special, Amount, Own);
};

struct DB_Equipment : TableRow<DB_Equipment>
{
    int Id;
    std::string Stat, Rarity;
    // One number per level, so its position in the cell matters.
    std::vector<float> Config;
    TABLE_COLUMNS(Equipment, Id, Stat, Config, Rarity);
};

struct DB_Vip : TableRow<DB_Vip>
{
    std::string Type, Currency;
    std::int64_t Spawn, Destroy;
    int Zone, Level;
    TABLE_COLUMNS(Vip, Type, Spawn, Destroy, Currency, Zone, Level);
};

struct DB_Chat : TableRow<DB_Chat>
{
    std::string Type;
    // The chance of each line by itself; `ChatTable` adds them up.
    std::vector<float> Ratio;
    TABLE_COLUMNS(Chat, Type, Ratio);
};

struct DB_Special : TableRow<DB_Special>
{
    int Id;
    // `WorkingSpeed` feeds both the cooking and the order speed of the character.
    float MoveSpeed, WorkingSpeed, ExitTimeSkill, CooldownSkill;
    std::string Rarity;
    bool Owen;
    TABLE_COLUMNS(Special, Id, MoveSpeed, WorkingSpeed, Rarity, Owen, ExitTimeSkill, CooldownSkill);
};

struct DB_Rarity : TableRow<DB_Rarity>
{
    std::string Rarity;
    int DiamondEquipment, MaxEquipment, DiamondSpecial;
    // The length of this list sets the top level: with 10 prices the last index, and so the top
    // level, is 9.
    std::vector<double> PriceEquipment;
    std::vector<int> CardEquipment, CardSpecial;
    TABLE_COLUMNS(Rarity, Rarity, DiamondEquipment, MaxEquipment, PriceEquipment, CardEquipment, DiamondSpecial,
                  CardSpecial);
};

struct DB_OutSide : TableRow<DB_OutSide>
{
    std::string Type;
    float Speed;
    TABLE_COLUMNS(OutSide, Type, Speed);
};

struct DB_Package : TableRow<DB_Package>
{
    std::string Type, Product;
    int Sale, Limit;
    std::vector<std::string> Reward;
    std::int64_t CountDown;
    TABLE_COLUMNS(Package, Type, Sale, Limit, Reward, Product, CountDown);
};

struct DB_Gem : TableRow<DB_Gem>
{
    int Quantity;
    std::string Product;
    TABLE_COLUMNS(Gem, Quantity, Product);
};

struct DB_Offer : TableRow<DB_Offer>
{
    std::string Type, Product;
    int Sale, Limit;
    std::vector<std::string> Reward;
    TABLE_COLUMNS(Offer, Type, Sale, Limit, Reward, Product);
};

struct DB_Boost : TableRow<DB_Boost>
{
    int Value, Time;
    double Price;
    TABLE_COLUMNS(Boost, Value, Time, Price);
};

// Needs the same column names as `DB_Jerwelry`, since one builder reads both.
struct DB_Noel : TableRow<DB_Noel>
{
    std::string Reward;
    double Price;
    TABLE_COLUMNS(Noel, Reward, Price);
};

struct DB_SpinLotto : TableRow<DB_SpinLotto>
{
    std::string Reward;
    float Rate;
    TABLE_COLUMNS(SpinLotto, Reward, Rate);
};

struct DB_AchievementLotto : TableRow<DB_AchievementLotto>
{
    std::string Type;
    // Kept as text because the cells of the `Online` mission hold a day and a minute, the others a
    // single number.
    std::vector<std::string> Milestone;
    std::vector<int> Ticket;
    TABLE_COLUMNS(AchievementLotto, Type, Milestone, Ticket);
};

struct DB_Star : TableRow<DB_Star>
{
    // The character the star belongs to, not a key of its own: three rows with the same id give
    // that character three stars.
    int Id;
    std::string Skill;
    bool Active;
    TABLE_COLUMNS(Star, Id, Skill, Active);
};

struct DB_RookieMission : TableRow<DB_RookieMission>
{
    std::string Type;
    // Some missions pack two numbers: 3 and 25 are stored as 3 * 10000 + 25 = 30025. The second
    // must stay below 10000 to be told apart from the first.
    std::vector<std::int64_t> Target;
    std::vector<int> Point, Diamond;
    TABLE_COLUMNS(RookieMission, Type, Target, Point, Diamond);
};

struct DB_RookieReward : TableRow<DB_RookieReward>
{
    int Point;
    std::vector<std::string> Rewards;
    TABLE_COLUMNS(RookieReward, Point, Rewards);
};

struct DB_DailyLotto : TableRow<DB_DailyLotto>
{
    // Must be unique, as it keys the table.
    int Day;
    std::vector<std::string> Rewards;
    TABLE_COLUMNS(DailyLotto, Day, Rewards);
};

struct DB_Helper : TableRow<DB_Helper>
{
    // Separate chances, turned into running sums by `HelperTable`.
    std::vector<float> Star;
    TABLE_COLUMNS(Helper, Star);
};

struct DB_MerchantLotto : TableRow<DB_MerchantLotto>
{
    std::vector<std::string> Reward;
    std::string Product;
    int Limit;
    TABLE_COLUMNS(MerchantLotto, Reward, Product, Limit);
};

// Counted once at start, so that an unreadable row shows up then.
struct DB_RandomName : TableRow<DB_RandomName>
{
    std::string Name;
    TABLE_COLUMNS(RandomName, Name);
};

struct DB_Farm : TableRow<DB_Farm>
{
    int Id;
    // `Complete` holds a condition such as "Upgrade;Egg;10"; the other two hold one reward each.
    std::string Complete, Normal, Premium;
    TABLE_COLUMNS(Farm, Id, Complete, Normal, Premium);
};

struct DB_Jerwelry : TableRow<DB_Jerwelry>
{
    std::string Reward;
    double Price;
    TABLE_COLUMNS(Jerwelry, Reward, Price);
};

struct DB_LeaderBoardReward : TableRow<DB_LeaderBoardReward>
{
    // No column gives the place: the order of the rows does. Rows 1 to 3 are the first three
    // places and row 4 is for everyone else.
    std::vector<std::string> Rewards;
    TABLE_COLUMNS(LeaderBoardReward, Rewards);
};

// Read by the same `UniverseTable::Load` as `DB_Farm`, so a column renamed in one must be renamed
// in the other.
struct DB_Moon : TableRow<DB_Moon>
{
    int Id;
    std::string Complete, Normal, Premium;
    TABLE_COLUMNS(Moon, Id, Complete, Normal, Premium);
};
