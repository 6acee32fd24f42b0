/*
 * Packs attribute names and values into one string and finds them again by linear search over
 * their offsets. Attached objects are kept in a separate list.
 */
#include "ui/custom_ui_data.h"

#include <algorithm>
#include <stdexcept>

void CustomUIData::setCustomAttribute(std::string_view name, std::string_view value) {
    // The start is the text's size before the append, so the entry has to be made first. "id" with
    // "ok" in an empty text gives 0, 2, 2.
    attributes_.push_back({static_cast<std::uint32_t>(text_.size()), static_cast<std::uint32_t>(name.size()),
                           static_cast<std::uint32_t>(value.size())});
    text_.append(name).append(value);
}

std::shared_ptr<const std::string> CustomUIData::getCustomAttribute(std::string_view name) const {
    const auto found = findAttribute(name);
    if (!found)
        throw std::out_of_range("No custom attribute " + std::string(name));
    // A copy, because the found view points into text_, which a later attribute may move.
    return std::make_shared<const std::string>(*found);
}

std::optional<std::string_view> CustomUIData::findAttribute(std::string_view name) const {
    const std::string_view text = text_;
    for (const Attribute& attribute : attributes_) {
        if (text.substr(attribute.start, attribute.nameSize) == name)
            return text.substr(attribute.start + attribute.nameSize, attribute.valueSize);
    }
    return std::nullopt;
}

void CustomUIData::addCustomUIData(engine::Object* object) {
    // Null and an object already attached are ignored.
    if (object && std::find(attached_.begin(), attached_.end(), object) == attached_.end())
        attached_.emplace_back(object);
}
