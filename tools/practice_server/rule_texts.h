#pragma once

#include <map>
#include <string>

namespace practice {

/// Each game's rules in Vietnamese, by the game's code word.
std::map<std::string, std::string> ruleTexts();

} // namespace practice
