#pragma once

#include "scenarios/tables/game_scenario.h"

#include <string>

namespace test {

/// A player at a table of a bank among the practice server's bots: its referee, and the phases of its rounds.
template <class Dealer>
class BankScenario : public GameScenario {
protected:
    using Phase = typename Dealer::Phase;

    explicit BankScenario(const GameType* game) : game_(game) {}

    Dealer& dealer() { return dynamic_cast<Dealer&>(served(threeBots, game_)); }

    void enterAndSit() {
        enter(game_, threeBots);
        ASSERT_TRUE(atTable());
        sit(0);
    }

    [[nodiscard]] bool reach(Phase phase, float seconds = 40) {
        return stepUntil([&] { return dealer().phase() == phase; }, seconds);
    }

    /// The rounds go on by the table's clock, and the scenarios move by taps of their own.
    std::string moment() override { return std::to_string(static_cast<int>(dealer().phase())); }
    void move() override {}

    const GameType* game_;
};

} // namespace test
