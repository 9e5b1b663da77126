#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

std::string_view Trim(std::string_view text);
/// The fields between separators, empty ones included. They point into `text`.
std::vector<std::string_view> Split(std::string_view text, char separator);
/// The non-empty runs between blanks and commas. They point into `text`.
std::vector<std::string_view> Words(std::string_view text);
std::string ToLower(std::string_view text);

/// `ParseValue` reads the whole of a text, whatever the locale, and leaves `value` alone when it cannot. Overload it
/// beside a type to let markup set fields of that type.
bool ParseValue(std::string_view text, bool& value);
bool ParseValue(std::string_view text, int& value);
bool ParseValue(std::string_view text, std::int64_t& value);
bool ParseValue(std::string_view text, float& value);
bool ParseValue(std::string_view text, double& value);
bool ParseValue(std::string_view text, std::string& value);
