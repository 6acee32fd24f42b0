/*
 * Keeps the plays oldest first and works out, for each card, where it should lie whatever point it
 * is linked to. The difference from that point becomes the card's offset. Each new play arranges
 * the whole pile again, since it makes all the earlier ones older.
 */
#include "table/play_pile.h"

#include "table/common_point_controller.h"

#include <algorithm>

namespace {

/// Room in the drawing order for the longest play.
constexpr float localZPerPlay = 16;

} // namespace

void PlayPile::lay(CommonPointController& table, const std::vector<engine::Node*>& play, float seconds) {
    plays_.emplace_back(play.begin(), play.end());
    for (size_t index = 0; index < plays_.size(); ++index)
        arrange(table, index, index + 1 == plays_.size() ? seconds : common_point::byDistance);
}

// The list is emptied before the loop. The cards are held weakly, so those that are gone are
// skipped.
void PlayPile::clear(CommonPointController& table) {
    for (const Play& play : std::exchange(plays_, {})) {
        for (const auto& card : play) {
            if (engine::Node* view = card.get())
                table.set_node_offset(view, common_point::noOffset, common_point::atOnce);
        }
    }
}

void PlayPile::arrange(CommonPointController& table, size_t index, float seconds) {
    const Play& play = plays_[index];
    // With four plays and a depth of 2 the ages are 2, 2, 1 and 0, and with the default look the
    // scales are 0.70, 0.70, 0.78 and 0.86.
    const auto age = static_cast<float>(std::min<size_t>(plays_.size() - 1 - index, look_.depth));
    const float scale = look_.scale - age * look_.shrink;
    const float spacing = look_.spacing * scale / look_.scale;
    const engine::Vec2 centre = look_.centre + look_.back * age;
    // Centres the row: three cards at a spacing of 36 stand at -36, 0 and 36.
    const float first = -spacing * static_cast<float>(play.size() - 1) / 2;
    for (size_t place = 0; place < play.size(); ++place) {
        engine::Node* view = play[place].get();
        const common_point::map_point* point = view ? table.search_point(view) : nullptr;
        if (!point)
            continue;
        // Later plays lie over earlier ones, and within a play later cards over earlier ones: by
        // default the third card of the second play gets 100 + 16 + 2 = 118.
        const common_point::play_point wanted{
            .x = centre.x + first + spacing * static_cast<float>(place),
            .y = centre.y,
            .scale = scale,
            .local_z = look_.localZ + static_cast<float>(index) * localZPerPlay + static_cast<float>(place)};
        table.set_node_offset(view,
                              {.x = wanted.x - point->x,
                               .y = wanted.y - point->y,
                               .scale = wanted.scale - point->scale,
                               .rotate = -point->rotate,
                               .local_z = wanted.local_z - point->local_z},
                              common_point::gliding, {}, seconds);
    }
}
