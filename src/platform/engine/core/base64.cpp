/*
 * Turns bytes into Base64 text and back through a 32-bit buffer, of which the low `count` bits are
 * still to be used. Older bits stay above them, and the modulo in encode and the cast to char in
 * decode cut those off.
 */
#include "platform/engine/core/base64.h"

#include <cstdint>

namespace engine::base64 {
namespace {

constexpr std::string_view alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr std::string_view whiteSpace = " \t\r\n";
constexpr int digitBits = 6;
constexpr int byteBits = 8;

} // namespace

std::string encode(std::string_view bytes) {
    std::string text;
    std::uint32_t bits = 0;
    int count = 0;
    for (const unsigned char byte : bytes) {
        bits = bits << byteBits | byte;
        for (count += byteBits; count >= digitBits; count -= digitBits)
            text += alphabet[(bits >> (count - digitBits)) % alphabet.size()];
    }
    // Zeros fill up the last digit: the byte 0x41 gives Q, then its last two bits, 01, become
    // 010000, another Q, and the text is QQ==.
    if (count > 0)
        text += alphabet[(bits << (digitBits - count)) % alphabet.size()];
    while (text.size() % 4 != 0)
        text += '=';
    return text;
}

std::optional<std::string> decode(std::string_view text) {
    std::string bytes;
    std::uint32_t bits = 0;
    int count = 0;
    bool padded = false;
    for (const char letter : text) {
        // After the first = only more of them and white space may follow.
        padded = padded || letter == '=';
        if (letter == '=' || whiteSpace.find(letter) != std::string_view::npos)
            continue;
        const auto digit = alphabet.find(letter);
        if (padded || digit == std::string_view::npos)
            return std::nullopt;
        bits = bits << digitBits | static_cast<std::uint32_t>(digit);
        count += digitBits;
        if (count >= byteBits) {
            count -= byteBits;
            bytes += static_cast<char>(bits >> count);
        }
    }
    // A lone last letter holds six bits, too few for a byte.
    if (count == digitBits)
        return std::nullopt;
    return bytes;
}

} // namespace engine::base64
