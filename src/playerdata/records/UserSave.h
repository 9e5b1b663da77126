#pragma once

#include "core/loot/Payloads.h"
#include "playerdata/records/DataSave.h"

/// The player's balances, position in the game and identity.
struct UserSave final : DataSave<UserSave>
{
    /// The balance of a level currency before the level has granted its starting money.
    static constexpr double Ungranted = -1;

    /// The longest id, name and picture address that the game keeps. Anything longer comes from a broken server,
    /// sign-in or file, and would be carried in every write and request.
    static constexpr std::size_t LongestId = 256;
    static constexpr std::size_t LongestName = 64;
    static constexpr std::size_t LongestAddress = 2048;

    explicit UserSave(std::string key);
    void Fix() override;
    /// Whether a text from outside fits in `longest` bytes; the log hears of one that does not.
    static bool Fits(std::string_view text, std::size_t longest, std::string_view what);
    /// An id or an address is of no use cut short, so one that does not fit is dropped; a name is cut.
    void KeepTextsInBounds();

    bool Logged() const { return !googleId.empty() || !appleId.empty() || !facebookId.empty(); }

    /// Grants the level's starting money, once, and writes.
    void Init(float capital);
    /// Lets the next level grant its starting money.
    void Clear();

    /// Each posts `ChangeCurrency` or `ChangeKey`. Setting and spending round an amount below 1000 up.
    void SetCurrency(CurrencyType type, double value);
    void IncreaseCurrency(CurrencyType type, double value);
    /// Never refuses: spending too much empties the balance.
    void DecreaseCurrency(CurrencyType type, double value);
    void IncreaseKey(KeyType type, double value);
    void DecreaseKey(KeyType type, double value);

    void SetCurrency(const CurrencyData& amount) { SetCurrency(amount.Type, amount.Value); }
    void IncreaseCurrency(const CurrencyData& amount) { IncreaseCurrency(amount.Type, amount.Value); }
    void DecreaseCurrency(const CurrencyData& amount) { DecreaseCurrency(amount.Type, amount.Value); }
    void IncreaseKey(const KeyData& amount) { IncreaseKey(amount.Type, amount.Value); }
    void DecreaseKey(const KeyData& amount) { DecreaseKey(amount.Type, amount.Value); }

    /// Credits the amount and writes at once, so that no crash can lose it, but keeps it from the counters until it
    /// has been shown arriving bit by bit. What is still held back is let through before a scene switch, a pause or
    /// the clearing of a balance, and when that balance is spent or set; a restored record drops it.
    std::shared_ptr<CurrencyData> Promise(const CurrencyData& amount);
    /// Shows one of the `shares` that are left on the counters. Nothing, once it was settled or dropped.
    void Deliver(const std::shared_ptr<CurrencyData>& promise, int shares);
    bool IsPromised(const std::shared_ptr<CurrencyData>& promise) const
    {
        return std::ranges::count(Promised, promise) > 0;
    }
    void SettlePromises();
    /// The balance that the counters show: what is held back by promises is not in it.
    double Shown(CurrencyType type) const;

    bool IsNextLevel() const;
    bool IsNextZone() const;
    /// False, and nothing changes, when what follows is missing or not open.
    bool NextLevel();
    /// Whether the level or side map in play is entered for the first time.
    bool IsFirstVisit() const;
    /// Whether the level in play is entered for the first time. Writes the visit down, so it comes only after what
    /// the first visit sets up has been written: a start cut short in between then counts as a first visit again.
    bool InitLevel();

    void RewardPoint(int index) { Point.push_back(index); }
    void ClearPoint();
    void ClearLotto();
    void ClearUniverse();

    /// These three write.
    void SetRank(int place);
    void ResetRank();
    /// 0 keeps the previous value.
    void SetComplete(float percent);

    OrderedMap<CurrencyType, double> Currency;
    OrderedMap<KeyType, double> Keys;
    int Zone = 0;
    int Level = 0;
    int OldZone = 0;
    int OldLevel = -1;
    NullableString uId;
    NullableString devicedId;
    NullableString googleId;
    NullableString appleId;
    NullableString facebookId;
    /// Until an account lends its name; the leaderboard calls a player without one "you" in their own language.
    std::string name = "You";
    std::string avatar;
    int CloudVersion = 0;
    /// The place in the side map's race, counted from 0; -1 for none.
    int rank = -1;
    /// The side map's completion in percent; -1 before the first count.
    float complete = -1;
    /// The items already taken from the running point shop.
    std::vector<int> Point;
    /// The last answer of `InitLevel`.
    bool FirtsMap = false;
    /// What each promise still holds back from the counters. It is not written.
    std::vector<std::shared_ptr<CurrencyData>> Promised;

    JSON_MEMBERS(key, Currency, Keys, Zone, Level, OldZone, OldLevel, uId, devicedId, googleId, appleId, facebookId,
                 name, avatar, CloudVersion, rank, complete, Point, FirtsMap);

private:
    /// Lets through what promises hold back of that currency.
    void Release(CurrencyType type);
    void KeepPointsKnown();
    void KeepToTheMap();
};
