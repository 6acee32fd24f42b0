#include "ui/reader/layout_file.h"

#include "app/app_configuration.h"
#include "platform/engine/core/log.h"
#include "platform/engine/files/files.h"
#include "ui/reader/xxtea.h"

#include <algorithm>
#include <unordered_map>

namespace layout_file {
namespace {

/// Every file's elements hang in one document, each file's below an element of its own without a name, which
/// reads as a document would. A document takes its memory in pages of 32 KiB, and most layouts and styles are
/// far smaller: a document for each would leave the most of each page empty.
pugi::xml_document& shared() {
    static auto* document = new pugi::xml_document;
    return *document;
}

std::unordered_map<std::string, pugi::xml_node>& loadedFiles() {
    static auto* loaded = new std::unordered_map<std::string, pugi::xml_node>;
    return *loaded;
}

/// Leaves `into` empty when the text is malformed.
void readXml(std::string_view text, std::string_view name, pugi::xml_node into) {
    const pugi::xml_parse_result result = into.append_buffer(text.data(), text.size());
    if (result)
        return;
    const std::string_view before = text.substr(0, static_cast<size_t>(result.offset));
    const size_t lineStart = before.rfind('\n') + 1;
    engine::log::warning("Layout {} is malformed at line {}, column {}: {}", name,
                         std::ranges::count(before, '\n') + 1, before.size() - lineStart + 1,
                         result.description());
    into.remove_children();
}

} // namespace

pugi::xml_node load(const std::string& path) {
    const auto [entry, isNew] = loadedFiles().try_emplace(path);
    if (isNew) {
        entry->second = shared().append_child(pugi::node_element);
        if (const auto bytes = engine::files::read(path))
            decode(*bytes, path, entry->second);
        else
            engine::log::warning("Layout {} is missing", path);
    }
    return entry->second;
}

void decode(std::string_view bytes, std::string_view name, pugi::xml_node into) {
    if (!bytes.starts_with(cipherMarker))
        readXml(bytes, name, into);
    else if (const auto plain =
                 xxtea::decipher(bytes.substr(cipherMarker.size()), app_configuration::__LAYOUT_KEY__))
        readXml(*plain, name, into);
    else
        engine::log::warning("Layout {} cannot be deciphered from byte {} on", name, cipherMarker.size());
}

std::string_view nameOf(const pugi::xml_node& element) {
    pugi::xml_node file = element;
    while (file.parent() && file.parent() != shared())
        file = file.parent();
    for (const auto& [path, loaded] : loadedFiles()) {
        if (loaded == file)
            return path;
    }
    return {};
}

} // namespace layout_file
