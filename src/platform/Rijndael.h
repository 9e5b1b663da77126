#pragma once

#include <array>
#include <cstdint>

/// The Rijndael cipher with a 256-bit key and a 256-bit block. AES fixed the block at 128 bits, so no library has it.
class Rijndael
{
public:
    static constexpr std::size_t blockSize = 32;
    using Block = std::array<std::uint8_t, blockSize>;

    explicit Rijndael(const Block& key);

    Block Encrypt(const Block& plain) const;
    Block Decrypt(const Block& cipher) const;

private:
    static constexpr int rounds = 14;

    std::array<Block, rounds + 1> roundKeys;
};

Rijndael::Block operator^(Rijndael::Block left, const Rijndael::Block& right);
