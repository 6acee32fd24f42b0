/*
 * Shortens names by characters and flattens texts by bytes.
 */
#include "app/player_text.h"

#include "app/app_utils.h"
#include "platform/engine/text/utf8.h"

#include <algorithm>

std::string shortName(const std::string& name, size_t longest) {
    return engine::utf8::length(name) > longest ? engine::utf8::substring(name, 0, longest) + ".." : name;
}

std::string onOneLine(std::string text) {
    // Unsigned, because the bytes of a multi-byte UTF-8 character would be negative as signed
    // chars and be blanked.
    const auto isControl = [](unsigned char byte) { return byte < ' '; };
    std::ranges::replace_if(text, isControl, ' ');
    app_utils::replace_string(text, "\\n", " ");
    return text;
}
