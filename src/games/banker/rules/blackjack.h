#pragma once

#include <span>
#include <string>

/// Blackjack against the house: what a hand is worth, what its badge says and how it ends. Cards are numbered
/// 0 to 51: the face is the number mod 13, 0 the ace, 9 to 12 the ten and the faces.
namespace blackjack {

inline constexpr int best = 21;
inline constexpr int cardCount = 52;
/// The dealer draws below this.
inline constexpr int dealerStands = 17;

/// An ace counts 1 here, and 10 more where that does not bust the hand.
constexpr int cardValue(int card) {
    const int face = card % 13;
    return face >= 9 ? 10 : face + 1;
}
constexpr bool isCard(int card) {
    return card >= 0 && card < cardCount;
}
constexpr bool isAce(int card) {
    return card % 13 == 0;
}
/// Two cards of one face, which may be split.
constexpr bool isPair(std::span<const int> hand) {
    return hand.size() == 2 && hand[0] % 13 == hand[1] % 13;
}

/// The best total of a hand; above 21 it has bust.
int getMaxScore(std::span<const int> hand);
/// Two cards worth 21.
bool isBlackjack(std::span<const int> hand);
/// The text of a hand's badge: "7/17" while an ace may still count either way, the best total once `final`.
std::string getScore(std::span<const int> hand, bool final);

enum class Outcome { none, win, lose, push, bust };
/// How a hand ends against the dealer's point; `none` for a hand that was never dealt.
Outcome outcomeOf(std::span<const int> hand, int dealerPoint, bool dealerBlackjack);
/// The picture of an outcome in "pack/blackjack.plist".
const char* resultFrame(Outcome outcome);

} // namespace blackjack
