/*
 * Replays server replies into the record of seats and logs what an observer is told about them. A
 * table either brackets a reply with begin and end, making its own calls such as sit, leave or
 * giveTurn in between, or passes it whole to hear. What the reply says can be read from begin on,
 * while the observers hear of it at end.
 */
#include "net/messages.h"
#include "table/seat_state.h"

#include <gtest/gtest.h>

namespace {

/// What the observers heard, one line a reply.
struct Diary : SeatObserver {
    // Records both the change and the state at the time of the call, so a notice sent too early
    // would show the old own seat.
    void seatsChanged(const SeatState& seats, const SeatChange& change) override {
        lines.push_back(change.command + (change.userSeated ? " seated" : "") +
                        (change.userLeft ? " left" : "") + (change.playerLeft ? " other_left" : "") +
                        (change.hostNamed ? " host" : "") + " own=" + std::to_string(seats.ownSeat()) +
                        " reason=" + std::to_string(change.reason));
    }

    std::vector<std::string> lines;
};

engine::Ptr<extension_data> reply(const char* command, const connection_object& params) {
    return engine::make<extension_data>(command, params);
}

connection_object listing(std::initializer_list<int> seats) {
    connection_array players;
    for (int seat : seats)
        players.pushObject({{"seat", seat}});
    return {{"list_players", players}};
}

class Seats : public testing::Test {
protected:
    // The observer is registered by address, so the diary has to be the same object throughout a
    // test.
    Seats() { seats.watch(&diary); }

    SeatState seats;
    Diary diary;
};

TEST_F(Seats, TheTableSeesTheReplyTakenInAndTheObserversHearItAfterwards) {
    // The reply alone makes the user seated at 2 and host, before the table calls sit.
    seats.begin(reply("player_seat", {{"can_seat", 1}, {"seat", 2}, {"host_id", 2}}));
    EXPECT_TRUE(seats.isHost() && seats.isOwnSeat(2));
    EXPECT_TRUE(diary.lines.empty());
    seats.sit(2);
    seats.end();
    // A reply without a reason is told as -1, which keeps it apart from a real reason 0.
    EXPECT_EQ(diary.lines, std::vector<std::string>{"player_seat seated host own=2 reason=-1"});

    // Until the table frees the seat, its handler can tell that the own seat is leaving.
    seats.begin(reply("player_leave", {{"seat", 2}, {"reason", 3}}));
    EXPECT_TRUE(seats.seated());
    seats.leave(2);
    EXPECT_FALSE(seats.seated());
    // Freeing a seat that is already free changes nothing, and the reply still gives a single
    // line.
    seats.leave(2);
    seats.end();
    // A table that does not free it has it freed after its handler.
    seats.hear(reply("player_seat", {{"can_seat", 1}, {"seat", 1}}));
    seats.hear(reply("player_leave", {{"seat", 1}, {"reason", 9}}));
    // The user has no seat by now, so the empty seat 0 is another player's and must not count as
    // the own one.
    seats.hear(reply("player_leave", {{"seat", 0}}));
    // This reply is not about the seats, so the six replies of this test leave five lines.
    seats.hear(reply("fight", {{"seat", 0}}));
    EXPECT_EQ(diary.lines, (std::vector<std::string>{
                               "player_seat seated host own=2 reason=-1",
                               "player_leave left own=-1 reason=3",
                               "player_seat seated own=1 reason=-1",
                               "player_leave left own=-1 reason=9",
                               "player_leave other_left own=-1 reason=-1",
                           }));
}

TEST_F(Seats, TellsTheTurnThatTheTableGivesUntilTheMatchIsOver) {
    seats.hear(reply("player_seat", {{"can_seat", 1}, {"seat", 1}}));
    seats.hear(reply("deal_card", {{"fight_turn", 1}}));
    // A reply alone gives nobody the turn: which one does is the game's to know.
    EXPECT_EQ(seats.turnSeat(), common_game_card::noSeat);
    // Given with a reply about the seats, it is told with that reply; else at once.
    seats.begin(reply("new_player", {{"player_seat", 2}}));
    seats.giveTurn(1);
    EXPECT_TRUE(seats.isOwnTurn());
    // These two lines come from player_seat and deal_card; the turn just given waits for the end
    // of new_player.
    EXPECT_EQ(diary.lines.size(), 2u);
    seats.end();
    EXPECT_EQ(diary.lines.size(), 3u);
    seats.begin(reply("fight_turn", {{"fight_turn", 2}}));
    seats.giveTurn(2);
    // A fight_turn reply brings no notice of its own, so giveTurn tells the observers at once and
    // end adds nothing.
    EXPECT_EQ(diary.lines.size(), 4u);
    seats.end();
    EXPECT_FALSE(seats.isOwnTurn());
    EXPECT_EQ(diary.lines.size(), 4u);
    seats.hear(reply("new_match", {}));
    EXPECT_EQ(seats.turnSeat(), common_game_card::noSeat);
}

TEST_F(Seats, KeepsTheSeatsThatTheTableHas) {
    // Seats from 4 up do not exist here: 7 is dropped from the list, and the own seat 4 is refused
    // although the server grants it.
    seats.setSeatCheck([](int seat) { return seat < 4; });
    seats.hear(reply("table_info", listing({1, 7})));
    seats.hear(reply("new_player", {{"player_seat", 3}}));
    // The same seat announced twice is kept once.
    seats.hear(reply("new_player", {{"player_seat", 3}}));
    seats.hear(reply("player_seat", {{"can_seat", 1}, {"seat", 4}}));
    EXPECT_FALSE(seats.seated());
    EXPECT_EQ(seats.takenSeats(), (std::vector{1, 3}));
    seats.hear(reply("player_leave", {{"seat", 1}}));
    // A table_info replaces the whole list, so seat 3 goes although nobody reported it as left.
    seats.hear(reply("table_info", listing({0})));
    EXPECT_EQ(seats.takenSeats(), std::vector{0});
}

} // namespace
