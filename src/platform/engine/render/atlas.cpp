/*
 * Builds a name-to-frame table from a property list, once, in the constructor; lookups afterwards
 * only search that table. Each entry goes through `readFrame`, which loads a picture file or has
 * `parseFrame` turn pixel numbers into a rectangle on the shared sheet.
 */
#include "platform/engine/render/atlas.h"

#include "platform/engine/core/log.h"
#include "platform/engine/files/files.h"
#include "platform/engine/files/plist.h"

#include <sstream>

namespace engine {
namespace {

/// From "x y width height" in pixels. None unless it lies inside the texture.
std::optional<Rect> parseFrame(const std::string& text, const Texture& texture) {
    std::istringstream numbers(text);
    int x = 0, y = 0, width = 0, height = 0;
    // Zero sizes pass, and text after the fourth number is ignored.
    if (!(numbers >> x >> y >> width >> height) || width < 0 || height < 0)
        return std::nullopt;
    // The list counts pixels, the frame units: at 2 pixels per unit, "10 20 64 32" becomes 5, 10,
    // 32, 16.
    const float scale = texture.pixelsPerUnit();
    const Rect rect{x / scale, y / scale, width / scale, height / scale};
    const Rect whole = Rect::of(texture.size());
    if (!whole.contains(rect.origin()) || !whole.contains({rect.maxX(), rect.maxY()}))
        return std::nullopt;
    return rect;
}

/// A frame is a place on the sheet, or a picture file of its own.
Ptr<SpriteFrame> readFrame(const std::string& place, Texture* sheet, const std::string& folder) {
    if (place.ends_with(".png"))
        return SpriteFrame::load(folder + place);
    const auto rect = sheet ? parseFrame(place, *sheet) : std::nullopt;
    return rect ? make<SpriteFrame>(sheet, *rect) : nullptr;
}

} // namespace

Atlas::Atlas(std::string_view plistPath) {
    const ValueMap list = plist::read(plistPath);
    if (list.empty())
        return;
    const std::string folder = files::folderOf(files::resolve(plistPath));
    const std::string picture = valueAt(list, "texture").asString();
    Texture* sheet = picture.empty() ? nullptr : Texture::load(folder + picture);
    // Without a named picture, loading goes on with a null sheet, for frames with files of their
    // own.
    if (!picture.empty() && !sheet)
        return;
    if (sheet)
        sheet->expectShrinking();

    const ValueMap& frames = valueAt(list, "frames").asMap();
    for (const auto& [name, place] : frames) {
        if (const Ptr<SpriteFrame> frame = readFrame(place.asString(), sheet, folder))
            frames_.emplace(name, frame);
    }
    // Unreadable frames were skipped above, so the counts differ: 9 kept of 10 warns, yet those 9
    // stay usable.
    if (frames.empty() || frames_.size() != frames.size())
        log::warning("The atlas {} has damaged frames", plistPath);
}

// The table keeps its reference; the caller gets a plain pointer.
SpriteFrame* Atlas::frame(std::string_view name) const {
    const auto found = frames_.find(name);
    return found == frames_.end() ? nullptr : found->second.get();
}

} // namespace engine
