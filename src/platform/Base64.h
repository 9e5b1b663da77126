#pragma once

#include <optional>
#include <string>
#include <string_view>

/// The standard alphabet, padded, without line breaks.
namespace Base64
{
std::string Encode(std::string_view bytes);
std::optional<std::string> Decode(std::string_view text);
} // namespace Base64
