#pragma once

#include "platform/engine/text/utf8.h"

/// The name, or its first `longest` characters and "..".
inline std::string shortName(const std::string& name, size_t longest) {
    return engine::utf8::length(name) > longest ? engine::utf8::substring(name, 0, longest) + ".." : name;
}
