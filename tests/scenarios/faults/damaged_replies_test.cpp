// Records what the server says on the way from the lobby through a real match, and says it again to the live
// screens, damaged, while the player taps at random. KAVREL5_TEST_SEEDS picks other deals, damage and taps.
#include "practice_server/lobby.h"
#include "practice_server/tables/hall.h"
#include "scenarios/faults/game_faults.h"

#include <deque>

namespace test {
namespace {

class DamagedReplies : public GameFaults, public testing::WithParamInterface<Game> {
protected:
    DamagedReplies() : GameFaults(GetParam()) {}

    void SetUp() override {
        server().find<practice::Lobby>()->offerAll();
        start();
    }

    void record() {
        for (auto& replies : recorded_)
            replies.clear();
        Screen screen = lobby;
        recordInto(recorded_[screen]);
        walkTo(screen);
        recordInto(recorded_[screen = roomList]);
        walkTo(screen);
        // The chooser takes no invitations, and a player of an earlier seed may have refused them for good.
        if (!machine()) {
            hall().invite(session(), gameTable(), "Minh");
            if (waitFor("no_button", 1))
                tap("no_button");
        }
        recordInto(recorded_[screen = table]);
        walkTo(screen);
        play();
        EXPECT_TRUE(leaveByTaps());
        sayAsItIs();
        controllersAtChooser_ = controllers().size();
    }

    /// Says all that was recorded on a screen. A player who falls out on the way comes back for the rest.
    void replay(Screen screen) {
        std::deque<const kit::Message*> said =
            script(recorded_[screen], {&recorded_[lobby], &recorded_[roomList], &recorded_[table]});
        while (!said.empty() && !HasFailure()) {
            arriveAt(screen);
            do {
                harass(*said.front());
                said.pop_front();
            } while (!said.empty() && (screen == table ? atGame() : !atChooser()));
            // Drawing has to bear it too.
            std::ignore = picture();
            sayAsItIs();
            ASSERT_TRUE(leaveByTaps());
            expectNoLeaks(controllersAtChooser_);
        }
    }

    /// From the last step on, all that the server says is damaged, be it live or recorded.
    void arriveAt(Screen screen) {
        walkTo(lobby);
        if (screen == table)
            walkTo(roomList);
        damageFromNowOn();
        if (screen != lobby)
            walkTo(screen);
        if (screen == table && !floating() && !machine() && dice().oneIn(2))
            tryTap("seat_1");
    }

private:
    std::size_t controllersAtChooser_ = 0;
    std::vector<kit::Message> recorded_[3];
};

TEST_P(DamagedReplies, NothingBreaksOrLeaksAndThePlayerCanLeave) {
    for (const std::uint32_t seed : seeds()) {
        SCOPED_TRACE(testing::Message() << "seed " << seed);
        reseed(seed, game().name);
        ASSERT_NO_FATAL_FAILURE(record());
        allowWarning("");
        for (const Screen screen : {lobby, roomList, table})
            ASSERT_NO_FATAL_FAILURE(replay(screen));
    }
}

INSTANTIATE_TEST_SUITE_P(, DamagedReplies, testing::ValuesIn(hallGames()), testing::PrintToStringParamName());

} // namespace
} // namespace test
