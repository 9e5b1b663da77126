#pragma once

#include "platform/Cell.h"
#include "platform/OrderedMap.h"

/// A design table, held as typed rows for the whole run. Keep pointers to its rows, not copies.
class IDataTable
{
public:
    virtual ~IDataTable() = default;

    /// Empties the table and fills it again. Throws a `ContentError` that names the first row at fault.
    virtual void GetDatabase() = 0;
};

template <class Key, class Entity>
struct KeyedTable : IDataTable
{
    OrderedMap<Key, Entity> Dictionary;
};

template <class Entity>
struct ListTable : IDataTable
{
    std::vector<Entity> List;
};
