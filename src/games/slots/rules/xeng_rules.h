#pragma once

#include <array>
#include <cstdint>
#include <string>

/// What the Xèng machine works out for its display: the bets as the server takes them, the run of light
/// around the ring of lamps, and the two halves of the double-up's range.
namespace slots::xeng {

inline constexpr int lampCount = 24;
inline constexpr int symbolCount = 16;
inline constexpr int slotCount = 8;

/// The symbol id that bet slot `slot` (0 to 7) bets on: 15 for the first, 1 for the last.
constexpr int symbolOfSlot(int slot) {
    return symbolCount - 1 - 2 * slot;
}
/// The slot whose payout a symbol's factor shows, for an odd id; −1 for an even one or one outside the ids.
int slotOfSymbol(int symbol);

/// The server's "bet_arr": each slot's units under its symbol id, every even id 0.
std::array<int, symbolCount> betArray(const std::array<int, slotCount>& bets);
/// All the units at one stake, in 64 bits, so that no bet can wrap round.
std::int64_t totalBet(const std::array<int, slotCount>& bets, std::int64_t stake);

/// The two halves of the double-up's range as their labels show them: 1 and 14 give "1-7" and "8-14".
struct Halves {
    std::string small;
    std::string big;
};
Halves rangeLabels(int lowest, int highest);
/// A number that the double-up flashes while it waits: from `lowest` up to, not including, `highest`;
/// `lowest` itself when the range is empty.
int flashNumber(int lowest, int highest, std::uint32_t random);

/// The run of light, one frame at a time.
struct LightRun {
    static constexpr double startInterval = 0.75;
    /// How long it runs without an answer, and at least with one.
    static constexpr double unansweredRun = 10;
    static constexpr double answeredRun = 5;
    static constexpr double slowEnough = 0.3;

    int current = 0;
    int target = 0;
    int slowDown = 0;
    double interval = startInterval;
    double sinceStep = 0;
    double elapsed = 0;
    double minimumRun = unansweredRun;
    bool answered = false;

    /// A new run from the lamp after the previous run's target.
    void start();
    /// The answer has named the target lamp; `early` (0 to 3) is how many lamps more before it the light
    /// begins to slow down.
    void answer(int targetLamp, int early);
    /// The interval after `dt` more seconds: it shortens until the least run is over, and then lengthens,
    /// toward the end only on the arc from the slow-down lamp to the target.
    void pace(double dt);
    /// One frame: the time goes on, the pace changes, and true when the light is due to step.
    bool tick(double dt);
    /// Whether the light may stop on the current lamp, which shows the drawn symbol or not.
    bool stopsOn(bool showsSymbol) const;
    /// On to the next lamp.
    void advance() { current = (current + 1) % lampCount; }
};

/// Whether `lamp` lies on the arc from `from` forward to `to`, both included, round the ring.
bool onArc(int lamp, int from, int to);

} // namespace slots::xeng
