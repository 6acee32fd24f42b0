/*
 * Turns JSON text into an engine value and reads typed members from it. parse() checks the text
 * and copies the whole tree, so the reader does not depend on the text or on the RapidJSON
 * document afterwards. Each read() passes a type test to find(), which does the lookup and the
 * warning, and it writes its target only when the test passes. A caller can therefore fill the
 * target with a default beforehand.
 */
#include "app/json_reader.h"

#include "platform/engine/core/log.h"

#include <rapidjson/document.h>

#include <algorithm>

namespace {

using engine::Value;

// Counted from 0 at the root: containers at depths 0 to 63 are kept, and one at depth 64 becomes
// null. This also limits the recursion of convert().
constexpr int maxDepth = 64;

std::string textOf(const rapidjson::Value& json) {
    // The length is passed along so that a text with an embedded zero character is not cut short.
    return {json.GetString(), json.GetStringLength()};
}

/// What is nested deeper than any real document reads as null.
Value convert(const rapidjson::Value& json, int depth) {
    if (json.IsObject() && depth < maxDepth) {
        engine::ValueMap members;
        for (const auto& member : json.GetObject())
            members.emplace(textOf(member.name), convert(member.value, depth + 1));
        return members;
    }
    if (json.IsArray() && depth < maxDepth) {
        engine::ValueList items;
        for (const auto& item : json.GetArray())
            items.push_back(convert(item, depth + 1));
        return items;
    }
    if (json.IsString())
        return textOf(json);
    if (json.IsBool())
        return json.GetBool();
    // Integers are tested before other numbers: 5 stays an integer, while 5.0 becomes a double and
    // is later refused by the int read.
    if (json.IsInt64())
        return json.GetInt64();
    // A whole number too large for 64 signed bits also ends here as a double.
    return json.IsNumber() ? Value(json.GetDouble()) : Value();
}

template <Value::Type type>
bool is(const Value& value) {
    return value.type() == type;
}

bool isInt(const Value& value) {
    // The two agree only when the number fits an int; 3000000000 does not and is refused.
    return is<Value::Type::Integer>(value) && value.asInt() == value.asInt64();
}

bool isIntList(const Value& value) {
    // An empty list passes, and reading it empties the target.
    return is<Value::Type::List>(value) && std::all_of(value.asList().begin(), value.asList().end(), isInt);
}

} // namespace

std::optional<JsonReader> JsonReader::parse(std::string_view text, std::string source) {
    rapidjson::Document document;
    // The iterative flag keeps the parser off the call stack, so deeply nested text cannot exhaust
    // it before convert() applies its limit.
    if (text.empty() ||
        document.Parse<rapidjson::kParseIterativeFlag>(text.data(), text.size()).HasParseError() ||
        !document.IsObject())
        return std::nullopt;
    return JsonReader(convert(document, 0), std::move(source));
}

// The object must hold a map, because members() reads it as one.
JsonReader::JsonReader(Value object, std::string source)
    : object_(std::move(object)), source_(std::move(source)) {}

bool JsonReader::read(std::string_view key, std::string& target) const {
    const auto* member = find(key, is<Value::Type::String>, "a text");
    if (member)
        target = member->asString();
    return member;
}

bool JsonReader::read(std::string_view key, int& target) const {
    const auto* member = find(key, isInt, "an integer");
    if (member)
        target = member->asInt();
    return member;
}

bool JsonReader::read(std::string_view key, bool& target) const {
    const auto* member = find(key, is<Value::Type::Bool>, "true or false");
    if (member)
        target = member->asBool();
    return member;
}

bool JsonReader::read(std::string_view key, std::vector<int>& target) const {
    const auto* member = find(key, isIntList, "a list of integers");
    if (!member)
        return false;
    // Reached only once every item has passed, so [1, "2"] leaves the old contents untouched.
    target.clear();
    for (const auto& item : member->asList())
        target.push_back(item.asInt());
    return true;
}

bool JsonReader::readSwitch(std::string_view key, bool& target) const {
    // Skips find() and so never warns: 1 or the text "true" turns the switch off and still returns
    // true.
    if (has(key))
        target = object_[key] == Value(true);
    return has(key);
}

const Value* JsonReader::find(std::string_view key, bool (*fits)(const Value&), const char* kind) const {
    if (!has(key))
        return nullptr;
    // The pointer leads into object_, so it is good only while this reader lives.
    if (fits(object_[key]))
        return &object_[key];
    // A member that is present but null also ends here.
    engine::log::warning("{}: skipping \"{}\", which is not {}", source_, key, kind);
    return nullptr;
}
