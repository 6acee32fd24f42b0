/*
 * Works out the whole schedule of the finish display at once from the match results, and formats
 * two small pieces of data that go with it. planFinish picks one of two timelines by counting
 * special results, then adds the time of an ace bonus to the steps that follow it. The functions
 * keep no state, so the same input gives the same plan.
 */
#include "games/phom_maubinh_bacay/maubinh/finish_timeline.h"

#include "games/phom_maubinh_bacay/casino/maubinh_constants.h"

#include <algorithm>
#include <cstdlib>
#include <fmt/core.h>
#include <ranges>

namespace maubinh {
namespace {

// The special timeline.
constexpr float ownBackSpecial = 0.1f;
constexpr float allFaceUpSpecial = 0.5f;
constexpr float aceSpecial = 1;
constexpr float imagesSpecial = 1;
constexpr float summarySpecial = 3;
constexpr float summaryLengthSpecial = 7;
// The comparison timeline.
constexpr float firstComparison = 0.7f;
constexpr float comparisonStep = 5;
constexpr float comparedFaceUp = 15.2f;
constexpr float ownBackWhenSpecial = 0.2f;
constexpr float aceComparison = 16;
constexpr float summaryComparison = 16;
constexpr float endComparison = 25;
// An ace bonus takes this long, and moves what comes after it.
constexpr float aceLength = 5;
constexpr float aceShown = 4;

} // namespace

FinishTimeline planFinish(const FinishMatchModel& model, bool ownSpecial) {
    FinishTimeline plan;
    const auto& entries = model.getDatas();
    const auto count = static_cast<long>(entries.size());
    if (count <= 1)
        return plan;
    plan.shown = true;
    // Fouls count here as well, since their value also differs from SPECIAL_NOTHING.
    const long specials =
        std::ranges::count_if(entries | std::views::values, [](const DataFinishMatch& entry) {
            return entry.getSpecialSet() != SPECIAL_NOTHING;
        });
    const bool aces = model.hasMoneyA();
    const float delay = aces ? aceLength : 0;
    plan.aceDuration = aceShown;
    // At most one ordinary hand is left, so there is no pair to compare. Of four players, three
    // specials choose this timeline and two do not.
    if (specials >= count - 1) {
        plan.special = true;
        plan.ownBack = ownBackSpecial;
        plan.allFaceUp = allFaceUpSpecial;
        if (aces)
            plan.ace = aceSpecial;
        plan.specialImages = imagesSpecial + delay;
        // Without aces the summary runs from 3 to 10 seconds; with them the images move from 1 to
        // 6 and the summary runs from 8 to 15.
        plan.summary = summarySpecial + delay;
        plan.summaryDuration = summaryLengthSpecial;
        plan.end = plan.summary + plan.summaryDuration;
        return plan;
    }
    plan.ownToCompare = !ownSpecial;
    plan.ownBack = ownSpecial ? ownBackWhenSpecial : comparedFaceUp;
    plan.specialsFaceUp = plan.specialImages = firstComparison;
    for (size_t branch = 0; branch < BRANCH_COUNT; ++branch) {
        // The branches start at 0.7, 5.7 and 10.7 seconds and clear at 4.2, 9.2 and 14.2, which
        // leaves 1.5 seconds between them and ends before the hands turn up at 15.2.
        plan.compare[branch] = firstComparison + comparisonStep * static_cast<float>(branch);
        plan.clear[branch] = plan.compare[branch] + comparisonLength;
    }
    plan.allFaceUp = comparedFaceUp;
    if (aces)
        plan.ace = aceComparison;
    // The bonus comes after the comparisons, so only the summary and the end move: 16 and 25
    // seconds become 21 and 30.
    plan.summary = summaryComparison + delay;
    plan.end = endComparison + delay;
    plan.summaryDuration = plan.end - plan.summary;
    return plan;
}

std::string getNumberChi(long chi) {
    if (chi == 0)
        return fmt::format("{} CHI", chi);
    return fmt::format("{} {} CHI", chi > 0 ? "+" : "-", std::labs(chi));
}

connection_object branchesRequest(int seat, const std::vector<int>& arrangement) {
    const auto part = [&](size_t from, size_t to) {
        // Both ends are held to the arrangement's size, so a short one gives short or empty parts:
        // eight cards fill "branch3", put three in "branch2" and leave "branch1" empty.
        const auto begin = arrangement.begin() + static_cast<long>(std::min(from, arrangement.size()));
        const auto end = arrangement.begin() + static_cast<long>(std::min(to, arrangement.size()));
        return std::vector<int>(begin, end);
    };
    constexpr size_t first = BRANCH_1_SIZE;
    constexpr size_t second = BRANCH_1_SIZE + BRANCH_2_SIZE;
    return {{"seat", seat},
            {"branch1", part(second, HAND_SIZE)},
            {"branch2", part(first, second)},
            {"branch3", part(0, first)}};
}

} // namespace maubinh
