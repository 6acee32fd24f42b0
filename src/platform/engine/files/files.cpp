/*
 * Finds files along a list of folders, reads them whole or in part, and replaces them through a
 * temporary file. Reading goes through `resolve`, which turns a name into a full path and
 * remembers it; writing takes its path as given and skips the search. The folders, the remembered
 * paths and the writable directory are one shared state under one mutex, and a change of the
 * folders forgets the remembered paths.
 */
#include "platform/engine/files/files.h"

#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>
#include <mutex>

namespace engine::files {
namespace {

namespace fs = std::filesystem;

struct State {
    std::mutex mutex;
    std::vector<std::string> searchPaths;
    std::map<std::string, std::string, std::less<>> found;
    std::string writableDirectory;
};

// Not freed, so that calls made while the program exits still find it.
State& state() {
    static auto* instance = new State;
    return *instance;
}

using File = std::unique_ptr<std::FILE, int (*)(std::FILE*)>;

std::string withSlash(std::string_view folder) {
    return std::string(folder) + (folder.ends_with('/') ? "" : "/");
}

std::string searchFolder(std::string_view folder) {
    return withSlash(isAbsolute(folder) ? std::string(folder) : dataRoot() + std::string(folder));
}

// System calls end a path at a null byte and would test another, shorter path, so such a name is
// refused.
bool isFile(const std::string& path) {
    std::error_code error;
    return path.find('\0') == std::string::npos && fs::is_regular_file(path, error);
}

std::string search(const std::vector<std::string>& folders, std::string_view name) {
    for (const auto& folder : folders) {
        if (auto path = folder + std::string(name); isFile(path))
            return path;
    }
    const auto path = dataRoot() + std::string(name);
    return isFile(path) ? path : std::string();
}

// An empty or relative environment value is passed over. The password database then stands in for
// HOME, and "/" for a user it does not know.
std::string dataHome() {
    if (const char* folder = std::getenv("XDG_DATA_HOME"); folder && isAbsolute(folder))
        return withSlash(folder);
    const char* home = std::getenv("HOME");
    if (!home || !isAbsolute(home)) {
        const passwd* user = getpwuid(getuid());
        home = user ? user->pw_dir : "/";
    }
    return withSlash(home) + ".local/share/";
}

bool writeAll(int descriptor, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(descriptor, bytes.data(), bytes.size());
        if (written < 0 && errno != EINTR)
            return false;
        // A write may take fewer bytes than offered: 4 of 10 leave 6 for the next round. An
        // interrupted one returns -1 and must count as 0, since -1 as a size would be huge.
        bytes.remove_prefix(static_cast<size_t>(std::max<ssize_t>(written, 0)));
    }
    return true;
}

bool writeAndClose(int descriptor, std::initializer_list<std::string_view> parts) {
    // The data is synced before the caller renames the file, so that the new name does not stand
    // for bytes still missing from the disk after a crash.
    const bool complete =
        std::ranges::all_of(parts, [&](std::string_view part) { return writeAll(descriptor, part); }) &&
        fdatasync(descriptor) == 0;
    // `close` stands first so that it runs even when writing has failed.
    return close(descriptor) == 0 && complete;
}

} // namespace

const std::string& dataRoot() {
    static const auto* root = [] {
        std::error_code error;
        // A program at /opt/game/bin/game gives "/opt/game/share/".
        const auto program = fs::read_symlink("/proc/self/exe", error);
        return new std::string(withSlash((program.parent_path().parent_path() / "share").string()));
    }();
    return *root;
}

void setSearchPaths(const std::vector<std::string>& folders) {
    const std::lock_guard lock(state().mutex);
    state().searchPaths.clear();
    for (const auto& folder : folders)
        state().searchPaths.push_back(searchFolder(folder));
    state().found.clear();
}

void addSearchPath(std::string_view folder) {
    const std::lock_guard lock(state().mutex);
    state().searchPaths.push_back(searchFolder(folder));
    // The new folder is searched before the data root, so a name remembered from the root may now
    // belong to a file in this folder.
    state().found.clear();
}

std::string resolve(std::string_view name) {
    if (isAbsolute(name))
        return isFile(std::string(name)) ? std::string(name) : std::string();

    // Held over the search as well, or a path found in the old folders could be remembered just
    // after a change had cleared them.
    const std::lock_guard lock(state().mutex);
    if (const auto known = state().found.find(name); known != state().found.end())
        return known->second;
    auto path = search(state().searchPaths, name);
    // A miss is not remembered, so a file that appears later is found.
    if (!path.empty())
        state().found.emplace(name, path);
    return path;
}

bool exists(std::string_view name) {
    return !resolve(name).empty();
}

bool isShipped(std::string_view name) {
    // Normalizing first takes out "..", so a path that starts in the root but climbs out of it
    // does not count. A missing file gives the empty text and thus false.
    return fs::path(resolve(name)).lexically_normal().string().starts_with(dataRoot());
}

bool isAbsolute(std::string_view path) {
    return path.starts_with('/');
}

Edition editionOf(const std::string& fullPath) {
    struct stat file {};
    stat(fullPath.c_str(), &file);
    return {file.st_ino, file.st_size, file.st_mtim.tv_sec, file.st_mtim.tv_nsec};
}

std::string folderOf(std::string_view path) {
    const auto slash = path.rfind('/');
    return slash == std::string_view::npos ? std::string() : std::string(path.substr(0, slash + 1));
}

std::optional<std::string> read(std::string_view name) {
    const File file(std::fopen(resolve(name).c_str(), "rbe"), std::fclose);
    if (!file)
        return std::nullopt;
    // At once into room for the whole file, which block by block would be copied again at every doubling;
    // whatever it has gained since follows by blocks.
    std::string bytes;
    struct stat status {};
    if (fstat(fileno(file.get()), &status) == 0 && status.st_size > 0)
        bytes.resize(static_cast<size_t>(status.st_size));
    // Cuts the text to what was really read, in case the file has shrunk. When no size was known
    // this reads nothing, and the loop below fetches it all.
    bytes.resize(std::fread(bytes.data(), 1, bytes.size(), file.get()));
    char block[64 * 1024];
    while (const size_t count = std::fread(block, 1, sizeof block, file.get()))
        bytes.append(block, count);
    // A short count means the end or an error alike; this tells them apart, so that half a file is
    // not passed off as whole.
    if (std::ferror(file.get()))
        return std::nullopt;
    return bytes;
}

std::optional<std::string> readStart(std::string_view name, size_t count) {
    const File file(std::fopen(resolve(name).c_str(), "rbe"), std::fclose);
    if (!file)
        return std::nullopt;
    std::string bytes(count, '\0');
    bytes.resize(std::fread(bytes.data(), 1, count, file.get()));
    if (std::ferror(file.get()))
        return std::nullopt;
    return bytes;
}

bool write(const std::string& path, std::string_view bytes) {
    // The braces select the overload for parts; without them this would call itself.
    return write(path, {bytes});
}

bool write(const std::string& path, std::initializer_list<std::string_view> parts) {
    makeFolders(folderOf(path));
    // Beside the target, so that the rename stays within one file system and replaces the old file
    // at once. `mkostemp` fills in the X's and gives the file to its owner alone.
    std::string temporary = path + ".XXXXXX";
    const int descriptor = mkostemp(temporary.data(), O_CLOEXEC);
    if (descriptor < 0)
        return false;
    if (writeAndClose(descriptor, parts) && std::rename(temporary.c_str(), path.c_str()) == 0)
        return true;
    remove(temporary);
    return false;
}

bool remove(const std::string& path) {
    return unlink(path.c_str()) == 0;
}

bool makeFolders(const std::string& path) {
    std::error_code error;
    fs::create_directories(path, error);
    // Asked separately, since `create_directories` also returns false for a folder that already
    // exists.
    return fs::is_directory(path, error);
}

std::string writableDirectory() {
    const std::lock_guard lock(state().mutex);
    // Worked out at the first call unless one was set before, and then kept. The folder itself is
    // made by `write`.
    if (state().writableDirectory.empty())
        state().writableDirectory = dataHome() + "kavrel5/";
    return state().writableDirectory;
}

void setWritableDirectory(std::string_view path) {
    const std::lock_guard lock(state().mutex);
    state().writableDirectory = withSlash(path);
}

} // namespace engine::files
