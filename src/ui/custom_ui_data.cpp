#include "ui/custom_ui_data.h"

#include <algorithm>
#include <stdexcept>

void CustomUIData::setCustomAttribute(std::string_view name, std::string_view value) {
    attributes_.push_back({std::string(name), std::string(value)});
}

std::shared_ptr<const std::string> CustomUIData::getCustomAttribute(std::string_view name) const {
    const Attribute* found = findAttribute(name);
    if (!found)
        throw std::out_of_range("No custom attribute " + std::string(name));
    return std::make_shared<const std::string>(found->value);
}

const CustomUIData::Attribute* CustomUIData::findAttribute(std::string_view name) const {
    const auto found = std::ranges::find(attributes_, name, &Attribute::name);
    return found == attributes_.end() ? nullptr : &*found;
}

void CustomUIData::addCustomUIData(engine::Object* object) {
    if (object && std::find(attached_.begin(), attached_.end(), object) == attached_.end())
        attached_.emplace_back(object);
}
