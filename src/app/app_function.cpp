#include "app/app_function.h"

#include "platform/engine/widgets/widget.h"

#include <algorithm>
#include <regex>

namespace app_function {
namespace {

constexpr const char* whiteSpace = " \t\n\v\f\r";
/// The longest address that mail can carry. Matching recurses, so longer texts must not get that far.
constexpr size_t maxEmailLength = 254;

} // namespace

void trim(std::string& text) {
    rtrim(text);
    ltrim(text);
}

void ltrim(std::string& text) {
    text.erase(0, text.find_first_not_of(whiteSpace));
}

void rtrim(std::string& text) {
    text.erase(text.find_last_not_of(whiteSpace) + 1);
}

void split(std::string_view text, char delimiter, std::vector<std::string>& pieces) {
    while (!text.empty()) {
        const auto piece = text.substr(0, text.find(delimiter));
        if (!piece.empty())
            pieces.emplace_back(piece);
        text.remove_prefix(std::min(piece.size() + 1, text.size()));
    }
}

bool is_email_valid(std::string_view text) {
    static const std::regex address("^[a-zA-Z0-9][a-zA-Z0-9_.]+@[a-zA-Z0-9_]+.[a-zA-Z0-9_.]+$");
    return text.size() <= maxEmailLength && std::regex_match(text.begin(), text.end(), address);
}

void copyTime(std::tm& destination, const std::tm& source, bool asCalendar) {
    destination = source;
    if (asCalendar) {
        destination.tm_mon += 1;
        destination.tm_year += 1900;
    }
}

void destroyTree(engine::Node* node) {
    if (!node)
        return;
    for (const auto& child : std::vector(node->children()))
        destroyTree(child);
    node->stopAllActions();
    node->unscheduleAll();
    node->removeAllChildren();
    node->removeAllComponents();
}

bool checkHit(const engine::Node* scene, const engine::Node* node, engine::Vec2 point) {
    if (!scene || !node)
        return false;
    const auto* widget = dynamic_cast<const engine::Widget*>(node);
    if (widget && widget->touchEnabled() && widget->hitTest(point))
        return true;
    return std::any_of(node->children().begin(), node->children().end(),
                       [&](const engine::Node* child) { return checkHit(scene, child, point); });
}

} // namespace app_function
