#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Node;
}

/// What the running scene shows, whichever view it belongs to.
namespace test {

/// The front-most shown node with that key, or null. The key "a/b" is "b" inside the style or row "a".
engine::Node* findShown(std::string_view key);
/// The front-most shown label that contains the text, or null.
engine::Node* findShownText(std::string_view text);
/// The texts of the shown labels, from back to front.
std::vector<std::string> shownTexts();

} // namespace test
