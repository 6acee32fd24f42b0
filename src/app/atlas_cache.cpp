#include "app/atlas_cache.h"

#include "app/app_utils.h"
#include "platform/engine/core/log.h"
#include "platform/engine/files/files.h"
#include "platform/engine/render/atlas.h"

#include <set>
#include <unordered_map>

namespace atlas_cache {
namespace {

constexpr int maxParts = 10;

/// Null when the file does not exist.
AdvanceSpriteFrameCache* load(const std::string& plist) {
    static auto& __holder = *new std::unordered_map<std::string, engine::Ptr<AdvanceSpriteFrameCache>>;
    if (const auto loaded = __holder.find(plist); loaded != __holder.end())
        return loaded->second;
    if (!engine::files::exists(plist))
        return nullptr;
    return __holder[plist] = engine::make<AdvanceSpriteFrameCache>(plist);
}

engine::SpriteFrame* findInParts(const std::string& plist, const std::string& name) {
    for (int part = 0; part < maxParts; ++part) {
        auto candidate = plist;
        replace_string(candidate, ".plist", fmt::format("{}.plist", part));
        if (const auto* atlas = load(candidate); atlas && atlas->frame(name))
            return atlas->frame(name);
    }
    return nullptr;
}

} // namespace

void reserve(const std::string& plist) {
    load(plist);
}

engine::SpriteFrame* getSpriteFrame(const std::string& plist, const std::string& name) {
    static auto& reported = *new std::set<std::pair<std::string, std::string>>;
    auto* frame = findSpriteFrame(plist, name);
    if (!frame && !name.empty() && reported.emplace(plist, name).second)
        engine::log::warning("{} has no frame \"{}\"", plist, name);
    return frame;
}

engine::SpriteFrame* findSpriteFrame(const std::string& plist, const std::string& name) {
    const auto* whole = load(plist);
    return whole ? whole->frame(name) : findInParts(plist, name);
}

void replace_string(std::string& text, std::string_view pattern, std::string_view replacement) {
    app_utils::replace_string(text, pattern, replacement);
}

} // namespace atlas_cache
