#pragma once

#include "games/phom_maubinh_bacay/maubinh/finish_match_model.h"

#include <array>
#include <optional>
#include <string>

namespace maubinh {

/// A branch's comparison stands this long before its cards go back.
inline constexpr float comparisonLength = 3.5f;

/// When each step of the finish display runs, in seconds from the arrival of "finish_match". Either all
/// players but one hold special results (or fouls), and the special timeline only lays the hands out, or
/// the branches are compared one after another; an ace bonus lengthens either.
struct FinishTimeline {
    /// Nothing is shown for a result of one player.
    bool shown = false;
    bool special = false;
    /// The local player's widget: to the compare place at once, or not at all.
    bool ownToCompare = false;
    float ownBack = 0;
    /// Comparison timeline only: the branches of the players with special results, and their images.
    float specialsFaceUp = 0;
    std::array<float, BRANCH_COUNT> compare{};
    std::array<float, BRANCH_COUNT> clear{};
    /// Every hand face up: all of them on the special timeline, the compared ones after the comparisons.
    float allFaceUp = 0;
    float specialImages = 0;
    std::optional<float> ace;
    float aceDuration = 0;
    float summary = 0;
    float summaryDuration = 0;
    float end = 0;
};

/// `ownSpecial`: the local player sits, plays this match and his own result is special.
FinishTimeline planFinish(const FinishMatchModel& model, bool ownSpecial);

/// "+ 3 CHI", "- 3 CHI", "0 CHI".
std::string getNumberChi(long chi);

/// "seat" and the three branches of an arrangement as requests carry them: "branch1" is the three-card
/// branch (positions 10 to 12), "branch2" positions 5 to 9, "branch3" the first five.
connection_object branchesRequest(int seat, const std::vector<int>& arrangement);

} // namespace maubinh
