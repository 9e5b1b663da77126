/*
 * Checks the mapping between JSON text and structs with two small types, one nested in the other
 * through a map of shared pointers. Texts are read into them and written back, or ErrorOf gives
 * the message of a failed read.
 */
#include "platform/JsonMapping.h"

#include <gmock/gmock.h>

namespace
{
NAMED_ENUM(Fruit, Apple, Pear);

struct Crate
{
    // Not zero, so that a kept default can be told from a cleared member.
    int size = 3;
    NullableString label;

    JSON_MEMBERS(size, label);
};

struct Stall
{
    // A map with enum keys is written as an object, one with int keys as an array of Key and Value
    // pairs.
    OrderedMap<Fruit, double> prices;
    OrderedMap<int, std::shared_ptr<Crate>> crates;
    std::vector<bool> flags;
    std::uint64_t sold = 0;
    float rate = 0;
    DateTime opened;
    std::string sign;

    JSON_MEMBERS(prices, crates, flags, sold, rate, opened, sign);
};

std::string ErrorOf(const std::string& text)
{
    try
    {
        FromJson<Stall>(Json::Parse(text));
        return "none";
    }
    catch (const JsonError& error)
    {
        return error.what();
    }
}
} // namespace

TEST(JsonTest, EveryKindOfMemberComesBackAsItWasWritten)
{
    // Compared as text, so order counts too: Pear stays before Apple and 7 before 2. The sold
    // number is the largest 64-bit one, which a double would round.
    const std::string text =
        R"({"prices":{"Pear":-1.0,"Apple":9e+307},"crates":[{"Key":7,"Value":{"size":1,"label":null}},)"
        R"({"Key":2,"Value":{"size":3,"label":"{["}}],"flags":[true,false],"sold":18446744073709551615,"rate":0.02,)"
        R"("opened":"0001-01-01T00:00:00.0000000","sign":"Zoë \"☕\"\n"})";
    EXPECT_EQ(ToJson(FromJson<Stall>(Json::Parse(text))).Dump(), text);
}

TEST(JsonTest, MissingAndNullPartsKeepTheirDefaults)
{
    const auto stall =
        FromJson<Stall>(Json::Parse(R"({"x":1,"flags":null,"crates":[{"Key":1},{"Key":2,"Value":{}}]})"));
    // An entry without a Value still gets a crate, not a null pointer.
    EXPECT_EQ(stall.crates.At(1)->size, 3);
    EXPECT_EQ(stall.crates.At(2)->size, 3);
}

TEST(JsonTest, WhatJsonCannotHoldStillGivesReadableText)
{
    EXPECT_TRUE(Json::TryParse(Json(Json::Array{HUGE_VAL, std::nan(""), "\xFF"}).Dump()));
}

TEST(JsonTest, ErrorsSayWhere)
{
    // 3000000000 is above the int limit of 2147483647, and its message names the path to the
    // member. The 100,000 brackets must be refused by depth before they exhaust the stack.
    const std::pair<std::string, const char*> cases[] = {
        {"{\n\"sold\": }", "line 2"},
        {"[]", "expected an object"},
        {R"({"sold":-1})", "sold: "},
        {R"({"prices":{"Plum":1}})", "Plum"},
        {R"({"crates":[{"Key":1,"Value":{"size":3000000000}}]})", "crates: size: "},
        {std::string(100'000, '['), "nested too deeply"}};
    for (const auto& [text, expected] : cases)
        EXPECT_THAT(ErrorOf(text), testing::HasSubstr(expected));
}
