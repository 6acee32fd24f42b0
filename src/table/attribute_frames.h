#pragma once

#include <string_view>

namespace engine {
class Node;
}

/// A picture that names its faces in its layout attributes: "frame_atlas_custom" is the atlas, and
/// "frame_0", "frame_1", … the frame of each face. Shows `face` on the picture with that key in `view`.
/// False, with the picture unchanged, when the picture has no "frame_atlas_custom".
bool showAttributeFrame(engine::Node* view, std::string_view key, int face);
/// The same with the frame named by any attribute of the picture, such as "frame_3a".
bool showAttributeFrame(engine::Node* view, std::string_view key, std::string_view frameAttribute);
/// The same for pictures that name their atlas in another attribute, such as the machines' "atlas_custom".
bool showAttributeFrame(engine::Node* view, std::string_view key, std::string_view frameAttribute,
                        std::string_view atlasAttribute);
