/*
 * Drives the lucky wheel and the daily bonus week with answers built by wheel() and week(), then
 * reads the outcome from the node tree by key. A popup goes on the rig through show(), and the
 * tests move the rig's time forward in steps, checking texts, pictures, visibility and rotation in
 * between. The lengths of those steps are part of what is checked, since they bracket the moments
 * at which the popups change. The last popup shown stays in popup_, which is where cells() looks.
 */
#include "services/bonus/bonus_week_controller.h"
#include "services/bonus/lucky_wheel_controller.h"

#include "app/atlas_cache.h"
#include "platform/engine/scene/node.h"
#include "support/base/log_watch.h"
#include "support/engine/engine_rig.h"
#include "ui/view.h"
#include "ui/widgets.h"

#include <gmock/gmock.h>

namespace {

using Prize = LuckyWheelController::Prize;
using Days = std::vector<std::pair<int, int>>;

// Frames are compared by address, so the tests rely on getting the same pointer here as the popup
// got for that atlas and name.
engine::SpriteFrame* frame(const char* atlas, const std::string& name) {
    return atlas_cache::getSpriteFrame(atlas, name);
}

// Gives null for a node that is not a CustomUIImageView, so a comparison with a real frame then
// fails instead of crashing.
engine::SpriteFrame* shownFrame(engine::Node* node) {
    auto* image = dynamic_cast<CustomUIImageView*>(node);
    return image ? image->frame() : nullptr;
}

class Bonuses : public testing::Test {
protected:
    template <class Popup>
    Popup* show(Popup* popup) {
        popup_ = popup;
        rig.show(popup->getView());
        return popup;
    }

    // The prize is given by amount and type beside the list, not by its index, so the popup has to
    // look up the segment to stop on.
    static connection_object wheel(const std::vector<Prize>& segments, Prize prize) {
        connection_array all;
        for (const Prize& each : segments)
            all.pushObject({{"amount", each.amount}, {"type", each.type}});
        return {{"all_bonus", all}, {"amount", prize.amount}, {"type", prize.type}};
    }

    // In each pair the coins come first and the chips second. `today` counts from 1, unlike the
    // indexes into the cells.
    static connection_object week(int today, const Days& days) {
        connection_array all;
        for (const auto& [coins, chips] : days)
            all.pushObject({{"bonus_money", coins}, {"bonus_free_chip", chips}});
        return {{"number_day_login", today}, {"all_bonus", all}};
    }

    // Lists the direct children of "content" in their order, one for each day. The pointers are
    // borrowed from the view, so use them before the popup is closed.
    std::vector<engine::Node*> cells() const {
        std::vector<engine::Node*> found;
        for (const auto& cell : ui::find(popup_, "content")->children())
            found.push_back(cell.get());
        return found;
    }

    // Days 3, 5 and 7 give chips as well as coins. The tests below rely on day 4 having coins
    // alone and day 5 having both.
    static const inline Days sevenDays = {{1'000, 0},     {2'000, 0},  {3'000, 1'000},     {5'000, 0},
                                          {8'000, 2'000}, {10'000, 0}, {2'500'000, 10'000}};

    test::EngineRig rig;
    engine::Ptr<Controller> popup_;
};

TEST_F(Bonuses, TheWheelStopsOnTheFirstSegmentThatHoldsThePrize) {
    const std::vector<Prize> twelve = {{100, 1}, {200, 2}, {300, 1}, {1'500, 1}, {200, 2},   {500, 2},
                                       {600, 1}, {700, 2}, {800, 1}, {900, 2},   {1'000, 1}, {1'100, 2}};
    // {200, 2} stands at 1 and 4, and the first wins. {200, 1} has a known amount but the wrong
    // type, so it counts as not found, which gives 0, just as the unknown 9,999 does.
    const std::pair<Prize, int> cases[] = {{{1'500, 1}, 3}, {{200, 2}, 1}, {{200, 1}, 0}, {{9'999, 1}, 0}};
    for (const auto& [prize, index] : cases)
        EXPECT_EQ(LuckyWheelController::wonIndex(twelve, prize), index) << prize.amount << "/" << prize.type;
    EXPECT_EQ(LuckyWheelController::wonIndex({}, {100, 1}), 0);
}

TEST_F(Bonuses, TheWheelTurnsTwelveTimesOntoThePrizeAndThenTellsIt) {
    // The other eleven segments differ from the prize in amount and type, so index 3 is the sole
    // match.
    std::vector<Prize> segments(12, Prize{100, 2});
    segments[3] = {1'500, 1};
    auto* popup = show(LuckyWheelController::create(wheel(segments, {1'500, 1})));
    engine::Node* wheelNode = ui::find(popup, "big_wheel");
    EXPECT_THAT(ui::find(popup, "frags")->children(), testing::SizeIs(12));

    EXPECT_EQ(ui::find(popup, "bg")->opacity(), 0);
    // The result is still hidden at 7 seconds and shown by 7.1, so the two steps pin down when it
    // appears.
    rig.stepSeconds(7);
    EXPECT_EQ(ui::find(popup, "bg")->opacity(), 222);
    EXPECT_FALSE(ui::find(popup, "load_result")->visible());
    rig.stepSeconds(0.1f);
    EXPECT_TRUE(ui::find(popup, "load_result")->visible());
    EXPECT_TRUE(ui::find(popup, "load_arrow")->visible()) << "The pointer stands over the turning wheel";
    rig.stepSeconds(3.2f);
    EXPECT_FALSE(ui::find(popup, "noti_board")->visible()) << "The notice waits for the wheel to move aside";
    // Twelve whole turns and 75 degrees make 4,395. With 30 degrees to a segment, 75 is 3 * 30
    // less half a segment.
    EXPECT_NEAR(wheelNode->rotation(), 12 * 360 + 75, 0.01) << "Segment 3 rests under the pointer";
    rig.stepSeconds(0.3f);
    EXPECT_TRUE(ui::find(popup, "noti_board")->visible());
    EXPECT_TRUE(ui::find(popup, "load_arrow")->visible());
    rig.stepSeconds(0.3f);
    // 1,500 is shortened to 1.5K, and type 1 reads as Xu. By now the text has also faded in fully.
    EXPECT_EQ(ui::text(popup, "noti_money"), "1.5K Xu");
    EXPECT_EQ(ui::find(popup, "noti_money")->opacity(), 255);
    EXPECT_EQ(shownFrame(ui::find(popup, "noti_money_icon")),
              frame("pack/lucky_wheel.plist", "icon_xu_plus.png"));
}

TEST_F(Bonuses, AnyOtherKindOfPrizeIsFreeChips) {
    // Both segments hold 500, so the type alone tells them apart.
    auto* popup = show(LuckyWheelController::create(wheel({{500, 1}, {500, 2}}, {500, 2})));
    engine::Node* second = ui::find(popup, "frags")->children().at(1).get();
    EXPECT_EQ(shownFrame(ui::find(second, "wheel_frag_icon")),
              frame("pack/lucky_wheel.plist", "icon_chip_plus.png"));
    // The second segment is turned by 30 degrees even on a wheel of two, so the spacing is fixed
    // and not 360 divided by the count.
    EXPECT_FLOAT_EQ(second->rotation(), -30);
    // The turn and the notice take 10.9 seconds in the test above, so 11 is past the end of both.
    rig.stepSeconds(11);
    EXPECT_EQ(ui::text(popup, "noti_money"), "500 Chip");
    EXPECT_EQ(shownFrame(ui::find(popup, "noti_money_icon")),
              frame("pack/lucky_wheel.plist", "icon_chip_plus.png"));
}

TEST_F(Bonuses, AnyWheelOrSeriesLeavesThePopupWhole) {
    for (const size_t count : {0u, 1u, 40u}) {
        // The prize {7, 3} matches no segment, and its type is neither of the usual two. It is
        // still told in full, as chips.
        auto* popup = show(LuckyWheelController::create(wheel(std::vector<Prize>(count, {100, 1}), {7, 3})));
        EXPECT_EQ(ui::find(popup, "frags")->children().size(), count);
        rig.stepSeconds(11);
        EXPECT_EQ(ui::text(popup, "noti_money"), "7 Chip") << count;
        ui::close(popup);
    }
    for (const int length : {0, 1, 30}) {
        show(BonusWeekController::create(week(3, Days(static_cast<size_t>(length), {100, 100}))));
        EXPECT_EQ(cells().size(), static_cast<size_t>(length));
        rig.stepSeconds(1);
        ui::close(popup_.get());
    }

    // An empty answer lacks all three keys, and each has to be named in a warning. The same calls
    // also permit such warnings from the popups further down.
    test::expectWarning("all_bonus");
    test::expectWarning("amount");
    test::expectWarning("type");
    show(LuckyWheelController::create({}));
    rig.stepSeconds(11);
    EXPECT_EQ(ui::text(popup_.get(), "noti_money"), "0 Chip");
    ui::close(popup_.get());

    // Values of the wrong kinds count as nothing.
    show(LuckyWheelController::create(
        {{"all_bonus", std::string("%s%n")}, {"amount", std::string("%n")}, {"type", true}}));
    show(BonusWeekController::create({{"number_day_login", std::string("3")}, {"all_bonus", 7}}));
    rig.stepSeconds(11);
    // popup_ now holds the week, whose all_bonus is the number 7 and not a list, so it yields no
    // cells.
    EXPECT_TRUE(cells().empty());
}

TEST_F(Bonuses, TheWeekShowsReceivedTodayAndComingDays) {
    const char* atlas = "pack/dailybonus.plist";
    auto* popup = show(BonusWeekController::create(week(3, sevenDays)));
    const auto days = cells();
    ASSERT_EQ(days.size(), 7u);
    for (size_t i = 0; i < days.size(); ++i) {
        // With today at 3, indexes 0 and 1 are received, index 2 is today and the rest are still
        // to come.
        const int day = static_cast<int>(i) + 1;
        const char* board = day < 3    ? "fr_da_nhan_thuong.png"
                            : day == 3 ? "fr_duoc_nhan_thuong.png"
                                       : "fr_khong_nhan_thuong.png";
        EXPECT_EQ(shownFrame(ui::find(days[i], "board")), frame(atlas, board)) << day;
        EXPECT_EQ(ui::find(days[i], "effect")->visible(), day == 3) << day;
        EXPECT_EQ(ui::text(days[i], "day"), "Ngày " + std::to_string(day));
    }
    // A received day shows the same picture whatever it gave, while a coming day's picture depends
    // on whether it has chips.
    EXPECT_EQ(shownFrame(ui::find(days[0], "icon")), frame(atlas, "img_day0.png")) << "received";
    EXPECT_EQ(shownFrame(ui::find(days[3], "icon")), frame(atlas, "img_day6.png")) << "coins alone";
    EXPECT_EQ(shownFrame(ui::find(days[4], "icon")), frame(atlas, "img_day7.png")) << "coins and chips";
    // The chip group can still be found by its key after it has left the tree, so its absence
    // shows as a missing parent and not as a null node.
    EXPECT_FALSE(ui::find(days[3], "chip")->parent()) << "A day without chips has no chip group";
    EXPECT_TRUE(ui::find(days[3], "xu")->parent());
    EXPECT_EQ(ui::text(days[6], "xu_text"), "2.5M");
    EXPECT_EQ(ui::text(days[6], "chip_text"), "10K");

    engine::Node* sparkle = ui::find(days[2], "effect");
    rig.stepSeconds(0.2f);
    // Two moments are compared, so the test needs a change of frame but doesn't fix which frames
    // are shown.
    engine::SpriteFrame* shown = shownFrame(sparkle);
    rig.stepSeconds(0.15f);
    EXPECT_NE(shownFrame(sparkle), shown) << "Today's sparkle moves";
    ui::close(popup);
}

TEST_F(Bonuses, ATodayOutsideTheSeriesLightsNoDay) {
    const char* atlas = "pack/dailybonus.plist";
    // Day 0 lies before the whole series, so every day is still to come. Day 9 lies after all
    // seven, so every day is received.
    for (const auto& [today, board] :
         {std::pair{0, "fr_khong_nhan_thuong.png"}, std::pair{9, "fr_da_nhan_thuong.png"}}) {
        show(BonusWeekController::create(week(today, sevenDays)));
        for (engine::Node* cell : cells()) {
            EXPECT_EQ(shownFrame(ui::find(cell, "board")), frame(atlas, board)) << today;
            EXPECT_FALSE(ui::find(cell, "effect")->visible()) << today;
        }
        ui::close(popup_.get());
    }
}

} // namespace
