/*
 * Maps a whole font file into memory for reading and unmaps it when the last shared owner lets go.
 */
#include "platform/engine/text/font_file.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstring>

namespace engine {

std::shared_ptr<const FontFile> FontFile::open(const std::string& fullPath) {
    const int descriptor = ::open(fullPath.c_str(), O_RDONLY | O_CLOEXEC);
    if (descriptor < 0)
        return nullptr;
    struct stat file {};
    void* mapped = MAP_FAILED;
    // An empty file is caught here, since mmap refuses a length of 0.
    if (fstat(descriptor, &file) == 0 && file.st_size > 0)
        mapped = mmap(nullptr, static_cast<size_t>(file.st_size), PROT_READ, MAP_PRIVATE, descriptor, 0);
    // The mapping outlives the descriptor, so it can be closed on success and failure alike.
    close(descriptor);
    if (mapped == MAP_FAILED)
        return nullptr;
    // The constructor is private, which rules out make_shared.
    return std::shared_ptr<const FontFile>(
        new FontFile(static_cast<const unsigned char*>(mapped), static_cast<size_t>(file.st_size)));
}

FontFile::~FontFile() {
    munmap(const_cast<unsigned char*>(bytes_), size_);
}

bool FontFile::sameAs(const FontFile& other) const {
    // Sizes go first: memcmp reads that many bytes from both mappings.
    return size_ == other.size_ && std::memcmp(bytes_, other.bytes_, size_) == 0;
}

} // namespace engine
