/*
 * Enciphers and deciphers strings by packing their bytes into words, changing the words in place
 * round by round, and unpacking them. Both directions share `wordsFor`, `roundsFor` and `mix`, so
 * a change to one of these makes existing files unreadable. Deciphering walks rounds and words
 * backwards, because each step needs the neighbours as they were when it was enciphered.
 */
#include "ui/reader/xxtea.h"

#include <algorithm>
#include <cstdint>
#include <vector>

namespace xxtea {
namespace {

using Word = std::uint32_t;
using Words = std::vector<Word>;

constexpr Word delta = 0x9e3779b9;
constexpr size_t wordBytes = 4;
constexpr size_t keyWords = 4;

Words toWords(std::string_view bytes, size_t count) {
    Words words(count);
    // Without the unsigned cast, a byte from 0x80 up could set the higher bits too, where `char`
    // is signed.
    for (size_t i = 0; i < std::min(bytes.size(), count * wordBytes); ++i)
        words[i / wordBytes] |= Word{static_cast<unsigned char>(bytes[i])} << (i % wordBytes * 8);
    return words;
}

std::string toBytes(const Words& words, size_t count) {
    std::string bytes(count, '\0');
    for (size_t i = 0; i < count; ++i)
        bytes[i] = static_cast<char>(words[i / wordBytes] >> (i % wordBytes * 8));
    return bytes;
}

/// With the length, and at least the two that the cipher needs.
size_t wordsFor(size_t length) {
    // Five bytes take two words and one for the length, so 3; an empty text takes 2.
    return std::max<size_t>((length + wordBytes - 1) / wordBytes, 1) + 1;
}

Word roundsFor(const Words& block) {
    // Short blocks get more rounds: 2 words give 32, 60 words give 6.
    return static_cast<Word>(6 + 52 / block.size());
}

/// What a round adds to one word, from its two neighbours.
Word mix(const Words& block, size_t index, Word round, const Words& key) {
    const Word before = block[(index + block.size() - 1) % block.size()];
    const Word after = block[(index + 1) % block.size()];
    const Word sum = round * delta;
    return (((before >> 5) ^ (after << 2)) + ((after >> 3) ^ (before << 4))) ^
           ((sum ^ after) + (key[(index ^ (sum >> 2)) % keyWords] ^ before));
}

} // namespace

std::string encipher(std::string_view plain, std::string_view key) {
    const Words keyBlock = toWords(key, keyWords);
    Words block = toWords(plain, wordsFor(plain.size()));
    block.back() = static_cast<Word>(plain.size());
    for (Word round = 1; round <= roundsFor(block); ++round) {
        for (size_t i = 0; i < block.size(); ++i)
            block[i] += mix(block, i, round, keyBlock);
    }
    return toBytes(block, block.size() * wordBytes);
}

std::optional<std::string> decipher(std::string_view cipher, std::string_view key) {
    if (cipher.size() < wordsFor(0) * wordBytes || cipher.size() % wordBytes != 0)
        return std::nullopt;
    const Words keyBlock = toWords(key, keyWords);
    Words block = toWords(cipher, cipher.size() / wordBytes);
    for (Word round = roundsFor(block); round > 0; --round) {
        for (size_t i = block.size(); i-- > 0;)
            block[i] -= mix(block, i, round, keyBlock);
    }
    // A length of 5 fits a block of 3 words and no other size. This also keeps `toBytes` from
    // reading past the block.
    if (wordsFor(block.back()) != block.size())
        return std::nullopt;
    return toBytes(block, block.back());
}

} // namespace xxtea
