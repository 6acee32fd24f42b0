#pragma once

#include "games/phom_maubinh_bacay/casino/maubinh_constants.h"

#include <vector>

/// How the practice server judges Mậu binh: the branch types, comparisons and special hands of the family's
/// own analysis, and what each is worth.
namespace practice::maubinh {

using Cards = std::vector<int>;
/// The numbers of branch types and special hands that the results carry.
namespace codes = ::maubinh;

/// The three branches as the table numbers them: two of five cards, then the one of three.
struct Arrangement {
    Cards first;
    Cards second;
    Cards third;

    Cards all() const;
    static Arrangement of(const Cards& thirteen);
};

int branchType(const Cards& branch);
/// Positive when `a` is the stronger branch; the type decides first, then the cards from the top, the
/// lowest card or group never counting.
int compareBranches(const Cards& a, const Cards& b);
/// A weaker branch stands above a stronger one.
bool fouled(const Arrangement& arrangement);
int specialHand(const Cards& hand);

/// The strongest arrangement that is not foul, as a bot lays its cards.
Arrangement arrange(const Cards& hand);

/// Chi won on a branch of this type by its index (0, 1 or 2).
int branchChi(int index, int type);
/// Chi that a special hand wins from each ordinary player.
int specialChi(int special);
/// The type that the results give a branch: three aces at the back are told apart.
int resultType(int index, const Cards& branch);

} // namespace practice::maubinh
