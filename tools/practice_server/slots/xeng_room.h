#pragma once

#include "practice_server/module.h"

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace practice {

struct Request;

/// The Xèng machine: eight symbols to bet on, a ring of 24 lamps that shows them, a draw of one lamp's symbol
/// that pays the units on it times the stake times the drawn id's factor, and after every win a double-up on
/// the small or the big half of a range of numbers, in coins or free chips.
class XengRoom : public Module {
public:
    static constexpr int gameId = 15;
    static constexpr int freeKind = 0;
    static constexpr int coinKind = 1;
    static constexpr int symbolIds = 16;
    static constexpr int lampCount = 24;
    static constexpr int lowest = 1;
    static constexpr int highest = 14;
    static constexpr std::array<int, 3> coinLevels{100, 1'000, 10'000};
    static constexpr std::array<int, 3> freeLevels{1'000, 10'000, 100'000};
    /// By symbol id: an odd id pays its slot's units this many times, an even one, the symbol's small lamp,
    /// pays the same units this many times.
    static constexpr std::array<int, symbolIds> factors{2, 5,  2, 10, 3, 15, 3,  20,
                                                        4, 25, 5, 30, 5, 40, 10, 100};
    /// The symbol ids of the lamps, clockwise from the bottom left.
    static constexpr std::array<int, lampCount> ring{15, 1, 3, 5, 0, 7,  9, 11, 2, 13, 1, 3,
                                                     14, 5, 7, 4, 9, 11, 6, 13, 1, 8,  3, 10};

    explicit XengRoom(Server& server);
    ~XengRoom() override;

    std::vector<int> games() const override { return {gameId}; }

    /// What the next bet draws, and the next double-up's number, as a test may want.
    void fixNextDraw(int symbol) { drawn_ = symbol; }
    void fixNextNumber(int number) { number_ = number; }
    /// Whether a number is in the big half of the range.
    static bool isBig(int number);

private:
    void onTableInfo(const Request& request);
    void onBet(const Request& request);
    void onDoubleUp(const Request& request);
    void onLeaveRoom(const Request& request);

    Server& server_;
    Room* room_ = nullptr;
    std::optional<int> drawn_;
    std::optional<int> number_;
    /// By account: the win that a double-up would stake, and its kind.
    std::map<std::string, std::pair<std::int64_t, int>> offers_;
};

} // namespace practice
