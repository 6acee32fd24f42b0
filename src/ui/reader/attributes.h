#pragma once

#include "ui/ui_parser_utils.h"

#include <pugixml.hpp>

#include <optional>
#include <vector>

namespace ui {

/// The meanings of the words that an attribute may hold.
template <class T>
using Words = std::initializer_list<std::pair<std::string_view, T>>;

template <class T>
std::optional<T> meaningOf(std::string_view word, Words<T> words) {
    for (const auto& [known, meaning] : words) {
        if (word == known)
            return meaning;
    }
    return std::nullopt;
}

inline bool isTrue(std::string_view word) {
    return word == "true";
}

/// Reads the attributes of one element by name. Of two with the same name, the later counts.
class Attributes {
public:
    explicit Attributes(const pugi::xml_node& element) {
        all_.reserve(usualCount);
        for (auto attribute = element.last_attribute(); attribute; attribute = attribute.previous_attribute())
            all_.emplace_back(attribute.name(), attribute.value());
    }

    bool has(std::string_view name) const { return find(name) != nullptr; }
    std::string text(std::string_view name, const char* fallback = "") const {
        const char* value = find(name);
        return value ? value : fallback;
    }
    bool flag(std::string_view name, bool fallback = false) const { return read(name, isTrue, fallback); }
    float number(std::string_view name, float fallback = 0) const {
        return read(name, ui_parser_utils::toNumber, fallback);
    }
    int integer(std::string_view name, int fallback = 0) const {
        return read(name, ui_parser_utils::toInteger, fallback);
    }
    engine::Color color(std::string_view name) const {
        return read(name, ui_parser_utils::convertColor, engine::white);
    }
    template <class T>
    std::optional<T> word(std::string_view name, Words<T> words) const {
        return meaningOf(text(name), words);
    }

private:
    static constexpr size_t usualCount = 16;

    const char* find(std::string_view name) const {
        for (const auto& [own, value] : all_) {
            if (own.size() == name.size() && own[0] == name[0] && own == name)
                return value;
        }
        return nullptr;
    }

    template <class T>
    T read(std::string_view name, T (*convert)(std::string_view), T fallback) const {
        const char* value = find(name);
        return value ? convert(value) : fallback;
    }

    /// From the last to the first. A builder asks for dozens of names, most of which are not there.
    std::vector<std::pair<std::string_view, const char*>> all_;
};

} // namespace ui
