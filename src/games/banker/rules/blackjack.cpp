/*
 * Scores hands and settles them against the dealer. Each score starts from one low total with aces
 * at 1, raised by ten when an ace still fits within 21; the badge, the blackjack test and the
 * outcome follow that same rule.
 */
#include "games/banker/rules/blackjack.h"

#include <algorithm>

namespace blackjack {
namespace {

/// The total with every ace counted 1, and whether there is an ace.
std::pair<int, bool> lowTotal(std::span<const int> hand) {
    int sum = 0;
    bool ace = false;
    for (const int card : hand) {
        sum += cardValue(card);
        ace = ace || isAce(card);
    }
    return {sum, ace};
}

constexpr int aceBonus = 10;

} // namespace

int getMaxScore(std::span<const int> hand) {
    const auto [low, ace] = lowTotal(hand);
    // At most one ace is raised, since two at 11 would make 22: a pair of aces is 2, then 12.
    return ace && low + aceBonus <= best ? low + aceBonus : low;
}

bool isBlackjack(std::span<const int> hand) {
    return hand.size() == 2 && getMaxScore(hand) == best;
}

std::string getScore(std::span<const int> hand, bool final) {
    const auto [low, ace] = lowTotal(hand);
    if (!ace || low + aceBonus > best)
        return std::to_string(low);
    if (final)
        return std::to_string(low + aceBonus);
    return std::to_string(low) + "/" + std::to_string(low + aceBonus);
}

Outcome outcomeOf(std::span<const int> hand, int dealerPoint, bool dealerBlackjack) {
    if (hand.empty())
        return Outcome::none;
    const int score = getMaxScore(hand);
    // A dealer's blackjack comes first, so a hand over 21 then ends as lose, not bust. Bust is
    // tested before win, so a dealer over 21 does not save a bust hand.
    if (dealerBlackjack)
        return isBlackjack(hand) ? Outcome::push : Outcome::lose;
    if (score > best)
        return Outcome::bust;
    if (score > dealerPoint || dealerPoint > best)
        return Outcome::win;
    return score == dealerPoint ? Outcome::push : Outcome::lose;
}

const char* resultFrame(Outcome outcome) {
    switch (outcome) {
    case Outcome::win:
        return "win.png";
    case Outcome::lose:
        return "lose.png";
    case Outcome::push:
        return "push.png";
    case Outcome::bust:
        return "bust.png";
    default:
        return "";
    }
}

} // namespace blackjack
