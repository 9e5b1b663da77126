#pragma once

#include <algorithm>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <fmt/format.h>

/// The names and numbers of an enumeration's members, in the order of their declaration.
class EnumInfo
{
public:
    struct Member
    {
        std::string_view name;
        int value;
    };

    explicit EnumInfo(std::string_view declaration);

    const std::vector<Member>& Members() const { return members; }
    /// A number that is no member is written as that number.
    std::string NameOf(int value) const;
    std::optional<int> ValueOf(std::string_view name) const;

private:
    std::vector<Member> members;
};

#define DECLARE_NAMED_ENUM(linkage, Name, ...)                                                                         \
    enum class Name : int                                                                                              \
    {                                                                                                                  \
        __VA_ARGS__                                                                                                    \
    };                                                                                                                 \
    [[maybe_unused]] linkage const EnumInfo& DescribeEnum(Name)                                                        \
    {                                                                                                                  \
        static const EnumInfo info(#__VA_ARGS__);                                                                      \
        return info;                                                                                                   \
    }                                                                                                                  \
    static_assert(true)

/// Declares an `enum class` whose members can be printed (also by fmt) and parsed by name:
/// `NAMED_ENUM(ChestType, None = -1, Wooden, Silver);`. Values must be integer literals.
#define NAMED_ENUM(Name, ...) DECLARE_NAMED_ENUM(inline, Name, __VA_ARGS__)
/// `NAMED_ENUM` inside a class.
#define NESTED_ENUM(Name, ...) DECLARE_NAMED_ENUM(friend, Name, __VA_ARGS__)

template <class E>
concept NamedEnum = std::is_enum_v<E> && requires(E value)
{
    DescribeEnum(value);
};

template <NamedEnum E>
std::string EnumName(E value)
{
    return DescribeEnum(value).NameOf(static_cast<int>(value));
}

/// The member of that exact name.
template <NamedEnum E>
std::optional<E> ParseEnum(std::string_view name)
{
    const std::optional<int> value = DescribeEnum(E{}).ValueOf(name);
    return value ? std::optional(static_cast<E>(*value)) : std::nullopt;
}

template <NamedEnum E>
std::vector<E> EnumValues()
{
    std::vector<E> values;
    for (const EnumInfo::Member& member : DescribeEnum(E{}).Members())
        values.push_back(static_cast<E>(member.value));
    return values;
}

/// Whether the value is one of the members; a number read from a file need not be.
template <NamedEnum E>
bool IsMember(E value)
{
    const std::vector<EnumInfo::Member>& members = DescribeEnum(value).Members();
    return std::ranges::any_of(members,
                               [&](const EnumInfo::Member& member) { return member.value == static_cast<int>(value); });
}

template <NamedEnum E>
bool ParseValue(std::string_view text, E& value)
{
    const std::optional<E> parsed = ParseEnum<E>(text);
    value = parsed.value_or(value);
    return parsed.has_value();
}

template <NamedEnum E>
struct fmt::formatter<E> : fmt::formatter<std::string>
{
    auto format(E value, fmt::format_context& context) const
    {
        return fmt::formatter<std::string>::format(EnumName(value), context);
    }
};
