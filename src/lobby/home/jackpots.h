#pragma once

#include <cstdint>
#include <vector>

class connection_array;

/// What can be won at one bet level of the slot machine.
struct Jackpot {
    /// A counter starts this far below the amount, and rolls up by one a frame.
    static constexpr std::int64_t runUp = 5000;

    int bet = 0;
    std::int64_t amount = 0;
};

/// The entries of a server's list, the highest bet first.
std::vector<Jackpot> readJackpots(const connection_array& list);
