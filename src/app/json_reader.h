#pragma once

#include "platform/engine/files/value.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// The members of a JSON object that came from outside. Each `read` sets its target and returns true when the
/// member is there and of the target's type. A missing member is skipped in silence, one of another type with
/// a warning that names the source.
class JsonReader {
public:
    /// Nothing, and no warning, when the text is no JSON object. `source` names it in warnings.
    static std::optional<JsonReader> parse(std::string_view text, std::string source);

    JsonReader(engine::Value object, std::string source);

    bool has(std::string_view key) const { return members().contains(key); }
    const engine::ValueMap& members() const { return object_.asMap(); }

    bool read(std::string_view key, std::string& target) const;
    bool read(std::string_view key, int& target) const;
    bool read(std::string_view key, bool& target) const;
    bool read(std::string_view key, std::vector<int>& target) const;
    /// A switch that is there is on for the literal true, and off for anything else.
    bool readSwitch(std::string_view key, bool& target) const;

private:
    const engine::Value* find(std::string_view key, bool (*fits)(const engine::Value&),
                              const char* kind) const;

    engine::Value object_;
    std::string source_;
};
