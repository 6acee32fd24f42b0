#include "platform/engine/render/resampled_copies.h"

#include "platform/engine/files/files.h"

#include <sys/stat.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <mutex>
#include <optional>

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

/// The folders that copied files lie in, and under which folder of the copies each one's copies lie: the
/// shipped files, whose copies are the same wherever the program is installed, and the player's own.
std::array<std::pair<std::string, std::string_view>, 2> roots() {
    return {{{files::dataRoot(), "shipped/"}, {files::writableDirectory(), "own/"}}};
}

bool climbs(std::string_view path) {
    return std::ranges::any_of(fs::path(path), [](const fs::path& part) { return part == ".."; });
}

/// Where under the folder the copy of the file lies; none for a file elsewhere.
std::optional<std::string> placeOf(std::string_view source) {
    for (const auto& [root, place] : roots()) {
        if (source.starts_with(root) && source.size() > root.size() && !climbs(source.substr(root.size())))
            return std::string(place) + std::string(source.substr(root.size()));
    }
    return std::nullopt;
}

std::optional<std::string> pathOf(std::string_view source) {
    const auto place = placeOf(source);
    return place ? std::optional(folder() + *place + std::string(extension)) : std::nullopt;
}

/// The file that a copy, at that place under the folder, was made of; none for a name of another kind.
std::optional<std::string> sourceOf(std::string_view place) {
    if (!place.ends_with(extension))
        return std::nullopt;
    const std::string_view inside = place.substr(0, place.size() - extension.size());
    for (const auto& [root, folder] : roots()) {
        if (inside.starts_with(folder) && !climbs(inside))
            return root + std::string(inside.substr(folder.size()));
    }
    return std::nullopt;
}

bool copyOfTheFileAsItIs(const fs::path& copy, const std::string& source) {
    const std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::fopen(copy.c_str(), "rbe"), std::fclose);
    Header header;
    if (!file || std::fread(&header, sizeof header, 1, file.get()) != 1)
        return false;
    const auto expected = headerFor(source, header.width, header.height);
    return expected && header == *expected;
}

/// Takes away what is no copy of a file as it is now: copies of files that have gone or been written since,
/// such as those that an installation left before it moved, and whatever else the folder holds. Then the
/// oldest copies, apart from the one just kept, until the rest fit.
void tidy(const std::string& kept) {
    struct Copy {
        fs::path path;
        std::uintmax_t bytes;
        fs::file_time_type written;
    };
    std::vector<Copy> copies;
    std::vector<fs::path> unused, folders;
    std::uintmax_t total = 0;
    std::error_code error;
    const std::string root = folder();
    for (auto entry = fs::recursive_directory_iterator(root, error);
         !error && entry != fs::recursive_directory_iterator(); entry.increment(error)) {
        if (entry->is_directory(error)) {
            folders.push_back(entry->path());
            continue;
        }
        const std::string path = entry->path().generic_string();
        const auto source = sourceOf(std::string_view(path).substr(std::min(path.size(), root.size())));
        if (!source || !copyOfTheFileAsItIs(entry->path(), *source)) {
            unused.push_back(entry->path());
            continue;
        }
        const std::uintmax_t bytes = entry->file_size(error);
        total += error ? 0 : bytes;
        if (entry->path() != kept)
            copies.push_back({entry->path(), bytes, entry->last_write_time(error)});
    }
    for (const fs::path& path : unused)
        fs::remove(path, error);
    // The deepest first, so that a folder that holds only emptied folders goes too.
    for (auto each = folders.rbegin(); each != folders.rend(); ++each)
        fs::remove(*each, error);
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
    const auto path = pathOf(source);
    if (!expected || !path)
        return std::nullopt;
    const std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::fopen(path->c_str(), "rbe"), std::fclose);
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
    const auto path = pathOf(source);
    if (!header || !path || copy.pixels.size() != pixelBytes(copy.width, copy.height))
        return;
    // One at a time: tidying would take away the file that another thread is writing.
    static std::mutex keeping;
    const std::lock_guard lock(keeping);
    const auto bytesOf = [](const auto* start, size_t size) {
        return std::string_view(reinterpret_cast<const char*>(start), size);
    };
    if (files::write(*path,
                     {bytesOf(&*header, sizeof *header), bytesOf(copy.pixels.data(), copy.pixels.size())}))
        tidy(*path);
}

} // namespace engine::resampled_copies
