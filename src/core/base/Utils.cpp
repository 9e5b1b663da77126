/*
 * Stateless helpers that name currencies, condense reward lists, pick positions and pass requests
 * on to the camera and the desktop. The currency answers depend on whether a side map is in play,
 * and names also on the save. Extract hands its result to Merge, so equal draws come out added up.
 */
#include "core/base/Utils.h"

#include "core/loot/LootData.h"
#include "database/DatabaseManager.h"
#include "engine/draw/Camera.h"
#include "engine/navigation/NavMesh.h"
#include "engine/physics/Collider.h"
#include "platform/Desktop.h"
#include "platform/Random.h"
#include "playerdata/DatasaveManager.h"

using Vorn::Loot::LootData;

namespace Utils
{
std::string GetCurrency(CurrencyType type)
{
    // Both level currencies get the same answer: on a side map even Coin yields the name of the
    // universe, and elsewhere even Universe yields "Coin".
    if (IsLevelCurrency(type))
        return DatasaveManager::IsOnSideMap() ? EnumName(DataManager::Save->RemoteConfig()->Universe) : "Coin";
    if (type == CurrencyType::Point)
        return EnumName(DataManager::Save->RemoteConfig()->Point);
    return EnumName(type);
}

CurrencyType LevelCurrency()
{
    return DatasaveManager::IsOnSideMap() ? CurrencyType::Universe : CurrencyType::Coin;
}

bool IsLevelCurrency(CurrencyType type)
{
    return type == CurrencyType::Coin || type == CurrencyType::Universe;
}

LootList Merge(const LootList& data)
{
    LootList merged;
    for (const LootData& entry : data)
    {
        const auto same = std::ranges::find_if(merged, [&](const LootData& kept) { return kept.Same(entry); });
        // The first of a kind is cloned because later ones are added into its Data, which must not
        // change the caller's list. Two of A, one of B and three of A become five of A and one of
        // B.
        if (same == merged.end())
            merged.push_back(entry.Clone());
        else
            same->Data->Add(*entry.Data);
    }
    return merged;
}

LootList Extract(const LootList& data)
{
    LootList drawn;
    for (const LootData& entry : data)
    {
        const auto* equipment = entry.As<EquipmentData>();
        if (!equipment || !equipment->IsRandom())
        {
            drawn.push_back(entry);
            continue;
        }
        const Rarity rarity = equipment->Rarity;
        // A Value of 3 makes three separate draws of one rarity, so the pieces may differ. A Value
        // of 0 adds nothing.
        for (int i = 0; i < equipment->Value; ++i)
            drawn.emplace_back(EquipmentData(DataManager::Base->Equipment.GetRandom(rarity), 1, rarity));
    }
    return Merge(drawn);
}

Vec2 GetRandomPosition(Vec2 start, float radius, const Collider* area)
{
    constexpr float step = 0.5f;
    const int first = Random::Range(0, 360);
    const NavMesh& mesh = NavMesh::Current();
    Vec2 point = start;
    // Tries rings from the outside in, one degree at a time from a random start: a radius of 1.2
    // gives rings at 1.2, 0.7 and 0.2. Later rings start a degree further on, since `first` and
    // `first + 360` are the same direction. With a radius of 0 or less there is no search and
    // `area` is not read.
    for (int from = first; radius > 0; radius -= step, from = first + 1)
        for (int degrees = from; degrees <= first + 360; ++degrees)
        {
            const float angle = static_cast<float>(degrees) * radiansPerDegree;
            point = start + Vec2{std::cos(angle), std::sin(angle)} * radius;
            if (const auto walkable = area->Contains(point) ? mesh.Nearest(point, step) : std::nullopt)
                return *walkable;
        }
    // Nothing walkable was found, so this is the last point tried, at most one step from `start`,
    // or `start` itself if no ring was searched.
    return point;
}

Vec2 GetCamPosition(Vec2 screen)
{
    return Camera::ScreenToWorld(screen);
}

bool IsObjectVisible(Vec2 position)
{
    return Camera::Sees(position);
}

int FindLayer(std::initializer_list<LayerBit> layers)
{
    // Dish alone gives 1 << 16, which is 65536; an empty list gives 0.
    int mask = 0;
    for (const LayerBit layer : layers)
        mask |= static_cast<int>(layer);
    return mask;
}

void CopyToClipboard(const std::string& text)
{
    Desktop::S()->CopyToClipboard(text);
}
} // namespace Utils
