#include "ui/custom_ui_data.h"

#include <algorithm>
#include <stdexcept>

void CustomUIData::setCustomAttribute(std::string_view name, std::string_view value) {
    attributes_.emplace(name, std::make_shared<std::string>(value));
}

std::shared_ptr<std::string> CustomUIData::getCustomAttribute(std::string_view name) const {
    const auto found = attributes_.find(name);
    if (found == attributes_.end())
        throw std::out_of_range("No custom attribute " + std::string(name));
    return found->second;
}

void CustomUIData::addCustomUIData(engine::Object* object) {
    if (object && std::find(attached_.begin(), attached_.end(), object) == attached_.end())
        attached_.emplace_back(object);
}
