#pragma once

#include "platform/engine/scene/node.h"

#include <map>
#include <memory>
#include <unordered_map>
#include <vector>

/// The places that a table's layout declares: bundles (one per seat, say) of keys (the hand, the chips) of
/// points.
namespace common_point {

struct play_point {
    float x = 0;
    float y = 0;
    float scale = 1;
    float rotate = 0;
    float local_z = 0;

    engine::Vec2 position() const { return {x, y}; }
    /// Adds every field, the scale too.
    play_point operator+(const play_point& offset) const {
        return {x + offset.x, y + offset.y, scale + offset.scale, rotate + offset.rotate,
                local_z + offset.local_z};
    }
};

inline constexpr play_point noOffset{.scale = 0};

struct map_point : play_point {
    /// Null while the point is free.
    engine::Ptr<engine::Node> node;
};

using map_points = std::vector<map_point>;

struct game_data_bundle {
    std::map<int, std::shared_ptr<map_points>> keys;
};

/// Which bundle stands for an id, such as a server seat.
struct id_relavance {
    int id = 0;
    int bundle = 0;
};

struct game_data {
    /// Where a linked node sits.
    struct fast_bundle {
        int bundle = 0;
        int key = 0;
        size_t index = 0;
    };

    std::unordered_map<int, game_data_bundle> bundles;
    std::unordered_map<const engine::Node*, fast_bundle> linked_nodes;
    std::unordered_map<engine::Ptr<engine::Node>, play_point, std::hash<engine::Node*>> node_offsets;
    std::vector<id_relavance> id_relevance;
};

/// As a duration: take as long as the distance needs.
inline constexpr float byDistance = -1;
/// The values of a `force` argument.
inline constexpr bool atOnce = true;
inline constexpr bool gliding = false;

/// The easing of everything that moves on a table.
engine::Action eased(const engine::Action& action);

} // namespace common_point
