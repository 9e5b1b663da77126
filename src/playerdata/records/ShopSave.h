#pragma once

#include "core/types/ShopTypes.h"
#include "platform/Clock.h"
#include "playerdata/records/DataSave.h"

/// A package's purchases and countdown.
struct PackageSave
{
    /// Starts the countdown the first time only, and tells whether it did. -1 stands for no countdown.
    bool SetLastTime(std::int64_t seconds);
    void Buy() { ++Count; }
    void Clear() { Count = 0; }

    bool Open = false;
    int Count = 0;
    /// When the offer ends, on the trusted clock that counts it down.
    DateTime LastTime = Clock::Trusted();

    JSON_MEMBERS(Open, Count, LastTime);
};

/// An offer's purchases.
struct OfferSave
{
    void Buy() { ++Count; }
    void Clear() { Count = 0; }

    int Count = 0;

    JSON_MEMBERS(Count);
};

/// When a profit boost ends.
struct BoostSave
{
    /// A running boost starts over.
    void Buy(double seconds) { LastTime = Clock::Trusted().AddSeconds(seconds); }

    /// A boost never bought has just ended: one stamped by a device clock set ahead would run for free.
    DateTime LastTime = Clock::Trusted();

    JSON_MEMBERS(LastTime);
};

/// What the player has bought in the shop.
struct ShopSave final : DataSave<ShopSave>
{
    using DataSave::DataSave;
    /// Also starts the countdowns of new packages, and writes if it did.
    void Fix() override;

    void NextDay();
    /// Puts the special of the day into the closet pack's table row, once all ads are removed.
    void UpdateCloset();
    void ClearUniverse();
    void ClearLotto() { Packages.At(PackageType::Lotto)->Clear(); }
    void BuyAllProFit() { ++CountAllProfit; }

    OrderedMap<PackageType, std::shared_ptr<PackageSave>> Packages;
    OrderedMap<OfferType, std::shared_ptr<OfferSave>> Offers;
    /// By row of the boost table.
    OrderedMap<int, std::shared_ptr<BoostSave>> Boosts;
    int CountAllProfit = 0;
    int ClosetIndex = 0;

    JSON_MEMBERS(key, Packages, Offers, Boosts, CountAllProfit, ClosetIndex);
};
