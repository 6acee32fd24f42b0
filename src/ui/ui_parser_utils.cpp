/*
 * Turns attribute text into numbers, colours, pieces and nodes, with no state kept between calls.
 * Text that cannot be used gives a default instead of an error: 0 for numbers, black for colours.
 */
#include "ui/ui_parser_utils.h"

#include "app/app_function.h"
#include "ui/custom_ui_data.h"
#include "ui/ui_parser.h"

#include <pugixml.hpp>

#include <algorithm>
#include <charconv>

namespace {

/// Far beyond any real measure, and small enough to be cut to an `int`.
constexpr float largestNumber = 1e9f;

struct NamedColor {
    std::string_view lower;
    std::string_view upper;
    engine::Color color;
};

constexpr NamedColor namedColors[] = {
    {"black", "BLACK", {0, 0, 0}},         {"blue", "BLUE", {0, 0, 255}},
    {"white", "WHITE", {255, 255, 255}},   {"yellow", "YELLOW", {255, 255, 0}},
    {"red", "RED", {255, 0, 0}},           {"green", "GREEN", {0, 255, 0}},
    {"magenta", "MAGENTA", {255, 0, 255}}, {"orange", "ORANGE", {255, 127, 0}},
    {"gray", "GRAY", {166, 166, 166}},
};

// Needs two characters from `first` on, which `convertColor` ensures by asking for six digits.
// "7f" gives 127; a pair that does not begin with a hex digit gives 0.
std::uint8_t hexPair(std::string_view digits, size_t first) {
    std::uint8_t value = 0;
    std::from_chars(digits.data() + first, digits.data() + first + 2, value, 16);
    return value;
}

} // namespace

namespace ui_parser_utils {

bool isNumber(std::string_view text) {
    return !text.empty() && text.find_first_not_of("0123456789.", text.front() == '-' ? 1 : 0) == text.npos;
}

float toNumber(std::string_view text) {
    // `from_chars` takes neither leading blanks nor a plus, so they are dropped; when there is
    // nothing else, `min` turns `npos` into the whole length.
    text.remove_prefix(std::min(text.find_first_not_of(" +"), text.size()));
    float value = 0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    // "inf" parses but is not finite, and becomes 0. The clamp keeps the cast in `toInteger`
    // within range.
    return std::isfinite(value) ? std::clamp(value, -largestNumber, largestNumber) : 0;
}

int toInteger(std::string_view text) {
    return static_cast<int>(toNumber(text));
}

engine::Color convertColor(std::string_view text) {
    // Whatever stands before the mark or after the sixth digit is ignored: "#ff7f00" gives 255,
    // 127, 0.
    if (const size_t mark = text.find('#'); mark != text.npos) {
        const std::string_view digits = text.substr(mark + 1);
        return digits.size() < 6 ? engine::black
                                 : engine::Color{hexPair(digits, 0), hexPair(digits, 2), hexPair(digits, 4)};
    }
    // Names match in all lower or all upper case only, so "Red" gives black.
    for (const NamedColor& named : namedColors) {
        if (text == named.lower || text == named.upper)
            return named.color;
    }
    return engine::black;
}

void split(std::string_view text, char delimiter, std::vector<std::string>& out) {
    app_function::split(text, delimiter, out);
}

engine::Node* followPath(engine::Node* from, std::string_view path) {
    std::vector<std::string> names;
    split(path, ':', names);
    for (const std::string& name : names) {
        // A null node stays null through the remaining names, and a path without names gives back
        // `from`.
        if (from && name != "this")
            from = from->childNamed(name);
    }
    return from;
}

UIParser* getParserOfView(engine::Node* view) {
    if (const auto* data = dynamic_cast<CustomUIData*>(view)) {
        for (engine::Object* attached : data->getCustomUIData()) {
            if (auto* parser = dynamic_cast<UIParser*>(attached))
                return parser;
        }
    }
    return nullptr;
}

} // namespace ui_parser_utils

bool has_attribute(const char* name, const pugi::xml_node& element) {
    // This tests the handle, not the value, so an attribute written with an empty value counts as
    // present.
    return !element.attribute(name).empty();
}
