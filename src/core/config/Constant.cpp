/*
 * Pure data that the rest of the program looks up, mostly by enum value. Several tables cover only
 * some of their enum's values, so a lookup has to allow for a missing key. The tables are built
 * during static initialisation, so static objects in other source files cannot count on them while
 * they are being constructed.
 */
#include "core/config/Constant.h"

namespace Constant
{
using Vorn::Remote::EventType;

const OrderedMap<HandType, std::string> HandType2Anim{{HandType::Click, "Click"}, {HandType::Move, "idle"}};

// Golden and Season chests share a skin, so the skin name does not tell the two apart.
const OrderedMap<ChestType, std::string> ChestType2Skin{{ChestType::Wooden, "Brow"},
                                                        {ChestType::Silver, "Blue"},
                                                        {ChestType::Golden, "Violet"},
                                                        {ChestType::Season, "Violet"}};

const std::set<Stat> RateStat{Stat::CompleteFood, Stat::PerfectFood, Stat::SpawnHighLevel, Stat::TipChance};
// No stat is in both this set and RateStat. A chance starts at 0, and a product that starts at 0
// would stay there whatever the bonuses.
const std::set<Stat> MulStat{Stat::FoodProfit, Stat::TipValue, Stat::SpeedUp};

const OrderedMap<Rarity, std::string> Rarity2Atk{
    {Rarity::Common, "1"}, {Rarity::Magic, "1"}, {Rarity::Rare, "1"}, {Rarity::Epic, "2"}, {Rarity::Legendary, "3"}};

// Common and Magic share a colour, as do Epic and Legendary, so five rarities show three looks.
// Rarity2Color2 groups them the same way.
const OrderedMap<Rarity, Color> Rarity2Color{
    {Rarity::Common, {0.76f, 0.894f, 0.996f}}, {Rarity::Magic, {0.76f, 0.894f, 0.996f}},
    {Rarity::Rare, {0.91f, 0.78f, 1}},         {Rarity::Epic, {1, 0.804f, 0.6745f}},
    {Rarity::Legendary, {1, 0.804f, 0.6745f}},
};

const OrderedMap<Rarity, Color> Rarity2Color2{
    {Rarity::Common, {0.2235f, 0.5568f, 0.8156f}},    {Rarity::Magic, {0.2235f, 0.5568f, 0.8156f}},
    {Rarity::Rare, {0.5411f, 0.3372f, 0.7843f}},      {Rarity::Epic, {0.7294f, 0.2862f, 0.0588f}},
    {Rarity::Legendary, {0.7294f, 0.2862f, 0.0588f}},
};

// An event here has either a point currency or a universe, not both. Lotto has neither and appears
// only in Event2Vip.
const OrderedMap<EventType, Point> Event2Point{{EventType::Noel, Point::Noel}, {EventType::Jerwelry, Point::Jerwelry}};
const OrderedMap<EventType, Universe> Event2Universe{{EventType::Moon, Universe::Moon},
                                                     {EventType::Farm, Universe::Farm}};
const OrderedMap<EventType, TypeVip> Event2Vip{
    {EventType::Noel, TypeVip::Santa}, {EventType::Jerwelry, TypeVip::Jewelry}, {EventType::Lotto, TypeVip::LottoVip}};
// Can be chained after Event2Universe: the Farm event leads to Universe::Farm and from there to
// SmallBoxFarm.
const OrderedMap<Universe, OfferType> Universe2Offer{{Universe::Moon, OfferType::SmallBoxMoon},
                                                     {Universe::Farm, OfferType::SmallBoxFarm}};

// The key is the dependent dish and the value its host: 2009 is made at the spots of 2006.
const OrderedMap<int, int> Dependent{{2009, 2006}, {2010, 2007}, {2011, 2008}};
const std::set<int> SkillUniverse{14, 16, 17};
// Zones 0 and 3 share track 0, zones 1 and 2 share track 1.
const OrderedMap<int, int> Music{{0, 0}, {1, 1}, {2, 1}, {3, 0}};
// These match the names that Utils::GetCurrency gives for level currencies. The transparent
// comparison allows a lookup by literal or string view without building a std::string.
const std::set<std::string, std::less<>> ConditionUniverse{"Coin", "Farm", "Moon"};
const std::set<int> TutorialNotHidePopup{15, 16, 1001};
} // namespace Constant
