#pragma once

#include <cstddef>
#include <string>
#include <string_view>

/// UTF-8 texts by character (code point). Any bytes are accepted: each byte that is not part of a valid
/// sequence counts as one replacement character.
namespace engine::utf8 {

constexpr char32_t replacement = U'\uFFFD';

std::u32string decode(std::string_view text);
std::string encode(char32_t character);
std::string encode(std::u32string_view characters);

size_t length(std::string_view text);
/// Up to `count` characters from character `first` on; empty when the text is shorter than that.
std::string substring(std::string_view text, size_t first, size_t count = std::string::npos);

/// Valid UTF-8 in normalization form C: letters and their combining marks become single characters.
std::string normalize(std::string_view text);

} // namespace engine::utf8
