#pragma once

#include <cstddef>
#include <memory>
#include <string>

namespace engine {

/// The bytes of a font file, mapped once for every reader of it: the rasteriser and the shaper each read
/// only the tables they need, and a page that both read is in memory once.
class FontFile {
public:
    /// Null for a file that cannot be read or is empty.
    static std::shared_ptr<const FontFile> open(const std::string& fullPath);

    FontFile(const FontFile&) = delete;
    FontFile& operator=(const FontFile&) = delete;
    ~FontFile();

    const unsigned char* bytes() const { return bytes_; }
    size_t size() const { return size_; }
    /// Whether both hold the same bytes, as two names of one font do.
    bool sameAs(const FontFile& other) const;

private:
    FontFile(const unsigned char* bytes, size_t size) : bytes_(bytes), size_(size) {}

    const unsigned char* bytes_;
    size_t size_;
};

} // namespace engine
