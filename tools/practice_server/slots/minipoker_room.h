#pragma once

#include "practice_server/module.h"

#include <array>
#include <cstdint>
#include <deque>
#include <optional>
#include <vector>

namespace practice {

struct Request;

/// The mini poker machine: in coins or free chips, three levels each; five cards from the deck make a hand,
/// which pays the level times its factor, and a royal flush in coins the level's jackpot, which grows with
/// every coin bet and starts again after a win. Everybody hears of a jackpot won.
class MiniPokerRoom : public Module {
public:
    static constexpr int gameId = 19;
    static constexpr int freeMode = 0;
    static constexpr int coinMode = 1;
    static constexpr int levelCount = 3;
    static constexpr std::array<int, levelCount> coinLevels{100, 1'000, 10'000};
    static constexpr std::array<int, levelCount> freeLevels{1'000, 10'000, 100'000};
    /// By hand type: what a level pays; a royal flush in coins pays the jackpot instead.
    static constexpr std::array<float, 10> factors{0, 2.5f, 5, 8, 13, 20, 50, 150, 1'000, 5'000};
    /// A jackpot starts at its level times this, and grows by a fiftieth of each coin bet.
    static constexpr std::int64_t jackpotSeed = 5'000;
    static constexpr std::size_t logLength = 20;

    using Hand = std::array<int, 5>;

    explicit MiniPokerRoom(Server& server);
    ~MiniPokerRoom() override;

    std::vector<int> games() const override { return {gameId}; }

    /// The next hand that anybody is dealt, as a test may want.
    void fixNextHand(const Hand& cards) { fixed_ = cards; }
    std::int64_t jackpot(int level) const { return jackpots_[static_cast<size_t>(level)]; }
    void setJackpot(int level, std::int64_t amount) { jackpots_[static_cast<size_t>(level)] = amount; }
    /// What the machine calls the hand: 0 for nothing, a pair counting from jacks, 9 the royal flush.
    static int handType(const Hand& cards);

private:
    void onTableInfo(const Request& request);
    void onBet(const Request& request);
    void onLeaveRoom(const Request& request);
    void onLog(const Request& request);
    Hand deal();
    kit::Array jackpotList() const;

    Server& server_;
    Room* room_ = nullptr;
    std::array<std::int64_t, levelCount> jackpots_{};
    std::optional<Hand> fixed_;
    std::deque<kit::Object> log_;
};

} // namespace practice
