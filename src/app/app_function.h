#pragma once

#include "app/app_utils.h"
#include "platform/engine/core/geometry.h"

#include <ctime>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Node;
}

/// Small helpers for texts and nodes.
namespace app_function {

// Each removes ASCII white space, in place.
void trim(std::string& text);
void ltrim(std::string& text);
void rtrim(std::string& text);

/// Appends the pieces between the delimiters to `pieces`, leaving out the empty ones.
void split(std::string_view text, char delimiter, std::vector<std::string>& pieces);
using app_utils::replace_string;
bool is_email_valid(std::string_view text);

/// With `asCalendar` the copy's month counts from 1 and its year from 0.
void copyTime(std::tm& destination, const std::tm& source, bool asCalendar);

/// Strips a tree of its actions, jobs, children and components, so that none outlives its screen.
void destroyTree(engine::Node* node);
/// Whether a point of the scene hits a touch-enabled widget in the node's tree.
bool checkHit(const engine::Node* scene, const engine::Node* node, engine::Vec2 point);

} // namespace app_function
