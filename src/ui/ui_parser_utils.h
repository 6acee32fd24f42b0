#pragma once

#include "platform/engine/core/geometry.h"

#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Node;
}
namespace pugi {
class xml_node;
}
class UIParser;

/// The values that attributes hold.
namespace ui_parser_utils {

/// Digits and points, with a minus allowed in front.
bool isNumber(std::string_view text);
/// The number that the text begins with; 0 when there is none.
float toNumber(std::string_view text);
/// The same, cut to a whole number.
int toInteger(std::string_view text);
/// "#rrggbb" or one of nine names; black for anything else.
engine::Color convertColor(std::string_view text);
/// Appends the pieces that are not empty.
void split(std::string_view text, char delimiter, std::vector<std::string>& out);

/// Follows child names such as "panel:icon", in which "this" stays where it is. Null when one is missing.
engine::Node* followPath(engine::Node* from, std::string_view path);
/// The parser that built a view; null for any other node.
UIParser* getParserOfView(engine::Node* view);

} // namespace ui_parser_utils

bool has_attribute(const char* name, const pugi::xml_node& element);
