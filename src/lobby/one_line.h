#pragma once

#include "app/app_utils.h"

#include <algorithm>

/// What another player wrote, with a blank for every control character and written line break.
inline std::string onOneLine(std::string text) {
    std::ranges::replace_if(
        text, [](unsigned char byte) { return byte < ' '; }, ' ');
    app_utils::replace_string(text, "\\n", " ");
    return text;
}
