/*
 * Converts between XML property lists and trees of `Value`. Reading descends from the root
 * dictionary, with `readValue` calling `readMap` and `readList` and they calling it for what they
 * hold; a `Malformed` thrown at any depth ends up in `parse`, which returns nothing. Writing
 * mirrors that descent by building a document and saving it as text. `read` and `write` join the
 * two ways to the file functions.
 */
#include "platform/engine/files/plist.h"

#include "platform/engine/core/log.h"
#include "platform/engine/files/files.h"

#include <pugixml.hpp>

#include <sstream>
#include <stdexcept>

namespace engine::plist {
namespace {

// Bounds the recursion, so that a deeply nested file cannot use up the call stack. The root
// dictionary is at 0; a value at 64 is read, one at 65 is refused.
constexpr int maxDepth = 64;

struct Malformed : std::runtime_error {
    Malformed(std::string_view what, std::ptrdiff_t offset)
        : std::runtime_error(fmt::format("{} at byte {}", what, offset)) {}
};

/// `node` itself when it is an element, else the next sibling that is one.
pugi::xml_node elementFrom(pugi::xml_node node) {
    while (node && node.type() != pugi::node_element)
        node = node.next_sibling();
    return node;
}

pugi::xml_node firstElement(pugi::xml_node parent) {
    return elementFrom(parent.first_child());
}

// The sibling of a null node is null too, so this can be applied twice without a check between.
pugi::xml_node nextElement(pugi::xml_node node) {
    return elementFrom(node.next_sibling());
}

// Compares the characters, not the pointers. A null node has an empty name and so matches no tag.
bool isNamed(pugi::xml_node node, std::string_view name) {
    return node.name() == name;
}

// Text may come in several pieces, as when a CDATA section splits it: a<![CDATA[b]]>c reads as
// "abc". Without children the result is empty.
std::string textOf(pugi::xml_node element) {
    std::string text;
    for (const auto piece : element.children())
        text += piece.value();
    return text;
}

Value readValue(pugi::xml_node element, int depth);

ValueMap readMap(pugi::xml_node dict, int depth) {
    ValueMap map;
    // Goes two elements at a time, from key to key. A key at the end without a value is malformed,
    // and so is a value where a key is due; a repeated key keeps its last value.
    for (auto key = firstElement(dict); key; key = nextElement(nextElement(key))) {
        if (!isNamed(key, "key") || !nextElement(key))
            throw Malformed("keys and values do not alternate", key.offset_debug());
        map[textOf(key)] = readValue(nextElement(key), depth + 1);
    }
    return map;
}

ValueList readList(pugi::xml_node array, int depth) {
    ValueList list;
    for (auto item = firstElement(array); item; item = nextElement(item))
        list.push_back(readValue(item, depth + 1));
    return list;
}

Value readValue(pugi::xml_node element, int depth) {
    if (depth > maxDepth)
        throw Malformed("nested too deeply", element.offset_debug());
    const std::string_view kind = element.name();
    if (kind == "dict")
        return readMap(element, depth);
    if (kind == "array")
        return readList(element, depth);
    // The tag itself is the value, and any content is ignored.
    if (kind == "true" || kind == "false")
        return kind == "true";
    // Numbers go through the lenient conversion of a text `Value`: "12px" reads as 12 and "abc" as
    // 0, neither being malformed.
    if (kind == "integer")
        return Value(textOf(element)).asInt64();
    if (kind == "real")
        return Value(textOf(element)).asDouble();
    if (kind == "string" || kind == "data" || kind == "date")
        return textOf(element);
    throw Malformed("no kind of value", element.offset_debug());
}

ValueMap readDocument(std::string_view bytes) {
    pugi::xml_document document;
    // A text of only spaces is a value like any other.
    constexpr unsigned options = pugi::parse_default | pugi::parse_ws_pcdata_single;
    // The bytes are taken as UTF-8 whatever encoding the document declares.
    const auto parsed = document.load_buffer(bytes.data(), bytes.size(), options, pugi::encoding_utf8);
    if (!parsed)
        throw Malformed(parsed.description(), parsed.offset);
    const auto root = firstElement(document.child("plist"));
    // Also catches a document without a plist element, since the null node it gives has no name.
    if (!isNamed(root, "dict"))
        throw Malformed("no root dictionary", 0);
    return readMap(root, 0);
}

void writeText(pugi::xml_node parent, const char* kind, const std::string& text) {
    parent.append_child(kind).text() = text.c_str();
}

void writeValue(pugi::xml_node parent, const Value& value);

void writeMap(pugi::xml_node dict, const ValueMap& map) {
    // The map is sorted by key, so equal maps give the same bytes.
    for (const auto& [key, value] : map) {
        writeText(dict, "key", key);
        writeValue(dict, value);
    }
}

void writeList(pugi::xml_node array, const ValueList& list) {
    for (const auto& item : list)
        writeValue(array, item);
}

void writeValue(pugi::xml_node parent, const Value& value) {
    switch (value.type()) {
    case Value::Type::Map:
        return writeMap(parent.append_child("dict"), value.asMap());
    case Value::Type::List:
        return writeList(parent.append_child("array"), value.asList());
    case Value::Type::Bool:
        // A Bool's text, "true" or "false", serves as the name of an empty element.
        parent.append_child(value.asString().c_str());
        return;
    case Value::Type::Integer:
        return writeText(parent, "integer", value.asString());
    case Value::Type::Real:
        return writeText(parent, "real", value.asString());
    // The format has no null, so one is written as an empty string and comes back as a String.
    case Value::Type::Null:
    case Value::Type::String:
        return writeText(parent, "string", value.asString());
    }
}

} // namespace

std::optional<ValueMap> parse(std::string_view bytes, std::string* problem) {
    try {
        return readDocument(bytes);
    } catch (const Malformed& error) {
        if (problem)
            *problem = error.what();
        return std::nullopt;
    }
}

std::string serialize(const ValueMap& map) {
    pugi::xml_document document;
    auto root = document.append_child("plist");
    root.append_attribute("version") = "1.0";
    writeMap(root.append_child("dict"), map);
    std::ostringstream bytes;
    // The indentation goes between elements, where reading passes over it, and not into their
    // texts.
    document.save(bytes, "  ");
    return bytes.str();
}

ValueMap read(std::string_view name) {
    // Stays as it is when no bytes were read; `parse` replaces it with its own reason.
    std::string problem = "the file is missing or unreadable";
    if (const auto bytes = files::read(name)) {
        if (auto map = parse(*bytes, &problem))
            return std::move(*map);
    }
    log::warning("Property list {}: {}", name, problem);
    return {};
}

bool write(const std::string& path, const ValueMap& map) {
    return files::write(path, serialize(map));
}

} // namespace engine::plist
