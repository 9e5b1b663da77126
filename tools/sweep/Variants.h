#pragma once

#include "platform/Json.h"

#include <string>
#include <vector>

/// One bad value in one place of a record.
struct Variant
{
    /// Of the list of live states.
    int state = 0;
    std::string key;
    /// Member names, and indices of lists as numbers.
    std::vector<Json> path;
    int change = 0;

    /// "Helper.Helper.Special = 99999"
    std::string Name() const;
    /// The record with the change made.
    Json Apply(const Json& record) const;
};

/// Every change that makes a difference to the record: each bad value in each member and list item (the first and
/// the last of a list), each member left out, and each name of a map replaced by an unknown one.
std::vector<Variant> VariantsOf(int state, const std::string& key, const Json& record);
