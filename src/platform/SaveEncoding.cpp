/*
 * Turns content into password-encoded text and back. Encode pads the content's Base64 to whole
 * blocks and chains them through the cipher, then puts salt and vector in front. Decode reads the
 * salt first, because the key cannot be derived without it, then reverses the chain, checks the
 * padding and strips it.
 */
#include "platform/SaveEncoding.h"

#include "platform/Base64.h"
#include "platform/Errors.h"
#include "platform/Strings.h"

#include <algorithm>

#include <openssl/evp.h>
#include <openssl/rand.h>

namespace
{
using Block = Rijndael::Block;
constexpr std::size_t blockSize = Rijndael::blockSize;
constexpr int keyIterations = 1000;

Block RandomBlock()
{
    Block block;
    if (RAND_bytes(block.data(), blockSize) != 1)
        Fatal("the system gives no random bytes");
    return block;
}

// The offset must leave a whole block before the end; callers ensure this by working on lengths
// that are multiples of the block size.
Block BlockAt(const std::string& bytes, std::size_t offset)
{
    Block block;
    std::copy_n(bytes.data() + offset, blockSize, block.begin());
    return block;
}

void Append(std::string& bytes, const Block& block)
{
    bytes.append(block.begin(), block.end());
}
} // namespace

Block SaveEncoding::DeriveKey(std::string_view password, const Block& salt)
{
    Block key;
    if (PKCS5_PBKDF2_HMAC_SHA1(password.data(), static_cast<int>(password.size()), salt.data(), blockSize,
                               keyIterations, blockSize, key.data()) != 1)
        Fatal("the save key cannot be derived");
    return key;
}

std::string SaveEncoding::Encode(std::string_view content, std::string_view password)
{
    return Encode(content, password, RandomBlock(), RandomBlock());
}

std::string SaveEncoding::Encode(std::string_view content, std::string_view password, const Block& salt,
                                 const Block& vector)
{
    std::string plain = Base64::Encode(content);
    // From 1 to 32, never 0, so the last byte always tells the count: 40 bytes get 24 more, and 32
    // get a full block.
    const std::size_t padding = blockSize - plain.size() % blockSize;
    plain.append(padding, static_cast<char>(padding));

    const Rijndael cipher(DeriveKey(password, salt));
    std::string bytes;
    Append(bytes, salt);
    Append(bytes, vector);
    Block chain = vector;
    for (std::size_t at = 0; at < plain.size(); at += blockSize)
    {
        chain = cipher.Encrypt(BlockAt(plain, at) ^ chain);
        Append(bytes, chain);
    }
    return Base64::Encode(bytes);
}

std::optional<std::string> SaveEncoding::Decode(std::string_view text, std::string_view password)
{
    const std::string bytes = Base64::Decode(Trim(text)).value_or("");
    // Salt, vector and at least one cipher block make 96 bytes. Text that is not Base64 became
    // empty and ends here too.
    if (bytes.size() < 3 * blockSize || bytes.size() % blockSize != 0)
        return std::nullopt;

    const Rijndael cipher(DeriveKey(password, BlockAt(bytes, 0)));
    std::string plain;
    // Each block is chained to the cipher block before it; for the first, at 64, that is the
    // vector at 32.
    for (std::size_t at = 2 * blockSize; at < bytes.size(); at += blockSize)
        Append(plain, cipher.Decrypt(BlockAt(bytes, at)) ^ BlockAt(bytes, at - blockSize));

    // The size check above leaves at least one block here, so there is a last byte to read.
    const std::size_t padding = static_cast<unsigned char>(plain.back());
    if (padding == 0 || padding > blockSize || !plain.ends_with(std::string(padding, plain.back())))
        return std::nullopt;
    plain.resize(plain.size() - padding);
    return Base64::Decode(plain);
}
