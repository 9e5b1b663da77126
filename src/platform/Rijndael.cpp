/*
 * Enciphers and deciphers single 32-byte blocks. The lookup tables are computed at compile time,
 * and the constructor expands the key into fifteen round keys that both directions share. Encrypt
 * applies them from first to last; Decrypt takes them from last to first and undoes each step in
 * the opposite order.
 */
#include "platform/Rijndael.h"

#include <bit>

namespace
{
using Byte = std::uint8_t;
using Block = Rijndael::Block;

/// Times two in the cipher's finite field.
constexpr Byte Double(Byte value)
{
    // The bit pushed out at the top is folded back in as 0x1b: 0x80 gives 0x1b, while 0x40 gives
    // plain 0x80.
    return static_cast<Byte>(value << 1 ^ (value >> 7) * 0x1b);
}

struct Tables
{
    std::array<Byte, 256> substitute{};
    std::array<Byte, 256> unsubstitute{};
    /// Which byte the row shift brings to each place. A block is eight columns of four bytes.
    Block shiftSource{};
};

constexpr Tables tables = [] {
    Tables made;
    // The powers of three are all of the field but zero, and a power's inverse is the opposite power.
    std::array<Byte, 256> powers{1};
    for (int i = 1; i < 256; ++i)
        powers[i] = powers[i - 1] ^ Double(powers[i - 1]);
    // Zero has no inverse, so the loop below does not reach it.
    made.substitute[0] = 0x63;
    for (int i = 0; i < 255; ++i)
    {
        // For i = 0 this is powers[255], which is 1 again: 1 is its own inverse, and its
        // substitute becomes 0x1f ^ 0x63 = 0x7c.
        const Byte inverse = powers[255 - i];
        made.substitute[powers[i]] = inverse ^ std::rotl(inverse, 1) ^ std::rotl(inverse, 2) ^ std::rotl(inverse, 3) ^
                                     std::rotl(inverse, 4) ^ 0x63;
    }
    for (int i = 0; i < 256; ++i)
        made.unsubstitute[made.substitute[i]] = static_cast<Byte>(i);

    constexpr int rowShifts[] = {0, 1, 3, 4};
    // The row is i % 4, and moving by one column is four bytes: place 30, in row 2, takes byte (30
    // + 12) % 32 = 10.
    for (std::size_t i = 0; i < Rijndael::blockSize; ++i)
        made.shiftSource[i] = (i + 4 * rowShifts[i % 4]) % Rijndael::blockSize;
    return made;
}();

void MixColumns(Block& state)
{
    for (std::size_t at = 0; at < state.size(); at += 4)
    {
        // A copy, because the loop overwrites bytes that later rows still need.
        const Byte column[] = {state[at], state[at + 1], state[at + 2], state[at + 3]};
        const Byte all = column[0] ^ column[1] ^ column[2] ^ column[3];
        for (int row = 0; row < 4; ++row)
            state[at + row] ^= all ^ Double(column[row] ^ column[(row + 1) % 4]);
    }
}

/// Mixing four times changes nothing, so three times undoes it. Files are only read at launch.
void UnmixColumns(Block& state)
{
    for (int i = 0; i < 3; ++i)
        MixColumns(state);
}
} // namespace

Block operator^(Block left, const Block& right)
{
    for (std::size_t i = 0; i < left.size(); ++i)
        left[i] ^= right[i];
    return left;
}

Rijndael::Rijndael(const Block& key) : roundKeys{key}
{
    Byte constant = 1;
    for (int round = 1; round <= rounds; ++round, constant = Double(constant))
    {
        const Block& last = roundKeys[round - 1];
        Block& next = roundKeys[round];
        for (std::size_t i = 0; i < 4; ++i)
            next[i] = last[i] ^ tables.substitute[last[blockSize - 4 + (i + 1) % 4]];
        next[0] ^= constant;
        // Goes upwards, since each column builds on the one just made. The fifth column, bytes 16
        // to 19, is substituted as well, but not rotated like the first.
        for (std::size_t i = 4; i < blockSize; ++i)
            next[i] = last[i] ^ (i / 4 == 4 ? tables.substitute[next[i - 4]] : next[i - 4]);
    }
}

Block Rijndael::Encrypt(const Block& plain) const
{
    Block state = plain ^ roundKeys[0];
    for (int round = 1; round <= rounds; ++round)
    {
        Block shifted;
        for (std::size_t i = 0; i < blockSize; ++i)
            shifted[i] = tables.substitute[state[tables.shiftSource[i]]];
        // The last round does not mix, and Decrypt leaves out the same one.
        if (round < rounds)
            MixColumns(shifted);
        state = shifted ^ roundKeys[round];
    }
    return state;
}

Block Rijndael::Decrypt(const Block& cipher) const
{
    Block state = cipher;
    for (int round = rounds; round >= 1; --round)
    {
        Block shifted = state ^ roundKeys[round];
        if (round < rounds)
            UnmixColumns(shifted);
        // Writes to the place that Encrypt read from. The sources are all different, so every byte
        // of the state is replaced.
        for (std::size_t i = 0; i < blockSize; ++i)
            state[tables.shiftSource[i]] = tables.unsubstitute[shifted[i]];
    }
    return state ^ roundKeys[0];
}
