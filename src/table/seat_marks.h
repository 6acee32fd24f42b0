#pragma once

#include "platform/engine/scene/node.h"

#include <memory>
#include <vector>

/// What a table shows about one seat for a while: what the player did, a place, a medal, the cards left. Each
/// stands beside its seat's widget, clear of the avatar, the host's crown, the name and the money, and goes
/// wherever the widget goes.
namespace seat_marks {

enum class Side { Bottom, Right, Top, Left };
enum class Mark {
    /// A word in a box: a pass, a place, a declaration.
    Caption,
    /// The picture of how the match ended for the seat.
    Medal,
    /// The number of cards left, beside the medal.
    Tag,
};

/// The edge of the table at which a widget stands, `seat` being its position in the table's space, whose
/// origin is the middle of the table.
Side sideOf(engine::Vec2 seat);
/// The centre of a mark of `size` for the widget at `seat`.
engine::Vec2 placeOf(Mark mark, engine::Vec2 seat, engine::Size size);

} // namespace seat_marks

/// Keeps marks beside their seats, frame after frame, for as long as both are there.
class SeatMarks {
public:
    /// Follows on the clock of `clock`, a node that lasts as long as the table. The marks lie in the same
    /// space as the seats.
    void start(engine::Node* clock);
    /// `restingScale` is the scale at which the mark ends up, whatever it grows or shrinks through first.
    void follow(engine::Node* mark, engine::Node* seat, seat_marks::Mark kind, float restingScale);

private:
    struct Entry {
        engine::Weak<engine::Node> mark;
        engine::Weak<engine::Node> seat;
        seat_marks::Mark kind;
        float scale;
    };
    using Entries = std::vector<Entry>;

    static bool place(const Entry& entry);

    std::shared_ptr<Entries> entries_ = std::make_shared<Entries>();
};
