#pragma once

#include "platform/engine/actions/action.h"

#include <pugixml.hpp>

#include <string>
#include <unordered_map>
#include <vector>

/// The description of one action, as an element below "action" gives it.
class UIParserActionData {
public:
    /// The descriptions directly inside an element. Other elements are looked through, and texts passed over.
    static std::vector<UIParserActionData> inside(const pugi::xml_node& element, int depth = 0);

    /// Empty for a repetition of nothing.
    engine::Action parse() const;
    /// The description as XML.
    std::string source() const;

private:
    UIParserActionData(const pugi::xml_node& element, int depth) : element_(element), depth_(depth) {}

    pugi::xml_node element_;
    int depth_;
};

/// The actions that layouts have declared, each built once in the life of the process.
class ParserAction {
public:
    static ParserAction* getInstance();

    bool hasAction(const std::string& name) const { return actions_.contains(name); }
    /// Empty for an unknown name.
    engine::Action getAction(const std::string& name) const;
    void setAction(const std::string& name, engine::Action action) { actions_[name] = std::move(action); }
    size_t size() const { return actions_.size(); }

private:
    std::unordered_map<std::string, engine::Action> actions_;
};
