// Whole matches on a bad line and on a slow machine. Screen and server are compared after every move.
#include "scenarios/tienlen/table_scenario.h"

namespace test {
namespace {

class RoughMatch : public TableScenario {};

TEST_F(RoughMatch, GoesOnThroughDropsThatResumeAtOnce) {
    enter(mienNam, threeBots);
    sit(0);
    const auto greetings = requests(practice::builtin::handshake).size();
    // Only extension messages are counted, so the replies of the handshake and login don't bring
    // on a cut. The fifth, tenth and so on cut the line, yet the message itself is still handed
    // on.
    server().tap().setFilter([this, replies = 0](kit::Message message) mutable {
        if (message.action == kit::action::extension && ++replies % 5 == 0)
            session().cut();
        return std::vector{std::move(message)};
    });
    playMatch();
    EXPECT_GT(requests(practice::builtin::handshake).size(), greetings + 10);
    // Many handshakes but a single login show that each drop resumed the session and did not start
    // a new one.
    EXPECT_THAT(requests(practice::builtin::login), testing::SizeIs(1));
}

TEST_F(RoughMatch, CatchesUpAfterALongDropAndSendsWhatWasPlayedMeanwhile) {
    startWith(demLa, "3s");
    waitForOwnTurn();
    const auto dropLine = [&] {
        // Ignored before the cut, or the client could be back before the test has played its card.
        server().tap().ignore(practice::builtin::handshake);
        session().cut();
    };
    const auto mendLine = [&] {
        server().tap().restore(practice::builtin::handshake);
        ASSERT_TRUE(stepUntil([&] { return session().connected(); }, 15));
        step();
    };

    dropLine();
    tapCards("3s");
    tap("button_danh");
    EXPECT_THAT(requests("game.fight"), testing::IsEmpty());
    mendLine();
    EXPECT_THAT(requests("game.fight"), testing::SizeIs(1));

    // All three bots move unseen, and it arrives in one frame.
    dropLine();
    // The dealer plays on without the client, so the turn comes round to the player again while
    // the line is down.
    ASSERT_TRUE(stepUntil([&] { return dealer().match()->turn() == ownSeat(); }));
    mendLine();
    stepSeconds(1);
    expectScreenAgreesWithServer();
    playMatch();
}

TEST_F(RoughMatch, PlaysAtFourFramesASecond) {
    // A frame of 0.25 seconds makes four a second.
    setPace(0.25f);
    enter(sam, threeBots);
    sit(0);
    playMatch();
    playMatch();
    chooseFromMenu("leave_button");
    EXPECT_EQ(listedGame(), sam);
}

} // namespace
} // namespace test
