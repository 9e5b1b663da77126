#pragma once

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

/// Text that is not JSON, or JSON of the wrong shape. The message says where.
class JsonError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

/// A JSON value. Objects keep their members in order, and whole numbers stay exact. JsonMapping.h converts to and
/// from the program's own types.
class Json
{
public:
    using Array = std::vector<Json>;
    using Members = std::vector<std::pair<std::string, Json>>;

    Json();
    Json(bool flag);
    Json(int number);
    Json(std::int64_t number);
    Json(std::uint64_t number);
    /// Keeps the float's shortest decimal form: 0.02f is 0.02.
    Json(float number);
    Json(double number);
    Json(const char* text);
    Json(std::string_view text);
    Json(std::string text);
    Json(Array items);
    Json(Members members);

    Json(const Json&);
    Json(Json&&) noexcept;
    Json& operator=(const Json&);
    Json& operator=(Json&&) noexcept;
    ~Json();

    /// Throws a `JsonError` that names line and column. A leading byte-order mark is skipped.
    static Json Parse(std::string_view text);
    static std::optional<Json> TryParse(std::string_view text);
    /// Compact text. A floating-point number always has a point or an exponent.
    std::string Dump() const;

    bool IsNull() const;
    bool IsBool() const;
    bool IsNumber() const;
    bool IsString() const;
    bool IsArray() const;
    bool IsObject() const;

    /// These throw a `JsonError` when the value is of another kind, or does not fit.
    bool AsBool() const;
    std::int64_t AsInteger() const;
    std::uint64_t AsUnsigned() const;
    double AsDouble() const;
    const std::string& AsString() const;
    const Array& AsArray() const;
    const Members& AsObject() const;

    /// Null when this is no object or lacks the member.
    const Json* Find(std::string_view name) const;
    /// The member, or a null value when there is none; lookups can be chained.
    const Json& operator[](std::string_view name) const;

    /// Adds or replaces a member. A null value first becomes an object.
    Json& Set(std::string_view name, Json member);
    /// A null value first becomes an array.
    Json& Push(Json item);

    bool operator==(const Json& other) const;

private:
    template <class Kind>
    const Kind& As(const char* expected) const;
    void DumpTo(std::string& text) const;

    std::variant<std::monostate, bool, std::int64_t, std::uint64_t, double, std::string, Array, Members> value;
};

/// Inside a struct, after its fields: lists those that are its JSON members, under their own names.
#define JSON_MEMBERS(...)                                                                                              \
    template <class Visitor>                                                                                           \
    void VisitMembers(Visitor&& visit)                                                                                 \
    {                                                                                                                  \
        visit(#__VA_ARGS__, __VA_ARGS__);                                                                              \
    }                                                                                                                  \
    static_assert(true)

/// A string that is written as null while it is empty.
struct NullableString : std::string
{
    using std::string::string;
    NullableString(std::string text) : std::string(std::move(text)) {}
};
