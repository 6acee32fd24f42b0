#pragma once

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

/// Finds, reads and writes files, for any thread. A relative name means a shipped file and is looked for
/// along the search paths; an absolute path is taken as it is. Nothing here logs: the caller knows whether a
/// missing file matters.
namespace engine::files {

/// The folder of the shipped data, "share/" beside the program's own folder. Ends with a slash.
const std::string& dataRoot();

/// Folders to look in, in order, each absolute or relative to the data root. The root itself comes last.
void setSearchPaths(const std::vector<std::string>& folders);
void addSearchPath(std::string_view folder);

/// The full path of a file, or the empty text when there is none. Relative names that were found are cached.
std::string resolve(std::string_view name);
bool exists(std::string_view name);
/// Whether the name resolves to a file under the data root, as opposed to one that came from outside.
bool isShipped(std::string_view name);
bool isAbsolute(std::string_view path);
/// The part up to and including the last slash; empty when there is none.
std::string folderOf(std::string_view path);

/// Tells a file from the one that had its name before: inode, size, and the time of writing. All zero for
/// a missing file.
using Edition = std::tuple<std::uint64_t, std::int64_t, std::int64_t, long>;
Edition editionOf(const std::string& fullPath);

std::optional<std::string> read(std::string_view name);
/// Its first `count` bytes, or all of a shorter file.
std::optional<std::string> readStart(std::string_view name, size_t count);
/// Replaces the file in one step, making its folder if needed: a reader, or a kill, sees old or new.
bool write(const std::string& path, std::string_view bytes);
/// The same, of parts written one after another, so that no caller need join them first.
bool write(const std::string& path, std::initializer_list<std::string_view> parts);
bool remove(const std::string& path);
bool makeFolders(const std::string& path);

/// Where the player's own files live: "kavrel5/" in the XDG data home. Ends with a slash.
std::string writableDirectory();
void setWritableDirectory(std::string_view path);

} // namespace engine::files
