#include "practice_server/rule_texts.h"

namespace practice {

std::map<std::string, std::string> ruleTexts() {
    return {};
}

} // namespace practice
