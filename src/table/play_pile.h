#pragma once

#include "platform/engine/scene/node.h"

#include <vector>

class CommonPointController;

/// The plays of a round as they lie in the middle of a table: the play to beat in front and whole, the
/// earlier ones behind it, each a step further back and smaller, however the points of the seats lie. The
/// cards stay linked to the points on which the table laid them; the pile only gives them offsets, which
/// `clear` takes away again.
class PlayPile {
public:
    /// In the space of the table's points. The defaults suit a table 1200 wide.
    struct Look {
        engine::Vec2 centre{0, 20};
        float scale = 0.86f;
        /// Between the centres of neighbouring cards, at `scale`.
        float spacing = 36;
        /// From a play to the one before it.
        engine::Vec2 back{-70, 28};
        float shrink = 0.08f;
        /// Plays older than this lie under the oldest one shown.
        int depth = 2;
        float localZ = 100;
    };

    PlayPile() = default;
    explicit PlayPile(const Look& look) : look_(look) {}

    /// `play` has just been linked, its cards in the order in which they are to lie; it reaches the pile in
    /// `seconds`, and the earlier plays step back.
    void lay(CommonPointController& table, const std::vector<engine::Node*>& play, float seconds);
    /// Takes the offsets away, from cards that are no longer linked too.
    void clear(CommonPointController& table);

private:
    using Play = std::vector<engine::Weak<engine::Node>>;

    void arrange(CommonPointController& table, size_t index, float seconds);

    Look look_;
    std::vector<Play> plays_;
};
