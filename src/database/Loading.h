#pragma once

#include "core/loot/LootData.h"
#include "database/Schema.h"
#include "platform/OrderedMap.h"

/// What the tables' `GetDatabase` have in common.
namespace Loading
{
template <class Key, class Entity>
Entity& AddUnique(OrderedMap<Key, Entity>& map, Key key, Entity entity)
{
    if (!map.Add(key, std::move(entity)))
        throw RowError(fmt::format("{} already has a row", key));
    return map.At(key);
}

/// The entry that a row belongs under; `what` names it in the error.
template <class Entity>
Entity& Parent(OrderedMap<int, Entity>& map, int key, std::string_view what)
{
    Entity* entity = map.Find(key);
    if (!entity)
        throw RowError(fmt::format("there is no {} {}", what, key));
    return *entity;
}

/// `key` picks the key from the entity that `build` makes of a row.
template <class Row, class Key, class Entity>
void Fill(OrderedMap<Key, Entity>& map, auto key, auto build)
{
    map.Clear();
    Row::ForEachEntity([&](const Row& row) {
        const Entity entity = build(row);
        AddUnique(map, std::invoke(key, entity), entity);
    });
}

template <class Row, class Entity>
void Fill(std::vector<Entity>& list, auto build)
{
    list.clear();
    Row::ForEachEntity([&](const Row& row) { list.push_back(build(row)); });
}

template <class Text, class Parser>
auto ParseEach(const std::vector<Text>& cells, Parser parse)
{
    std::vector<std::invoke_result_t<Parser, std::string_view>> parsed;
    for (const std::string_view cell : cells)
        parsed.push_back(parse(cell));
    return parsed;
}

inline LootList ParseRewards(const std::vector<std::string>& cells)
{
    return ParseEach(cells, Vorn::Loot::LootData::Parse);
}
} // namespace Loading
