#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <iosfwd>
#include <string>
#include <string_view>

namespace engine {

/// The MD5 digest of RFC 1321: for cache keys, and for protocols that prescribe it.
class MD5 {
public:
    MD5() = default;
    /// The finished digest of `text`.
    explicit MD5(std::string_view text);

    /// Does nothing after `finalize`.
    void update(const void* bytes, size_t length);
    MD5& finalize();
    /// 32 lower-case hexadecimal characters; empty before `finalize`.
    std::string hexdigest() const;

private:
    static constexpr size_t blockSize = 64;

    void append(std::uint8_t byte);
    void digestBlock();

    std::array<std::uint32_t, 4> state_{0x67452301, 0xefcdab89, 0x98badcfe, 0x10325476};
    std::array<std::uint8_t, blockSize> block_{};
    std::uint64_t length_ = 0;
    bool finalized_ = false;
};

std::ostream& operator<<(std::ostream& stream, const MD5& digest);

std::string md5(std::string_view text);

} // namespace engine
