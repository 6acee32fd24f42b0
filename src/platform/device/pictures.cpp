/*
 * Finds the player's picture folder, lists the pictures in it, makes small previews and copies a
 * chosen file. What counts as a picture is decided by a file's first bytes, never by its
 * extension, and whole files are read only up to `largestBytes`. Missing or unreadable files lead
 * to empty results or a `Copy` value. The installed chooser is kept here too, for the device
 * services to call.
 */
#include "platform/device/pictures.h"

#include "platform/engine/core/md5.h"
#include "platform/engine/render/image.h"
#include "platform/engine/render/pixels.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <string_view>

namespace device::pictures {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view pngStart = "\x89PNG\r\n\x1a\n";
constexpr std::string_view jpegStart = "\xff\xd8\xff";
constexpr char picturesSetting[] = "XDG_PICTURES_DIR";

// Empty until `setChooser` is called, and a picture request is answered as failed while it is.
Chooser installed;

fs::path home() {
    const char* folder = std::getenv("HOME");
    return folder ? fs::path(folder) : fs::path();
}

/// The line `XDG_PICTURES_DIR="$HOME/Bilder"` of the user's folder settings, if there is one.
fs::path namedByUserFolders() {
    const char* config = std::getenv("XDG_CONFIG_HOME");
    // An empty variable counts as unset, and the settings are then sought in .config under the
    // home folder.
    const fs::path settings = (config && *config ? fs::path(config) : home() / ".config") / "user-dirs.dirs";
    std::ifstream file(settings);
    for (std::string line; std::getline(file, line);) {
        if (!line.starts_with(picturesSetting))
            continue;
        const size_t open = line.find('"');
        const size_t close = line.rfind('"');
        // A line with a single quotation mark finds it from both ends, so `close` equals `open`
        // and the line is rejected.
        if (open == std::string::npos || close <= open)
            return {};
        std::string value = line.substr(open + 1, close - open - 1);
        // From "$HOME/Bilder" the rest is "/Bilder". Its leading slash must go, because joining a
        // path with an absolute one would discard the home folder.
        if (value.starts_with("$HOME"))
            return home() / fs::path(value.substr(std::string_view("$HOME").size())).relative_path();
        // Any other relative value is refused, and `folder` then falls back to Pictures.
        return fs::path(value).is_absolute() ? fs::path(value) : fs::path();
    }
    return {};
}

bool isPicture(std::string_view bytes) {
    return bytes.starts_with(pngStart) || bytes.starts_with(jpegStart);
}

/// The whole file, or none when it is larger than a picture may be.
std::optional<std::string> readPicture(const fs::path& path) {
    // Read rather than asked for its size, so that a file that grows meanwhile cannot pass.
    std::ifstream file(path, std::ios::binary);
    // The one extra byte reveals a file over the limit: if it gets filled, the file is too large.
    // A file that cannot be opened yields empty text instead, which callers reject as no picture.
    std::string bytes(largestBytes + 1, '\0');
    file.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    bytes.resize(static_cast<size_t>(file.gcount()));
    if (bytes.size() > largestBytes)
        return std::nullopt;
    return bytes;
}

bool startsAsPicture(const fs::path& path) {
    std::array<char, pngStart.size()> start{};
    std::ifstream file(path, std::ios::binary);
    file.read(start.data(), start.size());
    // Only the bytes actually read are compared, so a file shorter than the signature does not
    // match.
    const std::string_view read(start.data(), static_cast<size_t>(file.gcount()));
    return isPicture(read);
}

} // namespace

fs::path folder(const std::string& named) {
    if (!named.empty())
        return named;
    const fs::path configured = namedByUserFolders();
    return configured.empty() ? home() / "Pictures" : configured;
}

std::vector<fs::path> list(const fs::path& folder, size_t most) {
    std::vector<fs::path> found;
    std::error_code error;
    // `increment` overwrites the error left by an entry that could not be examined, so such an
    // entry is merely skipped. Failing to open or advance the directory ends the loop.
    for (fs::directory_iterator entry(folder, error), end; !error && entry != end; entry.increment(error)) {
        if (entry->is_regular_file(error) && startsAsPicture(entry->path()))
            found.push_back(entry->path());
    }
    // Directory order is unspecified, so sorting comes before the cut and the first `most` paths
    // are the ones kept.
    std::ranges::sort(found);
    found.resize(std::min(found.size(), most));
    return found;
}

std::string preview(const fs::path& picture, int longestSide, const std::string& folder) {
    std::error_code error;
    const auto changed = fs::last_write_time(picture, error).time_since_epoch().count();
    const auto size = fs::file_size(picture, error);
    if (error)
        return {};
    // The name is drawn from path, size and time of change, so an edited picture gets a new
    // preview. `folder` is joined as it stands and must end in a separator.
    const std::string path =
        folder + engine::md5(fmt::format("{}\n{}\n{}", picture.string(), size, changed)) + ".png";
    if (fs::exists(path, error))
        return path;
    const std::optional<std::string> bytes = readPicture(picture);
    std::optional<engine::Image> image =
        bytes && isPicture(*bytes) ? engine::Image::decode(*bytes) : std::nullopt;
    if (!image || image->empty())
        return {};
    // Colours are weighted by alpha before any averaging, as otherwise the hidden colour of
    // transparent pixels would bleed into the edges. PNG stores unweighted colours, hence the
    // reverse step before saving.
    engine::pixels::premultiply(*image);
    // Halving does the coarse work and one resampling the rest. With a longest side of 256, 4096 x
    // 2048 is halved to 512 x 256, then scaled by 0.5 to 256 x 128. Smaller pictures are not
    // enlarged.
    while (std::max(image->width, image->height) > 2 * longestSide)
        *image = engine::pixels::halved(*image);
    const double scale = static_cast<double>(longestSide) / std::max(image->width, image->height);
    if (scale < 1) {
        // A very thin picture could round down to zero, so each side keeps at least one pixel.
        const int width = std::max(1, static_cast<int>(image->width * scale));
        const int height = std::max(1, static_cast<int>(image->height * scale));
        *image = engine::pixels::resampled(std::move(*image), width, height);
    }
    engine::pixels::unpremultiply(*image);
    fs::create_directories(folder, error);
    return image->savePng(path) ? path : std::string();
}

Copy copy(const fs::path& from, const std::string& to) {
    const std::optional<std::string> bytes = readPicture(from);
    if (!bytes)
        return Copy::tooLarge;
    if (!isPicture(*bytes))
        return Copy::unreadable;
    // Opened only after the checks, because opening empties the target: a rejected source leaves
    // an existing file untouched.
    std::ofstream copied(to, std::ios::binary | std::ios::trunc);
    copied.write(bytes->data(), static_cast<std::streamsize>(bytes->size()));
    // Flushing brings out write errors, such as a full disk, before the result is decided. A
    // target that could not be opened fails here as well.
    return copied.flush() ? Copy::copied : Copy::unreadable;
}

void setChooser(Chooser chooser) {
    installed = std::move(chooser);
}

const Chooser& chooser() {
    return installed;
}

} // namespace device::pictures
