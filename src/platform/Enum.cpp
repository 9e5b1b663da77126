/*
 * Turns the text of an enumerator list into names and numbers, then searches them in order in
 * either direction, so the first of two equal values gives the name.
 */
#include "platform/Enum.h"

#include "platform/Errors.h"
#include "platform/Strings.h"

EnumInfo::EnumInfo(std::string_view declaration)
{
    int next = 0;
    for (std::string_view entry : Split(declaration, ','))
    {
        const std::vector<std::string_view> sides = Split(entry, '=');
        if (sides.size() > 1 && !ParseValue(sides[1], next))
            Fatal(fmt::format("the value of \"{}\" is no integer literal", entry));
        // "None = -1, Wooden, Silver" gives -1, 0 and 1. The names are views into `declaration`,
        // which must outlive this object.
        if (!Trim(sides[0]).empty())
            members.push_back({Trim(sides[0]), next++});
    }
}

std::string EnumInfo::NameOf(int value) const
{
    for (const Member& member : members)
        if (member.value == value)
            return std::string(member.name);
    return std::to_string(value);
}

std::optional<int> EnumInfo::ValueOf(std::string_view name) const
{
    for (const Member& member : members)
        if (member.name == name)
            return member.value;
    return std::nullopt;
}
