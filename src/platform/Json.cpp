#include "platform/Json.h"

#include "platform/Strings.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include <fmt/compile.h>
#include <nlohmann/json.hpp>

namespace
{
using Parsed = nlohmann::ordered_json;

// Text can come from the network, and values are walked recursively.
constexpr int maxDepth = 64;

Json Convert(const Parsed& parsed)
{
    Json::Array items;
    Json::Members members;
    switch (parsed.type())
    {
    case Parsed::value_t::boolean:
        return parsed.get<bool>();
    case Parsed::value_t::number_integer:
        return parsed.get<std::int64_t>();
    case Parsed::value_t::number_unsigned:
        return parsed.get<std::uint64_t>();
    case Parsed::value_t::number_float:
        return parsed.get<double>();
    case Parsed::value_t::string:
        return parsed.get<std::string>();
    case Parsed::value_t::array:
        for (const Parsed& item : parsed)
            items.push_back(Convert(item));
        return items;
    case Parsed::value_t::object:
        for (const auto& member : parsed.items())
            members.emplace_back(member.key(), Convert(member.value()));
        return members;
    default:
        return {};
    }
}

/// "line 3, column 7: ..." without the library's prefix and the quoted input, which may hold a secret.
std::string Describe(const Parsed::exception& error)
{
    std::string_view message = error.what();
    const std::size_t line = message.find("line ");
    message.remove_prefix(line != message.npos ? line : message.find(' ') + 1);
    return std::string(message.substr(0, message.find("; last read")));
}

double Widen(float number)
{
    double wide = number;
    ParseValue(fmt::to_string(number), wide);
    return wide;
}

void DumpNumber(std::string& text, double number)
{
    // JSON has no infinity and no NaN, and writing one would make the whole file unreadable.
    constexpr double largest = std::numeric_limits<double>::max();
    const std::size_t start = text.size();
    fmt::format_to(std::back_inserter(text), FMT_COMPILE("{}"),
                   std::isnan(number) ? 0 : std::clamp(number, -largest, largest));
    if (text.find_first_of(".e", start) == text.npos)
        text += ".0";
}

void DumpString(std::string& text, const std::string& string)
{
    const auto isPlain = [](unsigned char c) { return c >= ' ' && c <= '~' && c != '"' && c != '\\'; };
    if (std::all_of(string.begin(), string.end(), isPlain))
        text.append(1, '"').append(string).append(1, '"');
    else
        text += Parsed(string).dump(-1, ' ', false, Parsed::error_handler_t::replace);
}
} // namespace

Json::Json() = default;
Json::Json(bool flag) : value(flag) {}
Json::Json(int number) : value(std::int64_t{number}) {}
Json::Json(std::int64_t number) : value(number) {}
Json::Json(float number) : value(Widen(number)) {}
Json::Json(double number) : value(number) {}
Json::Json(const char* text) : value(std::string(text)) {}
Json::Json(std::string_view text) : value(std::string(text)) {}
Json::Json(std::string text) : value(std::move(text)) {}
Json::Json(Array items) : value(std::move(items)) {}
Json::Json(Members members) : value(std::move(members)) {}

Json::Json(std::uint64_t number) : value(number)
{
    // One form per number, so that equal numbers compare equal.
    if (std::in_range<std::int64_t>(number))
        value = static_cast<std::int64_t>(number);
}

Json::Json(const Json&) = default;
Json::Json(Json&&) noexcept = default;
Json& Json::operator=(const Json&) = default;
Json& Json::operator=(Json&&) noexcept = default;
Json::~Json() = default;

Json Json::Parse(std::string_view text)
{
    const auto limitDepth = [](int depth, Parsed::parse_event_t, Parsed&) {
        if (depth > maxDepth)
            throw JsonError("nested too deeply");
        return true;
    };
    try
    {
        return Convert(Parsed::parse(text, limitDepth));
    }
    catch (const Parsed::exception& error)
    {
        throw JsonError(Describe(error));
    }
}

std::optional<Json> Json::TryParse(std::string_view text)
{
    try
    {
        return Parse(text);
    }
    catch (const JsonError&)
    {
        return std::nullopt;
    }
}

std::string Json::Dump() const
{
    std::string text;
    DumpTo(text);
    return text;
}

void Json::DumpTo(std::string& text) const
{
    if (IsObject())
    {
        text += '{';
        for (const auto& [name, member] : AsObject())
        {
            if (text.back() != '{')
                text += ',';
            DumpString(text, name);
            member.DumpTo(text += ':');
        }
        text += '}';
    }
    else if (IsArray())
    {
        text += '[';
        for (const Json& item : AsArray())
            item.DumpTo(text.back() == '[' ? text : text += ',');
        text += ']';
    }
    else if (IsString())
        DumpString(text, AsString());
    else if (const auto* real = std::get_if<double>(&value))
        DumpNumber(text, *real);
    else if (const auto* whole = std::get_if<std::int64_t>(&value))
        text += fmt::to_string(*whole);
    else if (IsNumber())
        text += fmt::to_string(AsUnsigned());
    else if (IsBool())
        text += AsBool() ? "true" : "false";
    else
        text += "null";
}

bool Json::IsNull() const
{
    return std::holds_alternative<std::monostate>(value);
}
bool Json::IsBool() const
{
    return std::holds_alternative<bool>(value);
}
bool Json::IsString() const
{
    return std::holds_alternative<std::string>(value);
}
bool Json::IsArray() const
{
    return std::holds_alternative<Array>(value);
}
bool Json::IsObject() const
{
    return std::holds_alternative<Members>(value);
}

bool Json::IsNumber() const
{
    return std::holds_alternative<std::int64_t>(value) || std::holds_alternative<std::uint64_t>(value) ||
           std::holds_alternative<double>(value);
}

template <class Kind>
const Kind& Json::As(const char* expected) const
{
    if (const Kind* held = std::get_if<Kind>(&value))
        return *held;
    throw JsonError(std::string("expected ") + expected);
}

bool Json::AsBool() const
{
    return As<bool>("true or false");
}
const std::string& Json::AsString() const
{
    return As<std::string>("a text");
}
const Json::Array& Json::AsArray() const
{
    return As<Array>("an array");
}
const Json::Members& Json::AsObject() const
{
    return As<Members>("an object");
}

std::int64_t Json::AsInteger() const
{
    if (const auto* real = std::get_if<double>(&value); real && *real == std::trunc(*real) && std::abs(*real) < 0x1p63)
        return static_cast<std::int64_t>(*real);
    return As<std::int64_t>("a whole number");
}

std::uint64_t Json::AsUnsigned() const
{
    if (const auto* large = std::get_if<std::uint64_t>(&value))
        return *large;
    if (AsInteger() < 0)
        throw JsonError("expected a number that is not negative");
    return AsInteger();
}

double Json::AsDouble() const
{
    if (const auto* whole = std::get_if<std::int64_t>(&value))
        return static_cast<double>(*whole);
    if (const auto* large = std::get_if<std::uint64_t>(&value))
        return static_cast<double>(*large);
    return As<double>("a number");
}

const Json* Json::Find(std::string_view name) const
{
    if (IsObject())
        for (const auto& [key, member] : AsObject())
            if (key == name)
                return &member;
    return nullptr;
}

const Json& Json::operator[](std::string_view name) const
{
    static const Json null;
    const Json* member = Find(name);
    return member ? *member : null;
}

Json& Json::Set(std::string_view name, Json member)
{
    if (IsNull())
        value = Members();
    if (const Json* old = Find(name))
        *const_cast<Json*>(old) = std::move(member);
    else
        const_cast<Members&>(AsObject()).emplace_back(name, std::move(member));
    return *this;
}

Json& Json::Push(Json item)
{
    if (IsNull())
        value = Array();
    const_cast<Array&>(AsArray()).push_back(std::move(item));
    return *this;
}

bool Json::operator==(const Json& other) const
{
    return value == other.value;
}
