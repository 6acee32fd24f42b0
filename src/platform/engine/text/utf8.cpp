/*
 * Reads, cuts and writes UTF-8 by code point. Decoding, counting and cutting all go through
 * `take`, which uses up at least one byte, so loops over damaged text still end and agree on the
 * count. `normalize` decodes, limits runs of marks, encodes again and lets utf8proc compose the
 * result.
 */
#include "platform/engine/text/utf8.h"

#include <utf8proc.h>

#include <algorithm>
#include <cstdlib>
#include <memory>

namespace engine::utf8 {
namespace {

/// No character below this one changes under normalization, or combines with the one before it.
constexpr char32_t firstCombiningMark = 0x300;
/// Ordering a run of marks takes quadratic time, and no language piles up more than this many.
constexpr int maxMarksInARow = 30;

const utf8proc_uint8_t* bytesOf(std::string_view text) {
    return reinterpret_cast<const utf8proc_uint8_t*>(text.data());
}

/// Takes the first character off a text that is not empty.
char32_t take(std::string_view& text) {
    utf8proc_int32_t character = 0;
    // The size is negative for an invalid sequence. Only one byte is then skipped, and reading
    // resumes at the next.
    const auto size = utf8proc_iterate(bytesOf(text), std::ssize(text), &character);
    text.remove_prefix(size > 0 ? static_cast<size_t>(size) : 1);
    return size > 0 ? static_cast<char32_t>(character) : replacement;
}

std::string_view skip(std::string_view text, size_t count) {
    for (; count > 0 && !text.empty(); --count)
        take(text);
    return text;
}

void dropExcessMarks(std::u32string& characters) {
    int run = 0;
    std::erase_if(characters, [&run](char32_t character) {
        // Class 0 belongs to base characters, which start a new run; the 31st mark in a row is
        // dropped.
        const bool isMark = utf8proc_get_property(static_cast<utf8proc_int32_t>(character))->combining_class;
        run = isMark ? run + 1 : 0;
        return run > maxMarksInARow;
    });
}

} // namespace

std::u32string decode(std::string_view text) {
    std::u32string characters;
    characters.reserve(text.size());
    while (!text.empty())
        characters += take(text);
    return characters;
}

std::string encode(char32_t character) {
    const auto code = static_cast<utf8proc_int32_t>(character);
    // Surrogates and codes above U+10FFFF end up here. The replacement itself is valid, so the
    // recursion stops at once.
    if (!utf8proc_codepoint_valid(code))
        return encode(replacement);
    utf8proc_uint8_t bytes[4];
    return {bytes, bytes + utf8proc_encode_char(code, bytes)};
}

std::string encode(std::u32string_view characters) {
    std::string text;
    text.reserve(characters.size());
    for (const char32_t character : characters)
        text += encode(character);
    return text;
}

size_t length(std::string_view text) {
    size_t count = 0;
    for (; !text.empty(); ++count)
        take(text);
    return count;
}

std::string substring(std::string_view text, size_t first, size_t count) {
    const auto rest = skip(text, first);
    // The length kept is what a second skip uses up. In "añb", one character from the first on
    // leaves 3 bytes, then 1, so 2 bytes are kept. A count of `npos` runs to the end.
    return std::string(rest.substr(0, rest.size() - skip(rest, count).size()));
}

std::string normalize(std::string_view text) {
    auto characters = decode(text);
    // This also proves the bytes valid, since a damaged one decodes to U+FFFD, which is above the
    // limit.
    if (std::ranges::all_of(characters, [](char32_t character) { return character < firstCombiningMark; }))
        return std::string(text);

    dropExcessMarks(characters);
    // Encoding anew replaces damaged bytes, on which `utf8proc_map` would fail.
    auto valid = encode(characters);
    utf8proc_uint8_t* composed = nullptr;
    const auto size = utf8proc_map(bytesOf(valid), std::ssize(valid), &composed,
                                   static_cast<utf8proc_option_t>(UTF8PROC_STABLE | UTF8PROC_COMPOSE));
    // utf8proc allocates the result with `malloc`. On failure the pointer is null, which `free`
    // accepts.
    const std::unique_ptr<void, void (*)(void*)> owner(composed, std::free);
    return size < 0 ? valid : std::string(composed, composed + size);
}

} // namespace engine::utf8
