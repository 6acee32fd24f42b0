#include "table/seat_marks.h"

#include <algorithm>

namespace seat_marks {
namespace {

using engine::Vec2;

/// A widget above or below these heights stands at the top or bottom of the table.
constexpr float topSeatHeight = 100;
constexpr float bottomSeatHeight = -100;
/// The avatar's centre, above the point by which a seat widget is placed, and its radius with the rim.
constexpr float avatarLift = 20;
constexpr float avatarRadius = 44;
/// Half the width of the plate with the name and the money.
constexpr float plateHalfWidth = 84;
constexpr float gap = 8;

} // namespace

Side sideOf(Vec2 seat) {
    if (seat.y > topSeatHeight)
        return Side::Top;
    if (seat.y < bottomSeatHeight)
        return Side::Bottom;
    return seat.x < 0 ? Side::Left : Side::Right;
}

Vec2 placeOf(Mark mark, Vec2 seat, engine::Size size) {
    const Side side = sideOf(seat);
    const Vec2 avatar{seat.x, seat.y + avatarLift};
    const Vec2 half{size.width / 2, size.height / 2};
    // Towards the middle of the table, for the seats at its ends; the top seat turns to its right, away from
    // the card count and the cards that it shows.
    const float inwards = side == Side::Right ? -1 : 1;
    const float besidePlate = plateHalfWidth + gap;
    const Vec2 above{avatar.x, avatar.y + avatarRadius + gap + half.y};
    switch (mark) {
    case Mark::Caption:
        // The top seat has no room above it, and its card count on its right.
        if (side == Side::Top)
            return {avatar.x - besidePlate - half.x, avatar.y};
        return above;
    case Mark::Medal:
        // Above the seats floats the change of money.
        if (side == Side::Top)
            return {avatar.x + besidePlate + half.x, avatar.y};
        // Over the avatar's shoulder, for the hand comes close on the right.
        if (side == Side::Bottom)
            return {avatar.x + avatarRadius + half.x - gap, avatar.y + avatarRadius + half.y - 2 * gap};
        return {avatar.x + inwards * (avatarRadius + gap + half.x), avatar.y + gap};
    case Mark::Tag:
        if (side == Side::Top)
            return {avatar.x + besidePlate + half.x, avatar.y - avatarRadius - gap - half.y};
        if (side == Side::Bottom)
            return {seat.x + besidePlate + half.x, seat.y};
        return {seat.x + inwards * (besidePlate + half.x), seat.y - avatarRadius - half.y};
    }
    return above;
}

} // namespace seat_marks

void SeatMarks::start(engine::Node* clock) {
    entries_->clear();
    clock->schedule("follow_seats", [entries = entries_](float) {
        std::erase_if(*entries, [](const Entry& entry) { return !place(entry); });
    });
}

void SeatMarks::follow(engine::Node* mark, engine::Node* seat, seat_marks::Mark kind, float restingScale) {
    Entry entry{mark, seat, kind, restingScale};
    if (place(entry))
        entries_->push_back(std::move(entry));
}

bool SeatMarks::place(const Entry& entry) {
    engine::Node* mark = entry.mark.get();
    const engine::Node* seat = entry.seat.get();
    if (!mark || !seat || !mark->parent())
        return false;
    mark->setPosition(seat_marks::placeOf(entry.kind, seat->position(), mark->contentSize() * entry.scale));
    return true;
}
