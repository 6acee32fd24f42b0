#include "platform/engine/render/resampled_copies.h"

#include "platform/engine/core/md5.h"
#include "platform/engine/files/files.h"

#include <sys/stat.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <filesystem>
#include <memory>

namespace engine::resampled_copies {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view extension = ".pixels";
/// Changes whenever the pixels of a size would come out otherwise.
constexpr std::uint32_t layout = 1;

/// What a kept copy starts with: whose copy it is, and of what size.
struct Header {
    std::array<char, 4> tag{'K', '5', 'R', 'C'};
    std::uint32_t layout = resampled_copies::layout;
    std::uint64_t sourceBytes = 0;
    std::int64_t sourceSeconds = 0;
    std::int64_t sourceNanoseconds = 0;
    std::int32_t width = 0;
    std::int32_t height = 0;

    bool operator==(const Header&) const = default;
};

std::optional<Header> headerFor(const std::string& source, int width, int height) {
    struct stat file {};
    if (stat(source.c_str(), &file) != 0)
        return std::nullopt;
    return Header{.sourceBytes = static_cast<std::uint64_t>(file.st_size),
                  .sourceSeconds = file.st_mtim.tv_sec,
                  .sourceNanoseconds = file.st_mtim.tv_nsec,
                  .width = width,
                  .height = height};
}

size_t pixelBytes(int width, int height) {
    return static_cast<size_t>(width) * static_cast<size_t>(height) * Image::channels;
}

std::string pathOf(const std::string& source) {
    return folder() + md5(source) + std::string(extension);
}

/// Takes the oldest copies away until the rest fit, apart from the one just kept.
void trim(const std::string& kept) {
    struct Copy {
        fs::path path;
        std::uintmax_t bytes;
        fs::file_time_type written;
    };
    std::vector<Copy> copies;
    std::uintmax_t total = 0;
    std::error_code error;
    for (const auto& entry : fs::directory_iterator(folder(), error)) {
        if (entry.path().extension() != extension || !entry.is_regular_file(error))
            continue;
        const std::uintmax_t bytes = entry.file_size(error);
        total += error ? 0 : bytes;
        if (entry.path() != kept)
            copies.push_back({entry.path(), bytes, entry.last_write_time(error)});
    }
    std::ranges::sort(copies, {}, &Copy::written);
    for (auto copy = copies.begin(); total > largestFolder && copy != copies.end(); ++copy) {
        if (fs::remove(copy->path, error))
            total -= copy->bytes;
    }
}

} // namespace

std::string folder() {
    return files::writableDirectory() + "resampled/";
}

std::optional<Image> find(const std::string& source, int width, int height) {
    const auto expected = headerFor(source, width, height);
    if (!expected)
        return std::nullopt;
    const std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::fopen(pathOf(source).c_str(), "rbe"),
                                                               std::fclose);
    Header header;
    if (!file || std::fread(&header, sizeof header, 1, file.get()) != 1 || !(header == *expected))
        return std::nullopt;
    Image copy = Image::blank(width, height);
    if (std::fread(copy.pixels.data(), 1, copy.pixels.size(), file.get()) != copy.pixels.size() ||
        std::fgetc(file.get()) != EOF)
        return std::nullopt;
    return copy;
}

void keep(const std::string& source, const Image& copy) {
    const auto header = headerFor(source, copy.width, copy.height);
    if (!header || copy.pixels.size() != pixelBytes(copy.width, copy.height))
        return;
    const std::string path = pathOf(source);
    const auto bytesOf = [](const auto* start, size_t size) {
        return std::string_view(reinterpret_cast<const char*>(start), size);
    };
    if (files::write(path,
                     {bytesOf(&*header, sizeof *header), bytesOf(copy.pixels.data(), copy.pixels.size())}))
        trim(path);
}

} // namespace engine::resampled_copies
