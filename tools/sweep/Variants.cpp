#include "sweep/Variants.h"

#include <fmt/format.h>

namespace
{
constexpr std::uint64_t twoTo63 = std::uint64_t(1) << 63;

/// The values that break programs: the edges of the integers and the values next to them, a number too big for a float,
/// an id that names nothing, and each other kind of value.
const std::vector<std::pair<std::string, Json>>& BadValues()
{
    static const std::vector<std::pair<std::string, Json>> values = {
        {"-1", Json(-1)},
        {"0", Json(0)},
        {"-2^31", Json(std::int64_t(-2147483648LL))},
        {"-2^31+1", Json(std::int64_t(-2147483647LL))},
        {"-2", Json(-2)},
        {"2^31-1", Json(std::int64_t(2147483647LL))},
        {"2^31", Json(std::int64_t(2147483648LL))},
        {"2^63", Json(twoTo63)},
        {"1e308", Json(1e308)},
        {"99999", Json(99999)},
        {"\"Nope\"", Json("Nope")},
        {"[]", Json(Json::Array())},
        {"{}", Json(Json::Members())},
        {"null", Json()},
    };
    return values;
}

const int leftOut = static_cast<int>(BadValues().size());
const int renamed = leftOut + 1;
constexpr std::string_view unknownName = "Nope";
/// More records of one kind than this, and only the first and the last are changed.
constexpr size_t mostAlike = 3;

bool IsNumber(const Json& json)
{
    return json.IsNumber() && !json.IsBool();
}

/// Where no number belongs, -1 and 0 stand for every number: the edges of the integers are tried where numbers are.
bool IsEdgeNumber(int change)
{
    return IsNumber(BadValues().at(change).second) && change >= 2;
}

/// A copy of `json` with the change made at the end of the path.
Json Edited(const Json& json, std::span<const Json> path, int change)
{
    const Json& step = path.front();
    const bool last = path.size() == 1;
    if (json.IsArray())
    {
        Json::Array items = json.AsArray();
        Json& item = items.at(step.AsInteger());
        item = last ? BadValues().at(change).second : Edited(item, path.subspan(1), change);
        return items;
    }
    Json::Members members = json.AsObject();
    const auto member = std::ranges::find(members, step.AsString(), &Json::Members::value_type::first);
    if (!last)
        member->second = Edited(member->second, path.subspan(1), change);
    else if (change == leftOut)
        members.erase(member);
    else if (change == renamed)
        member->first = unknownName;
    else
        member->second = BadValues().at(change).second;
    return members;
}

void Collect(int state, const std::string& key, const Json& node, std::vector<Json>& path, std::vector<Variant>& out)
{
    const auto add = [&](const Json& step, const Json& value, bool isMember) {
        path.push_back(step);
        for (int change = 0; change < leftOut; ++change)
            if (!(BadValues()[change].second == value) && (IsNumber(value) || !IsEdgeNumber(change)))
                out.push_back({state, key, path, change});
        if (isMember)
            out.push_back({state, key, path, leftOut});
        // Below a record's own members, an object's names are those of a map: enum members, ids or identities.
        if (isMember && path.size() > 1 && step.AsString() != unknownName)
            out.push_back({state, key, path, renamed});
        Collect(state, key, value, path, out);
        path.pop_back();
    };
    if (node.IsObject())
    {
        // A map of many records, such as a roster by identity, is tried at its ends, as a list is.
        const Json::Members& members = node.AsObject();
        const bool manyRecords =
            !path.empty() && members.size() > mostAlike &&
            std::ranges::all_of(members, [](const auto& member) { return member.second.IsObject(); });
        for (size_t index = 0; index < members.size(); ++index)
            if (!manyRecords || index == 0 || index + 1 == members.size())
                add(Json(members[index].first), members[index].second, true);
    }
    else if (node.IsArray())
    {
        const Json::Array& items = node.AsArray();
        if (!items.empty())
            add(Json(std::int64_t(0)), items.front(), false);
        if (items.size() > 1)
            add(Json(static_cast<std::int64_t>(items.size() - 1)), items.back(), false);
    }
}
} // namespace

std::string Variant::Name() const
{
    std::string where = key;
    for (const Json& step : path)
        where += step.IsString() ? "." + step.AsString() : fmt::format("[{}]", step.AsInteger());
    if (change == leftOut)
        return where + " left out";
    if (change == renamed)
        return fmt::format("{} renamed {}", where, unknownName);
    return fmt::format("{} = {}", where, BadValues().at(change).first);
}

Json Variant::Apply(const Json& record) const
{
    return Edited(record, path, change);
}

std::vector<Variant> VariantsOf(int state, const std::string& key, const Json& record)
{
    std::vector<Variant> variants;
    std::vector<Json> path;
    Collect(state, key, record, path, variants);
    return variants;
}
