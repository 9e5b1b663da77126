#pragma once

#include "platform/Rijndael.h"

#include <optional>
#include <string>
#include <string_view>

/// The password encoding of a save file: Base64 of salt, vector and the Rijndael-CBC cipher of the content's Base64,
/// under a key derived from password and salt.
namespace SaveEncoding
{
/// With a fresh random salt and vector.
std::string Encode(std::string_view content, std::string_view password);
std::string Encode(std::string_view content, std::string_view password, const Rijndael::Block& salt,
                   const Rijndael::Block& vector);
/// The key of a file with this salt.
Rijndael::Block DeriveKey(std::string_view password, const Rijndael::Block& salt);
/// Nothing when the text is damaged or was made with another password.
std::optional<std::string> Decode(std::string_view text, std::string_view password);
} // namespace SaveEncoding
