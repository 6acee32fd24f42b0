#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

/// The pictures on this computer that a player may choose from: the PNG and JPEG files of one folder, the
/// desktop's pictures folder unless another is named. Any thread.
namespace device::pictures {

/// A larger picture is never copied.
constexpr std::uintmax_t largestBytes = 8u << 20;

/// The folder `named`, or with the empty name the desktop's pictures folder: the one that the user's
/// folder settings name, else "Pictures" in the home folder.
std::filesystem::path folder(const std::string& named);

/// The pictures directly in `folder`, by name, at most `most` of them: files that begin as a PNG or a JPEG
/// does, whatever they are called. None when the folder cannot be read.
std::vector<std::filesystem::path> list(const std::filesystem::path& folder, size_t most);

/// A small PNG copy of the picture, no side longer than `longestSide` pixels, in `folder` (which ends with a
/// slash and is made if need be): its path, or empty for a picture that cannot be read or is too large to
/// be copied. A picture is drawn small once, until it changes.
std::string preview(const std::filesystem::path& picture, int longestSide, const std::string& folder);

enum class Copy { copied, tooLarge, unreadable };

/// Copies the picture `from` to `to`, replacing what was there. An empty file, one that is no PNG or JPEG
/// and one larger than `largestBytes` are not copied.
Copy copy(const std::filesystem::path& from, const std::string& to);

/// Lets the player choose a picture, copies it to `path`, and calls `answer` once, later, with whether it
/// did. Main thread only.
using Chooser = std::function<void(const std::string& path, std::function<void(bool stored)> answer)>;

/// What answers the device's "choose a picture". Without one, it declines at once.
void setChooser(Chooser chooser);
const Chooser& chooser();

} // namespace device::pictures
