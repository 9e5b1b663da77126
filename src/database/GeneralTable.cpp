/*
 * Keeps the named settings as raw text and parses them at each request. `Get` finds the entry and
 * hands its text to one of three readers: `Single` for one value, `Array` for a list, `Draw` for a
 * random pick from a range. A value that cannot be read therefore throws when it is asked for, not
 * when the table loads.
 */
#include "database/GeneralTable.h"

#include "database/Loading.h"
#include "platform/Random.h"

namespace
{
template <class T>
T Single(std::string_view text)
{
    // Text is returned as written, with its case and spaces. Other types are trimmed and
    // lowercased first, so " TRUE " is read as "true".
    T value{};
    if constexpr (std::is_same_v<T, std::string>)
        value = text;
    else if (!ParseValue(ToLower(Trim(text)), value))
        throw ContentError(fmt::format("{}: cannot read the value \"{}\"", DB_General::Path, text));
    return value;
}

template <class T>
std::vector<T> Array(std::string_view text)
{
    // Each element goes through `Single`, so one unreadable element throws for the whole list.
    return Loading::ParseEach(Split(text, ','), Single<T>);
}

template <class T>
T Draw(std::string_view text)
{
    // The dash separates the bounds, so neither of them can be written with a minus sign.
    const CellFields bounds(text, '-');
    // Whole draws leave out their upper bound.
    constexpr T reach = std::is_integral_v<T> ? 1 : 0;
    // For whole numbers "3-7" becomes `Range(3, 8)`, which yields 3 to 7. For fractions nothing is
    // added, as one more would stretch "0.5-1.5" up to 2.5.
    return Random::Range(Single<T>(bounds.Text(0)), Single<T>(bounds.Text(1)) + reach);
}
} // namespace

void GeneralTable::GetDatabase()
{
    Loading::Fill<DB_General>(generalTable, &GeneralEntity::Name, [](const auto& row) {
        return GeneralEntity{row.Name, row.Value};
    });
}

template <class T, class Accessor>
T GeneralTable::Get(const std::string& cname, T defaultValue, Accessor accessor) const
{
    // A missing name returns the default as it is: it is neither parsed nor, for the random
    // getters, drawn from.
    const GeneralEntity* entity = generalTable.Find(cname);
    return entity ? accessor(entity->Value) : defaultValue;
}

std::string GeneralTable::String(const std::string& cname, std::string defaultValue) const
{
    return Get(cname, std::move(defaultValue), Single<std::string>);
}

int GeneralTable::Int(const std::string& cname, int defaultValue) const
{
    return Get(cname, defaultValue, Single<int>);
}

float GeneralTable::Float(const std::string& cname, float defaultValue) const
{
    return Get(cname, defaultValue, Single<float>);
}

bool GeneralTable::Bool(const std::string& cname, bool defaultValue) const
{
    return Get(cname, defaultValue, Single<bool>);
}

std::vector<std::string> GeneralTable::StringArray(const std::string& cname,
                                                   std::vector<std::string> defaultValue) const
{
    return Get(cname, std::move(defaultValue), Array<std::string>);
}

std::vector<int> GeneralTable::IntArray(const std::string& cname, std::vector<int> defaultValue) const
{
    return Get(cname, std::move(defaultValue), Array<int>);
}

std::vector<float> GeneralTable::FloatArray(const std::string& cname, std::vector<float> defaultValue) const
{
    return Get(cname, std::move(defaultValue), Array<float>);
}

std::vector<bool> GeneralTable::BoolArray(const std::string& cname, std::vector<bool> defaultValue) const
{
    return Get(cname, std::move(defaultValue), Array<bool>);
}

int GeneralTable::IntRandom(const std::string& cname, int defaultValue) const
{
    return Get(cname, defaultValue, Draw<int>);
}

float GeneralTable::FloatRandom(const std::string& cname, float defaultValue) const
{
    return Get(cname, defaultValue, Draw<float>);
}
