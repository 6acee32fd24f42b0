#include "ui/reader/layout_file.h"

#include "app/app_configuration.h"
#include "platform/engine/core/log.h"
#include "platform/engine/files/files.h"
#include "ui/reader/xxtea.h"

#include <algorithm>
#include <unordered_map>

namespace layout_file {
namespace {

auto& _cache_doc() {
    static auto* documents = new std::unordered_map<std::string, pugi::xml_document>;
    return *documents;
}

void readXml(std::string_view text, std::string_view name, pugi::xml_document& document) {
    const pugi::xml_parse_result result = document.load_buffer(text.data(), text.size());
    if (result)
        return;
    const std::string_view before = text.substr(0, static_cast<size_t>(result.offset));
    const size_t lineStart = before.rfind('\n') + 1;
    engine::log::warning("Layout {} is malformed at line {}, column {}: {}", name,
                         std::ranges::count(before, '\n') + 1, before.size() - lineStart + 1,
                         result.description());
    document.reset();
}

} // namespace

pugi::xml_node load(const std::string& path) {
    const auto [entry, isNew] = _cache_doc().try_emplace(path);
    if (isNew) {
        if (const auto bytes = engine::files::read(path))
            decode(*bytes, path, entry->second);
        else
            engine::log::warning("Layout {} is missing", path);
    }
    return entry->second;
}

void decode(std::string_view bytes, std::string_view name, pugi::xml_document& document) {
    if (!bytes.starts_with(cipherMarker))
        readXml(bytes, name, document);
    else if (const auto plain =
                 xxtea::decipher(bytes.substr(cipherMarker.size()), app_configuration::__LAYOUT_KEY__))
        readXml(*plain, name, document);
    else
        engine::log::warning("Layout {} cannot be deciphered from byte {} on", name, cipherMarker.size());
}

std::string_view nameOf(const pugi::xml_node& element) {
    const pugi::xml_node root = element.root();
    for (const auto& [path, document] : _cache_doc()) {
        if (document == root)
            return path;
    }
    return {};
}

} // namespace layout_file
