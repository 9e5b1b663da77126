/*
 * Holds the player's balances and place on the map, and repairs both after loading. A balance in
 * Currency is the real one, while Promised notes how much of it the counters do not show yet;
 * Shown subtracts the one from the other. Setting, spending or clearing a balance therefore
 * releases its promises first. The level currencies start at Ungranted, which Init replaces with
 * the starting money. NextLevel moves the position, and InitLevel later compares it with OldZone
 * and OldLevel to recognise a first visit.
 */
#include "playerdata/records/UserSave.h"

#include "core/app/DataliveManager.h"
#include "core/base/Utils.h"
#include "core/config/Constant.h"
#include "core/events/EventBus.h"
#include "database/DatabaseManager.h"
#include "platform/Log.h"
#include "playerdata/DatasaveManager.h"

#include <cmath>
#include <limits>

namespace
{
/// The player sees small amounts as whole numbers, so that is what they must be.
double Whole(double amount)
{
    // The cast to float drops the tiny errors of double arithmetic before rounding up:
    // 10.000000001 becomes 10 and not 11, while 2.3 becomes 3. From 1000 on the fraction stays.
    return amount < 1000 ? std::ceil(static_cast<float>(amount)) : amount;
}

double CapOf(CurrencyType type)
{
    // The piggy bank's cap comes from the live configuration, so it can differ from the top that
    // holds for the other currencies.
    return type == CurrencyType::Piggy ? DataManager::Live->GameConfig.MaxPiggyBank : Constant::Max;
}

const LevelEntity* FindLevel(int zone, int level)
{
    return DataManager::Base->Zone.Find(zone, level);
}

/// The last key below `end`, or nothing.
template <class Map>
std::optional<int> LastKey(const Map& map, int end)
{
    // Compares all keys instead of taking the last one, so the result does not depend on the order
    // of the map.
    std::optional<int> last;
    for (const int key : map.Keys())
        if (key < end && (!last || key > *last))
            last = key;
    return last;
}
} // namespace

UserSave::UserSave(std::string key) : DataSave(std::move(key))
{
    // Fix comes first to give each currency and key an entry; Clear then marks the two level
    // currencies as not yet granted.
    Fix();
    Clear();
}

void UserSave::Fix()
{
    for (const CurrencyType type : EnumValues<CurrencyType>())
        Currency.Add(type, 0);
    for (const KeyType type : EnumValues<KeyType>())
        Keys.Add(type, 0);
    // Nothing that play does leaves a balance below zero, or above the top that the counters show.
    for (auto& [type, amount] : Currency)
        if (amount != Ungranted || (type != CurrencyType::Coin && type != CurrencyType::Universe))
            amount = std::clamp(amount, 0.0, Constant::Max);
    for (auto& [type, amount] : Keys)
        amount = std::clamp(amount, 0.0, Constant::Max);
    // It counts uploads.
    CloudVersion = std::max(CloudVersion, 0);
    KeepTextsInBounds();
    KeepPointsKnown();
    KeepToTheMap();
}

bool UserSave::Fits(std::string_view text, std::size_t longest, std::string_view what)
{
    if (text.size() <= longest)
        return true;
    Log::Warning("{} of {} bytes is longer than the {} that the game keeps, and is left out", what, text.size(),
                 longest);
    return false;
}

void UserSave::KeepTextsInBounds()
{
    for (auto [id, what] : {std::pair{&uId, "uId"},
                            {&devicedId, "devicedId"},
                            {&googleId, "googleId"},
                            {&appleId, "appleId"},
                            {&facebookId, "facebookId"}})
        if (!Fits(*id, LongestId, fmt::format("{}.{}", key, what)))
            id->clear();
    if (!Fits(avatar, LongestAddress, key + ".avatar"))
        avatar.clear();
    if (!Fits(name, LongestName, key + ".name"))
    {
        // Not in the middle of a character.
        std::size_t end = LongestName;
        // In UTF-8 a byte of the form 10xxxxxx continues a character. If the byte at 64 continues
        // one that began at 63, the end moves back to 63 and that character goes as a whole.
        // Reading at the end is within bounds, since the name is longer than the limit here.
        while (end > 0 && (static_cast<unsigned char>(name[end]) & 0xC0) == 0x80)
            --end;
        name.resize(end);
    }
}

// Each item of the point shop is taken once, so the list names each at most once, and only items that a shop has.
void UserSave::KeepPointsKnown()
{
    // The list does not say which of the two shops an index belongs to, so the longer one sets the
    // limit. With 8 and 12 items, {3, 3, 15, 0} becomes {3, 0}.
    const std::size_t items = std::max(DataManager::Base->Noel.List.size(), DataManager::Base->Jerwelry.List.size());
    std::vector<int> known;
    for (const int item : Point)
        if (item >= 0 && static_cast<std::size_t>(item) < items && std::ranges::count(known, item) == 0)
            known.push_back(item);
    if (known.size() != Point.size())
        Log::Info("{}.Point names {} items, of which {} are known and new; the rest are left out", key, Point.size(),
                  known.size());
    Point = std::move(known);
}

// A level that the tables lack has no scene, and the game could not start; nor has a side map's level a scene of the
// campaign. The nearest level that exists is where the player is most likely to have been.
void UserSave::KeepToTheMap()
{
    const ZoneTable& zones = DataManager::Base->Zone;
    if (Zone < ZoneTable::SideMapStep && FindLevel(Zone, Level))
        return;
    // Zones from SideMapStep on are side maps, so the search for the last campaign zone stops
    // below it.
    const std::optional<int> lastZone = LastKey(zones.Dictionary, ZoneTable::SideMapStep);
    if (!lastZone)
        return;
    // If the last zone is 4, a saved zone 9 becomes 4, and the level is then limited to the last
    // one of that zone.
    Zone = std::clamp(Zone, 0, *lastZone);
    if (const ZoneEntity* zone = zones.Dictionary.Find(Zone))
        Level = std::clamp(Level, 0, LastKey(zone->Dictionary, std::numeric_limits<int>::max()).value_or(0));
    // Clamping can still land in a gap between the keys of the tables; the very first level is the
    // way out.
    if (!FindLevel(Zone, Level))
        Zone = Level = 0;
}

void UserSave::Init(float capital)
{
    const CurrencyType type = Utils::LevelCurrency();
    // Zero is a real balance and differs from Ungranted, so a player who has spent everything is
    // not granted the money again.
    if (Currency[type] != Ungranted)
        return;
    SetCurrency(type, static_cast<float>(DataManager::Base->Zone.Level()->Base) * capital);
    Save();
}

void UserSave::Clear()
{
    SettlePromises();
    Currency[CurrencyType::Coin] = Ungranted;
    ClearUniverse();
}

void UserSave::SetCurrency(CurrencyType type, double value)
{
    // A promise left over from the old balance would otherwise be subtracted from the new one in
    // Shown.
    Release(type);
    Currency[type] = std::max(0.0, Whole(value));
    PostEvent(EventID::ChangeCurrency, type);
}

void UserSave::IncreaseCurrency(CurrencyType type, double value)
{
    Currency[type] = std::min(Currency[type] + value, CapOf(type));
    PostEvent(EventID::ChangeCurrency, type);
}

void UserSave::DecreaseCurrency(CurrencyType type, double value)
{
    // Rounded like the price on display, so a price of 2.3 takes 3. The missions below count this
    // rounded amount too.
    const double spent = Whole(value);
    Release(type);
    Currency[type] = std::max(0.0, Currency[type] - spent);
    if (type == CurrencyType::Ticket)
        DataManager::Save->AchievementLotto()->Tracking(LottoMissionType::Ticket, spent);
    else if (type == CurrencyType::Diamond)
        DataManager::Save->Rookie()->Tracking(RookieMissionType::Diamond, spent);
    PostEvent(EventID::ChangeCurrency, type);
}

void UserSave::IncreaseKey(KeyType type, double value)
{
    Keys[type] += value;
    PostEvent(EventID::ChangeKey, type);
}

void UserSave::DecreaseKey(KeyType type, double value)
{
    Keys[type] = std::max(0.0, Keys[type] - value);
    PostEvent(EventID::ChangeKey, type);
}

std::shared_ptr<CurrencyData> UserSave::Promise(const CurrencyData& amount)
{
    // Held back before the counters hear of the credit, so that they go on showing the old balance.
    const double before = Currency[amount.Type];
    // Only what fits under the cap is held back. With a balance of 95, a cap of 100 and an amount
    // of 20, the promise holds 5, and the counters stay at 95 after the credit.
    const double credited = std::max(0.0, std::min(before + amount.Value, CapOf(amount.Type)) - before);
    // The caller and Promised share one object: what Deliver takes off its value is at once
    // missing from the sum in Shown.
    auto promise = Promised.emplace_back(std::make_shared<CurrencyData>(amount.Type, credited));
    IncreaseCurrency(amount);
    Save();
    return promise;
}

// Callers count `shares` down to 1. A promise of 10 in three shares shows 3, then 3 of the
// remaining 7, then the last 4. The balance itself does not change, as Promise has already
// credited it.
void UserSave::Deliver(const std::shared_ptr<CurrencyData>& promise, int shares)
{
    if (!IsPromised(promise))
        return;
    // Whole shares: tenths would not add up to exactly the amount.
    promise->Value -= shares == 1 ? promise->Value : std::floor(promise->Value / shares);
    if (shares == 1)
        std::erase(Promised, promise);
    PostEvent(EventID::ChangeCurrency, promise->Type);
}

void UserSave::SettlePromises()
{
    // Release removes all promises of the first one's currency, so the list shrinks on each pass
    // and each currency posts one event.
    while (!Promised.empty())
        Release(Promised.front()->Type);
}

void UserSave::Release(CurrencyType type)
{
    if (std::erase_if(Promised, [type](const auto& promise) { return promise->Type == type; }) > 0)
        PostEvent(EventID::ChangeCurrency, type);
}

double UserSave::Shown(CurrencyType type) const
{
    double held = 0;
    for (const auto& promise : Promised)
        if (promise->Type == type)
            held += promise->Value;
    // Limited to zero only while something is held back; otherwise the balance passes through as
    // it is, including Ungranted.
    return held > 0 ? std::max(0.0, Currency.Get(type) - held) : Currency.Get(type);
}

bool UserSave::IsNextLevel() const
{
    return FindLevel(Zone, Level + 1) != nullptr;
}

bool UserSave::IsNextZone() const
{
    return DataManager::Base->Zone.Dictionary.Contains(Zone + 1);
}

bool UserSave::NextLevel()
{
    // The level after this one comes first, and only at the end of a zone the first level of the
    // next: from the last level of zone 2 to level 0 of zone 3.
    const bool sameZone = IsNextLevel();
    const LevelEntity* next = sameZone ? FindLevel(Zone, Level + 1) : FindLevel(Zone + 1, 0);
    if (!next || !next->Open)
        return false;

    // The missions read what was completed from this record, so they are told before it moves on.
    RookieSave* rookie = DataManager::Save->Rookie();
    rookie->Tracking(RookieMissionType::CompleteLevelInZone, 1);
    Level = sameZone ? Level + 1 : 0;
    if (!sameZone)
    {
        rookie->Tracking(RookieMissionType::CompleteZone, 1);
        ++Zone;
    }
    return true;
}

bool UserSave::IsFirstVisit() const
{
    // On a side map the zone is not compared; whether the map's own record was initialised decides
    // instead. InitLevel applies the same test, so the two must change together.
    const bool onSideMap = DatasaveManager::IsOnSideMap();
    return OldLevel != Level || (!onSideMap && OldZone != Zone) ||
           (onSideMap && !DataManager::Save->Universe()->IsInit);
}

bool UserSave::InitLevel()
{
    const bool onSideMap = DatasaveManager::IsOnSideMap();
    UniverseSave* sideMap = DataManager::Save->Universe();
    const bool isNewLevel = OldLevel != Level || (!onSideMap && OldZone != Zone);
    const bool isNewSideMap = onSideMap && !sideMap->IsInit;
    if (isNewLevel)
    {
        OldZone = Zone;
        OldLevel = Level;
        Save();
    }
    else if (isNewSideMap)
    {
        sideMap->Initialize();
        sideMap->Save();
    }
    FirtsMap = isNewLevel || isNewSideMap;
    return FirtsMap;
}

void UserSave::ClearPoint()
{
    // Settles the promises of all currencies, not just of points, so that none is left to be
    // subtracted from the emptied balance.
    SettlePromises();
    Point.clear();
    Currency[CurrencyType::Point] = 0;
}

void UserSave::ClearLotto()
{
    SettlePromises();
    Currency[CurrencyType::Ticket] = 0;
}

void UserSave::ClearUniverse()
{
    SettlePromises();
    Currency[CurrencyType::Universe] = Ungranted;
}

void UserSave::SetRank(int place)
{
    rank = place;
    Save();
}

void UserSave::ResetRank()
{
    // Set before SetRank, whose write then covers both fields.
    complete = 0;
    SetRank(-1);
}

void UserSave::SetComplete(float percent)
{
    if (percent != 0)
        complete = percent;
    Save();
}
