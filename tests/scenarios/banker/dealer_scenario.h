#pragma once

#include "scenarios/rooms/room_scenario.h"
#include "table/player_controller.h"

namespace test {

/// A player at a table against the house's dealer, and the practice server's referee that it follows.
template <class Referee, class Screen>
class DealerScenario : public RoomScenario {
protected:
    using Phase = typename Referee::Phase;

    explicit DealerScenario(const GameType* game) : game_(game) {}

    Referee& dealer() { return dynamic_cast<Referee&>(*hall().tableOf(session())); }
    Screen& table() const { return *controller<Screen>(); }
    std::int64_t fee() { return dealer().setup().fee; }
    int own() { return dealer().seatOf(session()); }
    const auto& stake() { return dealer().stakes().at(own()); }

    void enterAndSit(int number, int seat = 0) {
        openList(game_);
        tapRow(number);
        ASSERT_TRUE(atTable());
        sit(seat);
    }

    [[nodiscard]] bool reach(Phase phase, float seconds = 40) {
        return stepUntil([&] { return dealer().phase() == phase; }, seconds);
    }

    /// Lets the payouts land, and the next match open its bets.
    void waitForTheNextMatch() {
        ASSERT_TRUE(reach(Phase::Result));
        ASSERT_TRUE(reach(Phase::Betting, 30));
        settle();
    }

    void expectBalancesAgree() {
        for (const auto& [seat, _] : dealer().players()) {
            SCOPED_TRACE(testing::Message() << "the money of seat " << seat);
            const PlayerController* player = table().playerAt(seat);
            ASSERT_TRUE(player);
            EXPECT_EQ(player->getMoney(), dealer().balance(seat));
        }
    }

    const GameType* const game_;
};

} // namespace test
