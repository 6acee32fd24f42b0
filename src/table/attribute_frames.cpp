/*
 * Shows a sprite frame in a picture of a layout, where the picture's own attributes name both the
 * frame and its atlas. The shorter forms fill in the defaults and pass on to the last one: face 3
 * reads the attribute frame_3, with the atlas from the table attribute.
 */
#include "table/attribute_frames.h"

#include "app/atlas_cache.h"
#include "ui/view.h"
#include "ui/widgets/image_view.h"

#include <fmt/core.h>

namespace {
constexpr char tableAtlasAttribute[] = "frame_atlas_custom";
}

bool showAttributeFrame(engine::Node* view, std::string_view key, int face) {
    return showAttributeFrame(view, key, fmt::format("frame_{}", face));
}

bool showAttributeFrame(engine::Node* view, std::string_view key, std::string_view frameAttribute) {
    return showAttributeFrame(view, key, frameAttribute, tableAtlasAttribute);
}

bool showAttributeFrame(engine::Node* view, std::string_view key, std::string_view frameAttribute,
                        std::string_view atlasAttribute) {
    auto* picture = ui::find<CustomUIImageView>(view, key);
    // Without the atlas attribute the picture keeps what it shows, and the caller learns it from
    // the false.
    if (!ui::hasAttribute(picture, atlasAttribute))
        return false;
    const std::string frame = ui::attribute(picture, frameAttribute);
    picture->setSpriteFrame(atlas_cache::getSpriteFrame(ui::attribute(picture, atlasAttribute), frame));
    return true;
}
