/*
 * Feeds one tracker a story of table commands and compares what its delegate hears after each. The
 * rows share the tracker, so an expected text depends on the seat, host and match left by the rows
 * above it. Moving or adding a row can change the results of those below.
 */
#include "table/host_management_controller.h"

#include <gtest/gtest.h>

namespace {

// Writes each callback as a word, with its flag as + or -, so that the order of two callbacks from
// one command is checked too.
struct Diary : HostManagementDelegate {
    void on_playing() override { text += "playing "; }
    void on_stop_playing(bool host) override { note("stop", host); }
    void on_user_seat(bool playing) override { note("seat", playing); }
    void on_user_leave(bool playing) override { note("leave", playing); }
    void on_player_leave(bool playing) override { note("other_left", playing); }
    void on_user_is_host(bool playing) override { note("host", playing); }
    void on_user_is_not_host(bool playing) override { note("guest", playing); }
    void note(const std::string& event, bool flag) { text += event + (flag ? "+ " : "- "); }

    std::string text;
};

TEST(HostManagement, ReportsEachChangeOfSeatHostAndMatch) {
    // In the fifth row the user sits at 2 while seat 1 is host and a match runs, hence "seat+
    // guest+ ". Once update_master names seat 2, the same user is told "host+ ", and the next
    // new_match ends with "stop+ ".
    const std::tuple<const char*, connection_object, const char*> story[]{
        {"new_match", {}, "stop- "},
        {"update_host", {{"host_id", 1}}, ""},
        {"reset_match", {}, ""},
        {"deal_card", {}, "playing "},
        {"player_seat", {{"can_seat", 1}, {"seat", 2}}, "seat+ guest+ "},
        {"player_seat", {{"can_seat", 0}}, "guest+ "},
        {"player_leave", {{"seat", 1}}, "other_left+ "},
        {"new_player", {}, ""},
        {"update_master", {{"host_id", 2}}, "host+ "},
        {"new_match", {}, "stop+ "},
        {"new_player", {{"host_id", 0}}, "guest- "},
        {"start_bet_money", {}, "playing "},
        {"reset_match", {}, "host- "},
        {"player_leave", {{"seat", 2}}, "leave- "},
        {"player_seat", {{"can_seat", 1}, {"seat", 3}, {"host_id", 3}}, "seat- host- "},
    };
    Diary diary;
    HostManagementController* tracker = HostManagementController::create();
    tracker->setDelegate(&diary);
    for (const auto& [command, params, expected] : story) {
        tracker->listen(nullptr, engine::make<extension_data>(command, params));
        // The exchange empties the diary, so that each row is compared with its own callbacks
        // alone.
        EXPECT_EQ(std::exchange(diary.text, {}), expected) << command;
    }
}

} // namespace
