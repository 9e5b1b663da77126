#pragma once

#include "platform/Errors.h"

#include <deque>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

/// A map that iterates in insertion order, a new key taking the slot that was vacated last. Entries never move, and
/// adding or removing while iterating is safe.
template <class Key, class Value>
class OrderedMap
{
public:
    using Entry = std::pair<Key, Value>;

    OrderedMap() = default;
    OrderedMap(std::initializer_list<Entry> entries)
    {
        for (const Entry& entry : entries)
            Add(entry.first, entry.second);
    }

    int Count() const { return static_cast<int>(index.size()); }
    bool IsEmpty() const { return index.empty(); }
    bool Contains(const Key& key) const { return index.contains(key); }

    const Value* Find(const Key& key) const
    {
        const auto found = index.find(key);
        return found == index.end() ? nullptr : &slots[found->second]->second;
    }
    Value* Find(const Key& key) { return const_cast<Value*>(std::as_const(*this).Find(key)); }

    /// The value of a key that must be there.
    const Value& At(const Key& key) const
    {
        const Value* value = Find(key);
        if (!value)
            Fatal(std::string("missing key in ") + __PRETTY_FUNCTION__);
        return *value;
    }
    Value& At(const Key& key) { return const_cast<Value&>(std::as_const(*this).At(key)); }

    /// A copy of the key's value, or of the default value. Never inserts.
    Value Get(const Key& key) const
    {
        const Value* value = Find(key);
        return value ? *value : Value{};
    }

    /// The key's value, added first when missing.
    Value& operator[](const Key& key)
    {
        if (!Contains(key))
            Add(key, Value{});
        return At(key);
    }

    /// False, and the old value stays, when the key is already there.
    bool Add(const Key& key, Value value)
    {
        if (Contains(key))
            return false;
        if (vacant.empty())
        {
            vacant.push_back(slots.size());
            slots.emplace_back();
        }
        slots[vacant.back()].emplace(key, std::move(value));
        index.emplace(key, vacant.back());
        vacant.pop_back();
        return true;
    }

    bool Remove(const Key& key)
    {
        const auto found = index.find(key);
        if (found == index.end())
            return false;
        vacant.push_back(found->second);
        index.erase(found);
        slots[vacant.back()].reset();
        return true;
    }

    void Clear() { *this = {}; }

    std::vector<Key> Keys() const
    {
        std::vector<Key> keys;
        for (const Entry& entry : *this)
            keys.push_back(entry.first);
        return keys;
    }

    std::vector<Value> Values() const
    {
        std::vector<Value> values;
        for (const Entry& entry : *this)
            values.push_back(entry.second);
        return values;
    }

    auto begin() { return Cursor<Slots>{&slots}.Settled(); }
    auto begin() const { return Cursor<const Slots>{&slots}.Settled(); }
    std::default_sentinel_t end() const { return {}; }

private:
    using Slots = std::deque<std::optional<Entry>>;

    template <class Storage>
    struct Cursor
    {
        Storage* slots;
        size_t at = 0;

        auto& operator*() const { return *(*slots)[at]; }
        auto* operator->() const { return &**this; }
        bool operator==(std::default_sentinel_t) const { return at >= slots->size(); }
        Cursor& operator++()
        {
            ++at;
            return Settled();
        }
        Cursor& Settled()
        {
            while (at < slots->size() && !(*slots)[at])
                ++at;
            return *this;
        }
    };

    Slots slots;
    std::vector<size_t> vacant;
    std::map<Key, size_t> index;
};
