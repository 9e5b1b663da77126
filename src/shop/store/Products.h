#pragma once

#include "core/types/ShopTypes.h"

#include <string>
#include <string_view>

struct OfferEntity;

/// What everything on the price list (tables/Price.csv) has in common: packs, boxes, diamonds and passes.
namespace Products
{
/// The entries that no other table names.
inline constexpr std::string_view AllProfit = "all_profit";
inline constexpr std::string_view BattlePass = "battle_pass";

/// The price as a button shows it. A product that is not listed is logged as an error.
std::string Label(std::string_view product);
/// The struck-out price, from before a discount of `sale` percent.
std::string LabelBefore(std::string_view product, int sale);
/// "-40%".
std::string SaleLabel(int sale);
/// Whether one more may be bought. If not, a toast says so.
bool CheckLimit(int count, int limit);
/// Counts and saves one purchase of an offer, whose rewards the caller grants. Null, with a toast, at its limit.
const OfferEntity* BuyOffer(OfferType type);
/// Ends every grant: banners and interstitials go off for good, and the save is uploaded.
void Granted();
} // namespace Products
