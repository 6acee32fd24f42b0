#pragma once

#include "games/tienlen/rules/cards.h"

/// The order of cards and of five-card plays in Tiến lên Hồng Kông.
namespace tienlen::tlhk {

inline constexpr int handOfFive = 5;

/// Three 0 up to two 12.
int orderValueCard(int card);
/// Diamonds 0, clubs 1, hearts 2, spades 3.
int orderSuitCard(int card);
/// The highest card, or `noCard`.
int orderValueCardFromList(const Cards& cards);
bool outranks(int card, int other);

/// By rank, then suit.
Cards sortListCard(Cards cards);
/// By suit, then rank.
Cards sortListCardBySuit(Cards cards);
/// From the ace up to the king.
Cards sortListCardA2345(Cards cards);
/// From the two up to the ace.
Cards sortListCard23456(Cards cards);

bool checkCardFightIsStraight(const Cards& cards);
bool checkCardFightIsFlush(const Cards& cards);
bool checkCardFightIsFullHouse(const Cards& cards);
bool checkCardFightIsFourOfAKind(const Cards& cards);
bool checkCardFightIsStraightFlush(const Cards& cards);

/// Whether one five-card play beats another.
bool compare2ListCard(const Cards& candidate, const Cards& table);
bool checkListCardContainListCard(const Cards& cards, const Cards& wanted);

/// A play as it is laid on the table: low to high, but the larger part of a full house or a four first.
Cards arrangePlay(const Cards& play);

} // namespace tienlen::tlhk
