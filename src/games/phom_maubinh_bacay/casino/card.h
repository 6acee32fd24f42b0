#pragma once

#include <string>

/// The card-hand analysis of the card tables. A card is its number 0 to 51: suit = number / 13 (hearts,
/// diamonds, clubs, spades), rank = number % 13 + 1 (1 the ace, 11 to 13 jack, queen, king).
namespace casino {

int getRankOfCard(long value);
int getTypeOfCard(long value);
/// The number of the card of a rank and a suit.
int getCard(long rank, long suit);
bool isACard(long value);

/// A rank counted with the ace above the king (14).
int aceHigh(int rank);

class Card {
public:
    static constexpr int CARD_CO = 0;
    static constexpr int CARD_RO = 1;
    static constexpr int CARD_CHUON = 2;
    static constexpr int CARD_BICH = 3;

    /// A card without a value (−1).
    Card() = default;
    explicit Card(long value);

    void setCardValue(long value);
    int getCardValue() const;
    int getCardType() const;
    int getCardRank() const;
    /// Such as "K-RO" or "10-CO".
    std::string getCardName() const;

    /// This card's rank minus the other's, ace high, suits ignored.
    int compareCardIgnoreTypeOnly(long other) const;
    /// ±1 by rank, ace low; equal ranks by suit, the lower suit number higher; 0 for the same card.
    int compareCardIgnoreA(long other) const;
    int compareCardIgnoreA(const Card& other) const;
    /// As compareCardIgnoreA, with the ace above every other rank.
    int compareCard(long other) const;
    int compareCard(const Card& other) const;
    /// Rank difference, ace low, suits ignored.
    int compareCardIgnoreTypeAndA(long other) const;

    bool operator==(const Card&) const = default;

private:
    int value_ = -1;
};

} // namespace casino
