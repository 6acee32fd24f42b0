#pragma once

#include <optional>
#include <string>
#include <string_view>

/// Base64 with the standard alphabet.
namespace engine::base64 {

/// Padded, on one line.
std::string encode(std::string_view bytes);
/// Skips white space and does not insist on padding. Nothing when the text is not Base64.
std::optional<std::string> decode(std::string_view text);

} // namespace engine::base64
