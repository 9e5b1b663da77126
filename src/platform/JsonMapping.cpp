#include "platform/JsonMapping.h"

#include <algorithm>
#include <limits>

void ReadJsonValue(const Json& json, bool& value)
{
    value = json.AsBool();
}
void ReadJsonValue(const Json& json, std::int64_t& value)
{
    value = json.AsInteger();
}
void ReadJsonValue(const Json& json, std::uint64_t& value)
{
    value = json.AsUnsigned();
}
void ReadJsonValue(const Json& json, double& value)
{
    value = json.AsDouble();
}
void ReadJsonValue(const Json& json, std::string& value)
{
    value = json.AsString();
}

void ReadJsonValue(const Json& json, int& value)
{
    if (!std::in_range<int>(json.AsInteger()))
        throw JsonError("the number is too large");
    value = static_cast<int>(json.AsInteger());
}

void ReadJsonValue(const Json& json, float& value)
{
    constexpr double largest = std::numeric_limits<float>::max();
    value = static_cast<float>(std::clamp(json.AsDouble(), -largest, largest));
}

void ReadJsonValue(const Json& json, DateTime& value)
{
    if (!ParseValue(json.AsString(), value))
        throw JsonError("expected a date and time");
}

int ReadJsonEnum(const Json& json, const EnumInfo& info)
{
    if (json.IsNumber())
        return FromJson<int>(json);
    if (const std::optional<int> member = info.ValueOf(json.AsString()))
        return *member;
    if (int number = 0; ParseValue(json.AsString(), number))
        return number;
    throw JsonError(fmt::format("unknown name {}", json.Dump()));
}
