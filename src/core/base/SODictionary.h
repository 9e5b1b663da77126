#pragma once

#include "engine/base/Object.h"
#include "platform/Log.h"
#include "platform/OrderedMap.h"
#include "platform/PerRun.h"

/// A registry that scene objects share. It lasts the whole run, so its owner clears it when a level wakes:
/// `class DictionaryChef : public SODictionary<std::string, Ref<Chef>>, public PerRun<DictionaryChef>`.
template <class Key, class Value>
class SODictionary : public Object
{
public:
    int Count() const { return data.Count(); }
    bool ContainKey(const Key& key) const { return data.Contains(key); }
    /// The default value for a missing key.
    Value Get(const Key& key) const { return data.Get(key); }
    /// Copies, in the order of the registry.
    std::vector<Key> Keys() const { return data.Keys(); }
    std::vector<Value> Values() const { return data.Values(); }

    /// A key that is already there keeps its value, and an error is logged.
    void Add(const Key& key, Value value)
    {
        if (!data.Add(key, std::move(value)))
            Log::Error("The key {} was registered twice", key);
    }
    void Remove(const Key& key) { data.Remove(key); }
    void Clear() { data.Clear(); }

    /// Walks the (key, value) pairs without a copy; entries may be added and removed meanwhile.
    auto begin() const { return data.begin(); }
    auto end() const { return data.end(); }

protected:
    OrderedMap<Key, Value> data;
};
