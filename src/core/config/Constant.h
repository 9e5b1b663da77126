#pragma once

#include "core/tutorial/TutorialTypes.h"
#include "core/types/FloorTypes.h"
#include "core/types/GameMode.h"
#include "core/types/LiveEventTypes.h"
#include "core/types/RewardTypes.h"
#include "core/types/ShopTypes.h"
#include "core/types/Stat.h"
#include "engine/base/Color.h"
#include "platform/OrderedMap.h"

#include <set>

/// Fixed lookup tables that several parts of the game share.
namespace Constant
{
/// The cap of every balance.
inline constexpr double Max = 9e307;

extern const OrderedMap<HandType, std::string> HandType2Anim;
extern const OrderedMap<ChestType, std::string> ChestType2Skin;
/// The chances: they start at 0, every other stat at 1.
extern const std::set<Stat> RateStat;
/// The stats whose bonuses multiply; the others add up.
extern const std::set<Stat> MulStat;
/// The suffix of a chest's burst animation.
extern const OrderedMap<Rarity, std::string> Rarity2Atk;
/// For frames and plates.
extern const OrderedMap<Rarity, Color> Rarity2Color;
/// For texts.
extern const OrderedMap<Rarity, Color> Rarity2Color2;
extern const OrderedMap<Vorn::Remote::EventType, Point> Event2Point;
extern const OrderedMap<Vorn::Remote::EventType, Universe> Event2Universe;
extern const OrderedMap<Universe, OfferType> Universe2Offer;
/// Dishes made at the cooking spots of another dish, and that dish.
extern const OrderedMap<int, int> Dependent;
/// The specials whose skill icon shows the level's currency.
extern const std::set<int> SkillUniverse;
/// The track of each zone.
extern const OrderedMap<int, int> Music;
extern const OrderedMap<Vorn::Remote::EventType, TypeVip> Event2Vip;
/// The icon names of the level currencies.
extern const std::set<std::string, std::less<>> ConditionUniverse;
/// The tutorials that leave open popups alone when they start.
extern const std::set<int> TutorialNotHidePopup;
} // namespace Constant
