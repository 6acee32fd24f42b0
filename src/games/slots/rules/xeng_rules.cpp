/*
 * Works out bets, labels and a light's run round 24 lamps. A run begins with start and goes on
 * with tick once a frame; answer names the target on the way. tick tells when a step is due,
 * advance takes it and stopsOn decides whether the run may end there. The final slowing depends on
 * the lamp that advance has reached.
 */
#include "games/slots/rules/xeng_rules.h"

#include <algorithm>

#include <fmt/core.h>

namespace slots::xeng {

namespace {
constexpr double speedUp = 0.3;
constexpr double shortestInterval = 0.001;
constexpr double slowInterval = 0.15;
constexpr double longestInterval = 0.8;

int ringIndex(int lamp) {
    // The addition brings a negative remainder back onto the ring: −2 gives 22.
    return ((lamp % lampCount) + lampCount) % lampCount;
}
} // namespace

int slotOfSymbol(int symbol) {
    if (symbol < 0 || symbol >= symbolCount || symbol % 2 == 0)
        return -1;
    return slotCount - 1 - symbol / 2;
}

std::array<int, symbolCount> betArray(const std::array<int, slotCount>& bets) {
    std::array<int, symbolCount> byId{};
    for (int slot = 0; slot < slotCount; ++slot)
        byId[static_cast<size_t>(symbolOfSlot(slot))] = bets[static_cast<size_t>(slot)];
    return byId;
}

std::int64_t totalBet(const std::array<int, slotCount>& bets, std::int64_t stake) {
    std::int64_t units = 0;
    for (int bet : bets)
        units += bet;
    return units * stake;
}

Halves rangeLabels(int lowest, int highest) {
    const std::int64_t low = lowest;
    const std::int64_t mid = low + (std::int64_t{highest} - low) / 2;
    return {fmt::format("{}-{}", low, mid), fmt::format("{}-{}", mid + 1, highest)};
}

int flashNumber(int lowest, int highest, std::uint32_t random) {
    const std::int64_t width = std::int64_t{highest} - lowest;
    if (width <= 0)
        return lowest;
    return static_cast<int>(lowest + static_cast<std::int64_t>(random % static_cast<std::uint64_t>(width)));
}

bool onArc(int lamp, int from, int to) {
    const int length = ringIndex(to - from);
    // Both distances are measured forward from `from`, so the arc may cross lamp 0. From 22 to 2
    // it is 4 long: lamp 23 lies 1 along it, lamp 21 lies 23 along and is outside.
    return ringIndex(lamp - from) <= length;
}

void LightRun::start() {
    current = ringIndex(target + 1);
    interval = startInterval;
    elapsed = 0;
    sinceStep = 0;
    minimumRun = unansweredRun;
    answered = false;
}

void LightRun::answer(int targetLamp, int early) {
    target = ringIndex(targetLamp);
    slowDown = ringIndex(target - early - 1);
    answered = true;
    // An answer at 3 s keeps the light fast until 5 s; one at 7 s lets it slow down from the next
    // frame.
    minimumRun = std::max(elapsed, answeredRun);
}

void LightRun::pace(double dt) {
    if (elapsed <= minimumRun) {
        interval = std::max(shortestInterval, interval - speedUp * dt);
        return;
    }
    if (interval < slowInterval) {
        interval += speedUp * dt;
    } else if (onArc(current, slowDown, target)) {
        // A short arc slows more sharply: 4 lamps add 0.5 s to the interval per second, 1 lamp
        // adds 2 s.
        const int distance = ringIndex(target - slowDown);
        // The slow-down lamp is never the target, so the arc is at least one lamp long.
        interval += 2.0 / std::max(distance, 1) * dt;
    }
    interval = std::min(interval, longestInterval);
}

bool LightRun::tick(double dt) {
    elapsed += dt;
    pace(dt);
    if (sinceStep > interval) {
        sinceStep = 0;
        return true;
    }
    sinceStep += dt;
    return false;
}

bool LightRun::stopsOn(bool showsSymbol) const {
    return elapsed >= minimumRun && showsSymbol && interval >= slowEnough && answered;
}

} // namespace slots::xeng
