#pragma once

#include <string>

// Makes what another player wrote fit the room that a screen has for it.

/// The name, or its first `longest` characters and "..".
std::string shortName(const std::string& name, size_t longest);
/// The text with a blank for every control character and written line break.
std::string onOneLine(std::string text);
