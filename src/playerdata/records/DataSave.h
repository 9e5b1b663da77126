#pragma once

#include "platform/DateTime.h"
#include "platform/Json.h"
#include "platform/OrderedMap.h"

#include <memory>

/// A record of the player's save, kept in a file of its own. Whoever changes one calls `Save`; an operation that
/// writes by itself says so. A record is replaced in place, so a pointer to one stays good for the whole run.
class IDataSave
{
public:
    explicit IDataSave(std::string key) : key(std::move(key)) {}

    const std::string& Key() const { return key; }
    /// Repairs the record after it was read.
    virtual void Fix() {}
    void Save() const;

    virtual Json Dump() const = 0;
    /// Takes the content of `json`, in which a missing member is zero. Throws a `JsonError`, changing nothing.
    virtual void Replace(const Json& json) = 0;
    /// Throws the `JsonError` that `Replace` would, changing nothing.
    virtual void Check(const Json& json) const = 0;
    /// Becomes the record of a new player.
    virtual void Renew() = 0;

    std::string key;

protected:
    ~IDataSave() = default;
};

/// Takes every entry out of `map` whose key names no row of `rows`. Whatever a record names by a table's id is looked
/// up there as sure to be found, so what a damaged file or a cloud copy names beyond the tables must go at the repair.
template <class Map, class Rows>
void KeepKnown(Map& map, const Rows& rows)
{
    for (const auto& key : map.Keys())
        if (!rows.Contains(key))
            map.Remove(key);
}

/// Far more cards of one piece or character than every level or star of it takes, and far enough below the top of an
/// int that what any chest adds cannot overflow.
constexpr int MostCards = 1'000'000;

/// Maps a record through its `JSON_MEMBERS`. A new kind of record is also listed in DataSave.cpp.
template <class Record>
class DataSave : public IDataSave
{
public:
    using IDataSave::IDataSave;

    Json Dump() const final;
    void Replace(const Json& json) final;
    void Check(const Json& json) const final;
    void Renew() final;

private:
    Record Read(const Json& json) const;
};
