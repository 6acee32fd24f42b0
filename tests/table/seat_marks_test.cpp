#include "table/seat_marks.h"

#include <gtest/gtest.h>

namespace {

using engine::Rect;
using engine::Size;
using engine::Vec2;
using seat_marks::Mark;
using seat_marks::Side;

Rect around(Vec2 centre, Size size) {
    return {centre.x - size.width / 2, centre.y - size.height / 2, size.width, size.height};
}

// The seats as the tables of the family place them, and what a widget takes up around its point: the avatar
// with its rim, and the plate with the name and the money under it.
TEST(SeatMarks, StandBesideTheirSeatClearOfAvatarNameAndMoney) {
    const struct {
        Vec2 seat;
        Side side;
    } seats[]{{{-500, -232}, Side::Bottom}, {{0, -250}, Side::Bottom}, {{500, 30}, Side::Right},
              {{0, 254}, Side::Top},        {{200, 254}, Side::Top},   {{-500, 30}, Side::Left}};
    const struct {
        Mark mark;
        Size size;
    } marks[]{{Mark::Caption, {130, 40}},
              {Mark::Caption, {60, 40}},
              {Mark::Medal, {100, 80}},
              {Mark::Tag, {60, 40}}};
    for (const auto& [seat, side] : seats) {
        EXPECT_EQ(seat_marks::sideOf(seat), side);
        const Rect avatar = around(seat + Vec2{0, 20}, {88, 88});
        const Rect plate = around(seat + Vec2{0, -42}, {168, 56});
        for (const auto& [mark, size] : marks) {
            const Rect placed = around(seat_marks::placeOf(mark, seat, size), size);
            SCOPED_TRACE(testing::Message() << "seat " << seat.x << "," << seat.y << ", mark "
                                            << static_cast<int>(mark) << ", width " << size.width);
            EXPECT_FALSE(placed.overlaps(plate));
            // The corners of the box may reach past the round avatar, but not into its middle.
            EXPECT_FALSE(placed.overlaps(around(avatar.center(), {60, 60})));
            EXPECT_LT(engine::distance(placed.center(), avatar.center()), 200) << "it belongs to its seat";
        }
    }
}

} // namespace
