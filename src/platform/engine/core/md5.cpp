/*
 * Computes MD5 digests of bytes that may come in pieces. Each byte goes through append, which has
 * digestBlock mix every full block into the state; finalize sends the padding the same way, and
 * only then does hexdigest give text.
 */
#include "platform/engine/core/md5.h"

#include <fmt/core.h>

#include <bit>
#include <cmath>
#include <ostream>

namespace engine {
namespace {

constexpr int steps = 64;
constexpr int rotations[4][4] = {{7, 12, 17, 22}, {5, 9, 14, 20}, {4, 11, 16, 23}, {6, 10, 15, 21}};

const std::array<std::uint32_t, steps>& sines() {
    static const auto table = [] {
        std::array<std::uint32_t, steps> values{};
        // The constants are the whole part of |sin(step + 1)| times 2^32, with the angle in
        // radians.
        for (int step = 0; step < steps; ++step)
            values[step] = static_cast<std::uint32_t>(std::ldexp(std::abs(std::sin(step + 1.0)), 32));
        return values;
    }();
    return table;
}

} // namespace

MD5::MD5(std::string_view text) {
    update(text.data(), text.size());
    finalize();
}

void MD5::update(const void* bytes, size_t length) {
    for (size_t i = 0; !finalized_ && i < length; ++i)
        append(static_cast<const std::uint8_t*>(bytes)[i]);
}

MD5& MD5::finalize() {
    if (finalized_)
        return *this;
    // Taken before the padding, which append counts too.
    const std::uint64_t bits = length_ * 8;
    append(0x80);
    // Leaves eight bytes for the length: 3 bytes of text grow to 56 and then 64, while 60 run on
    // into a second block, to 120 and then 128.
    while (length_ % blockSize != blockSize - sizeof bits)
        append(0);
    for (int shift = 0; shift < 64; shift += 8)
        append(static_cast<std::uint8_t>(bits >> shift));
    finalized_ = true;
    return *this;
}

std::string MD5::hexdigest() const {
    if (!finalized_)
        return {};
    std::string text;
    for (const std::uint32_t word : state_) {
        for (int shift = 0; shift < 32; shift += 8)
            text += fmt::format("{:02x}", word >> shift & 0xff);
    }
    return text;
}

void MD5::append(std::uint8_t byte) {
    block_[length_++ % blockSize] = byte;
    if (length_ % blockSize == 0)
        digestBlock();
}

void MD5::digestBlock() {
    std::array<std::uint32_t, 16> words{};
    // Puts the lowest byte first whatever the machine's own order; hexdigest writes the state out
    // likewise.
    for (size_t i = 0; i < blockSize; ++i)
        words[i / 4] |= std::uint32_t{block_[i]} << i % 4 * 8;

    auto [a, b, c, d] = state_;
    for (int step = 0; step < steps; ++step) {
        const int round = step / 16;
        const std::uint32_t mixed[] = {(b & c) | (~b & d), (b & d) | (c & ~d), b ^ c ^ d, c ^ (b | ~d)};
        // Each round reads the words in its own order: step 16, the first of round 1, takes word
        // 81 % 16 = 1.
        const int word[] = {step, 5 * step + 1, 3 * step + 5, 7 * step};
        const std::uint32_t sum = a + mixed[round] + sines()[step] + words[word[round] % 16];
        a = d;
        d = c;
        c = b;
        b += std::rotl(sum, rotations[round][step % 4]);
    }
    // Added to the earlier state, so that each block's result depends on all blocks before it.
    state_ = {state_[0] + a, state_[1] + b, state_[2] + c, state_[3] + d};
}

std::ostream& operator<<(std::ostream& stream, const MD5& digest) {
    return stream << digest.hexdigest();
}

std::string md5(std::string_view text) {
    return MD5(text).hexdigest();
}

} // namespace engine
