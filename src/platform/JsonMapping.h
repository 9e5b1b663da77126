#pragma once

#include "platform/DateTime.h"
#include "platform/Enum.h"
#include "platform/Json.h"
#include "platform/OrderedMap.h"
#include "platform/Strings.h"

#include <memory>

/// How a `T` is written and read. Specialise it for a type that needs a form of its own.
template <class T>
struct JsonMapping;

template <class T>
Json ToJson(const T& value)
{
    return JsonMapping<T>::Write(value);
}

/// Fills `value`; what the JSON leaves out, or gives as null, stays as it was. Throws a `JsonError` that names the
/// member at fault.
template <class T>
void FromJson(const Json& json, T& value)
{
    if (!json.IsNull())
        JsonMapping<T>::Read(json, value);
}

template <class T>
T FromJson(const Json& json)
{
    T value{};
    FromJson(json, value);
    return value;
}

template <class T>
concept HasJsonMembers = requires(T& record)
{
    record.VisitMembers([](auto&&...) {});
};

/// Calls `visit(name, field)` for each of the record's `JSON_MEMBERS`.
template <HasJsonMembers T, class Visitor>
void ForEachMember(T& record, Visitor visit)
{
    record.VisitMembers([&](const char* list, auto&... fields) {
        static const std::vector<std::string_view> names = Words(list);
        auto name = names.begin();
        (visit(*name++, fields), ...);
    });
}

template <HasJsonMembers T>
struct JsonMapping<T>
{
    static Json Write(const T& record)
    {
        Json::Members members;
        const_cast<T&>(record).VisitMembers(
            [&](const char*, const auto&... fields) { members.reserve(sizeof...(fields)); });
        ForEachMember(const_cast<T&>(record),
                      [&](std::string_view name, const auto& field) { members.emplace_back(name, ToJson(field)); });
        return members;
    }

    static void Read(const Json& json, T& record)
    {
        if (!json.IsObject())
            throw JsonError("expected an object");
        ForEachMember(record, [&](std::string_view name, auto& field) {
            try
            {
                FromJson(json[name], field);
            }
            catch (const JsonError& error)
            {
                throw JsonError(fmt::format("{}: {}", name, error.what()));
            }
        });
    }
};

void ReadJsonValue(const Json& json, bool& value);
void ReadJsonValue(const Json& json, int& value);
void ReadJsonValue(const Json& json, std::int64_t& value);
void ReadJsonValue(const Json& json, std::uint64_t& value);
void ReadJsonValue(const Json& json, float& value);
void ReadJsonValue(const Json& json, double& value);
void ReadJsonValue(const Json& json, std::string& value);
void ReadJsonValue(const Json& json, DateTime& value);
/// A member's name, or any number, bare or quoted.
int ReadJsonEnum(const Json& json, const EnumInfo& info);

template <class T>
concept JsonScalar = requires(const Json& json, T& value)
{
    ReadJsonValue(json, value);
};

template <JsonScalar T>
struct JsonMapping<T>
{
    static Json Write(const T& value)
    {
        if constexpr (std::is_same_v<T, DateTime>)
            return value.ToIso();
        else if constexpr (std::is_same_v<T, NullableString>)
            return value.empty() ? Json() : Json(value.c_str());
        else
            return value;
    }
    static void Read(const Json& json, T& value) { ReadJsonValue(json, value); }
};

template <NamedEnum E>
struct JsonMapping<E>
{
    static Json Write(E value) { return EnumName(value); }
    static void Read(const Json& json, E& value) { value = static_cast<E>(ReadJsonEnum(json, DescribeEnum(value))); }
};

template <class T>
struct JsonMapping<std::optional<T>>
{
    static Json Write(const std::optional<T>& value) { return value ? ToJson(*value) : Json(); }
    static void Read(const Json& json, std::optional<T>& value) { value = FromJson<T>(json); }
};

template <class T>
struct JsonMapping<std::shared_ptr<T>>
{
    static Json Write(const std::shared_ptr<T>& value) { return value ? ToJson(*value) : Json(); }
    static void Read(const Json& json, std::shared_ptr<T>& value) { value = std::make_shared<T>(FromJson<T>(json)); }
};

/// An element of a list or a map is never missing: a null one reads as a new one.
template <class T>
T ReadJsonElement(const Json& json)
{
    if constexpr (requires { typename T::element_type; })
        return std::make_shared<typename T::element_type>(FromJson<typename T::element_type>(json));
    else
        return FromJson<T>(json);
}

template <class T>
struct JsonMapping<std::vector<T>>
{
    static Json Write(const std::vector<T>& list)
    {
        Json::Array items;
        items.reserve(list.size());
        for (const T& item : list)
            items.push_back(ToJson(item));
        return items;
    }

    static void Read(const Json& json, std::vector<T>& list)
    {
        list.clear();
        for (const Json& item : json.AsArray())
            list.push_back(ReadJsonElement<T>(item));
    }
};

/// An object when the keys are texts or enum members; otherwise an array of {"Key", "Value"}.
template <class Key, class Value>
struct JsonMapping<OrderedMap<Key, Value>>
{
    static constexpr bool keyedByText = NamedEnum<Key> || std::is_same_v<Key, std::string>;

    static Json Write(const OrderedMap<Key, Value>& map)
    {
        // The keys differ, and so do their texts: each entry is added without looking for an older one.
        if constexpr (keyedByText)
        {
            Json::Members members;
            members.reserve(map.Count());
            for (const auto& [key, value] : map)
            {
                if constexpr (NamedEnum<Key>)
                    members.emplace_back(EnumName(key), ToJson(value));
                else
                    members.emplace_back(key, ToJson(value));
            }
            return members;
        }
        else
        {
            Json::Array items;
            items.reserve(map.Count());
            for (const auto& [key, value] : map)
            {
                Json::Members entry;
                entry.reserve(2);
                entry.emplace_back("Key", ToJson(key));
                entry.emplace_back("Value", ToJson(value));
                items.emplace_back(std::move(entry));
            }
            return items;
        }
    }

    static void Read(const Json& json, OrderedMap<Key, Value>& map)
    {
        map.Clear();
        if constexpr (keyedByText)
        {
            for (const auto& [name, value] : json.AsObject())
                map[FromJson<Key>(name)] = ReadJsonElement<Value>(value);
        }
        else
        {
            for (const Json& entry : json.AsArray())
            {
                if (entry["Key"].IsNull())
                    throw JsonError("an entry has no Key");
                map[FromJson<Key>(entry["Key"])] = ReadJsonElement<Value>(entry["Value"]);
            }
        }
    }
};
