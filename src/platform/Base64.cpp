/*
 * Wraps OpenSSL's block functions for Base64, sizing their buffers and trimming the padding.
 */
#include "platform/Base64.h"

#include <openssl/evp.h>

std::string Base64::Encode(std::string_view bytes)
{
    // Each started group of three bytes takes four characters: 4 bytes give (4 + 2) / 3 * 4 = 8.
    std::string text((bytes.size() + 2) / 3 * 4, '\0');
    EVP_EncodeBlock(reinterpret_cast<unsigned char*>(text.data()), reinterpret_cast<const unsigned char*>(bytes.data()),
                    static_cast<int>(bytes.size()));
    return text;
}

std::optional<std::string> Base64::Decode(std::string_view text)
{
    std::string bytes(text.size(), '\0');
    const int size =
        EVP_DecodeBlock(reinterpret_cast<unsigned char*>(bytes.data()),
                        reinterpret_cast<const unsigned char*>(text.data()), static_cast<int>(text.size()));
    // OpenSSL decodes the padding into zero bytes.
    const int padding = text.ends_with('=') + text.ends_with("==");
    // OpenSSL reports bad input as -1, which is below any padding count. "QQ==" yields 3 bytes,
    // less 2 of padding.
    if (size < padding)
        return std::nullopt;
    bytes.resize(size - padding);
    return bytes;
}
