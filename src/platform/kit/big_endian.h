/*
 * Writes and reads numbers with the most significant byte first, whatever order the machine uses.
 * The two templates undo each other.
 */
#pragma once

#include "platform/kit/codec.h"

#include <algorithm>
#include <array>
#include <bit>

namespace kit {

// The 16-bit number 0x0102 is appended as 01 02; a little-endian machine holds it as 02 01, hence
// the reversal.
template <class Number>
void appendBigEndian(Bytes& out, Number number) {
    auto bytes = std::bit_cast<std::array<std::uint8_t, sizeof number>>(number);
    if constexpr (std::endian::native == std::endian::little)
        std::reverse(bytes.begin(), bytes.end());
    for (const std::uint8_t byte : bytes)
        out.push_back(byte);
}

/// From the start of `in`, which must be long enough.
template <class Number>
Number readBigEndian(ByteView in) {
    std::array<std::uint8_t, sizeof(Number)> bytes;
    // Bytes beyond the number's size are ignored.
    std::copy_n(in.first(bytes.size()).begin(), bytes.size(), bytes.begin());
    if constexpr (std::endian::native == std::endian::little)
        std::reverse(bytes.begin(), bytes.end());
    return std::bit_cast<Number>(bytes);
}

} // namespace kit
