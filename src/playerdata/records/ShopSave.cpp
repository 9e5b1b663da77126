/*
 * Keeps a record for each package, offer and boost, starts package countdowns and rotates the
 * special card in the closet pack. `Fix` fills in missing records and applies the current card;
 * `NextDay` renews the daily packs and moves the card on.
 */
#include "playerdata/records/ShopSave.h"

#include "core/app/DataliveManager.h"
#include "database/DatabaseManager.h"
#include "playerdata/DatasaveManager.h"

bool PackageSave::SetLastTime(std::int64_t seconds)
{
    // The exchange marks the package open even without a countdown, which -1 stands for. Later
    // calls return false and leave a started countdown alone.
    if (std::exchange(Open, true) || seconds == -1)
        return false;
    LastTime = Clock::Trusted().AddSeconds(static_cast<double>(seconds));
    return true;
}

void ShopSave::Fix()
{
    // The records must exist before the loop below looks them up with `At`.
    for (const PackageType type : EnumValues<PackageType>())
        Packages.Add(type, std::make_shared<PackageSave>());
    for (const OfferType type : EnumValues<OfferType>())
        Offers.Add(type, std::make_shared<OfferSave>());
    for (int row = 0; row < std::ssize(DataManager::Base->Boost.List); ++row)
        Boosts.Add(row, std::make_shared<BoostSave>());

    // The offer is sold once and then leaves the shop. Each count would multiply the profit again at every start.
    CountAllProfit = std::clamp(CountAllProfit, 0, 1);

    bool startedCountdown = false;
    // `|=` does not short-circuit, so every package gets its call.
    for (const auto& [type, row] : DataManager::Base->Package.Dictionary)
        startedCountdown |= Packages.At(type)->SetLastTime(row.CountDown);
    UpdateCloset();
    if (startedCountdown)
        Save();
}

void ShopSave::NextDay()
{
    Packages.At(PackageType::Daily)->Clear();
    Packages.At(PackageType::ClosetPack)->Clear();
    if (DataManager::Save->General()->Reward)
        return;
    ++ClosetIndex;
    UpdateCloset();
}

void ShopSave::UpdateCloset()
{
    if (DataManager::Save->General()->Reward)
        return;
    const std::vector<int>& specials = DataManager::Live->GameConfig.SpecialClosetpack;
    // Covers both the step past the end and a list that became shorter: index 3 of three specials
    // returns to 0.
    if (ClosetIndex < 0 || ClosetIndex >= std::ssize(specials))
        ClosetIndex = 0;
    if (specials.empty())
        return;
    for (const auto& reward : DataManager::Base->Package.Dictionary.At(PackageType::ClosetPack).Rewards)
    {
        if (auto* cards = reward.As<SpecialRwData>())
        {
            // Changes the loaded table, not the save, so the choice has to be applied again in
            // each run. Only the first card reward is set.
            cards->Id = specials[ClosetIndex];
            return;
        }
    }
}

void ShopSave::ClearUniverse()
{
    using enum OfferType;
    for (const OfferType type : {SmallBoxMoon, BigBoxMoon, SmallBoxFarm, BigBoxFarm})
        Offers.At(type)->Clear();
}
