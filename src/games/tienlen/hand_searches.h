/*
 * Lets a table call the card searches without passing its own cards each time. The table derives
 * from one of the game classes and gives itself as the template argument; held() and toBeat() cast
 * back to it and read the hand and the play at the moment of the call. The methods then forward to
 * the free functions of the game's rules and return what those find. Nothing is stored here, so
 * results follow the table's current cards.
 */
#pragma once

#include "games/tienlen/rules/sam_rules.h"
#include "games/tienlen/rules/tldl_rules.h"
#include "games/tienlen/rules/tlhk_rules.h"

/// A game's card rules as members of its table, applied to the hand and the play that the table holds. Each
/// class here is a second base of `Table`; the rules themselves are in "rules/".
namespace tienlen {

// Table must itself derive from this class, or the static_cast won't compile, and its two getters
// must be callable from here.
template <class Table>
class HandSearches {
protected:
    // The result is a reference, so the getter has to return cards that the table keeps; a
    // temporary would be gone once this returns.
    const Cards& held() const { return static_cast<const Table&>(*this).getHand(); }
    const Cards& toBeat() const { return static_cast<const Table&>(*this).getTableCards(); }
};

/// What Tiến lên and Sâm have in common.
template <class Table>
class SetSearches : public HandSearches<Table> {
public:
    // The namespace has to be spelled out: inside the class the bare name finds the member and not
    // the free function.
    Cards checkTuquy(int face, bool exact) const { return tienlen::checkTuquy(held(), face, exact); }
    Cards checkVenh3(int face) const { return tienlen::checkVenh3(held(), face); }
    Cards checkVenh3(const Cards& selection) const { return tienlen::checkVenh3(held(), selection); }
    Cards checkDoi(const Cards& selection) const { return tienlen::checkDoi(held(), selection); }

protected:
    using HandSearches<Table>::held;
};

// `held` and `checkDoi` are brought in by using-declarations because names from a base that
// depends on a template parameter aren't found by themselves.
template <class Table>
class TienLenSearches : public SetSearches<Table> {
    using SetSearches<Table>::held;

public:
    using SetSearches<Table>::checkDoi;
    // This overload would hide the inherited one that takes a selection, were it not for the
    // using-declaration above.
    Cards checkDoi(int face) const { return tldl::checkDoi(held(), face); }
    Cards checkDoiThong(int pairs, int face, int suit) const {
        return tldl::checkDoiThong(held(), pairs, face, suit);
    }
    Cards checkDoiThong(const Cards& selection) const { return tldl::checkDoiThong(held(), selection); }
    // Searches by length and faces, without a selection; the overload below starts from the
    // selected cards and the touched one.
    Cards checkDay(int length, int firstFace, int lastFace, int lastSuit) const {
        return tldl::checkDay(held(), length, firstFace, lastFace, lastSuit);
    }
    Cards checkDay(const Cards& selection, int length, int touched) const {
        return tldl::checkDay(held(), selection, length, touched);
    }
};

template <class Table>
class SamSearches : public SetSearches<Table> {
    using SetSearches<Table>::held;

public:
    // A constant pointer to the rule function: it is called like a member but needs neither a
    // table nor a hand.
    static constexpr auto sortDay = sam::sortDay;

    using SetSearches<Table>::checkDoi;
    Cards checkDoi(int face) const { return sam::checkDoi(held(), face); }
    // The last face is accepted and ignored; the Sâm search works from the length and the first
    // face alone.
    Cards checkDay(int length, int firstFace, int /*lastFace*/) const {
        return sam::checkDay(held(), length, firstFace);
    }
    Cards checkDay(const Cards& selection, int length, int touched) const {
        return sam::checkDay(held(), selection, length, touched);
    }
    // Pairs form no runs in Sâm.
    Cards checkDoiThong(int /*pairs*/, int /*face*/) const { return {}; }
    // Always an empty list, whatever is selected, so code written against both games can call it
    // and find nothing.
    Cards checkDoiThong(const Cards& /*selection*/) const { return {}; }
};

// Built on HandSearches directly, so the searches shared by Tiến lên and Sâm are not members here.
template <class Table>
class HongKongSearches : public HandSearches<Table> {
    using HandSearches<Table>::held;
    using HandSearches<Table>::toBeat;

public:
    // `auto` can take the address only of a function with a single overload; a second overload of
    // any of these rules would stop this from compiling.
    static constexpr auto orderValueCard = tlhk::orderValueCard;
    static constexpr auto orderSuitCard = tlhk::orderSuitCard;
    static constexpr auto orderValueCardFromList = tlhk::orderValueCardFromList;
    static constexpr auto sortListCardBySuit = tlhk::sortListCardBySuit;
    static constexpr auto sortListCardA2345 = tlhk::sortListCardA2345;
    static constexpr auto sortListCard23456 = tlhk::sortListCard23456;
    static constexpr auto checkCardFightIsStraight = tlhk::checkCardFightIsStraight;
    static constexpr auto checkCardFightIsFlush = tlhk::checkCardFightIsFlush;
    static constexpr auto checkCardFightIsFullHouse = tlhk::checkCardFightIsFullHouse;
    static constexpr auto checkCardFightIsFourOfAKind = tlhk::checkCardFightIsFourOfAKind;
    static constexpr auto checkCardFightIsStraightFlush = tlhk::checkCardFightIsStraightFlush;
    static constexpr auto compare2ListCard = tlhk::compare2ListCard;
    static constexpr auto checkListCardContainListCard = tlhk::checkListCardContainListCard;

    // Takes the table's card from the caller instead of reading toBeat(), so it doesn't go through
    // grow().
    Cards checkDoiTLHK(const Cards& selection, int tableCard) const {
        return tlhk::checkDoiTLHK(held(), selection, tableCard);
    }
    // This search and the five after it take the same three arguments, which grow() fills in.
    Cards checkBo3(const Cards& selection) const { return grow(tlhk::checkBo3, selection); }
    Cards checkStraight(const Cards& selection) const { return grow(tlhk::checkStraight, selection); }
    Cards checkFlush(const Cards& selection) const { return grow(tlhk::checkFlush, selection); }
    Cards checkFullHouse(const Cards& selection) const { return grow(tlhk::checkFullHouse, selection); }
    Cards checkFourOfAKind(const Cards& selection) const { return grow(tlhk::checkFourOfAKind, selection); }
    Cards checkStraightFlush(const Cards& selection) const {
        return grow(tlhk::checkStraightFlush, selection);
    }

    // The "Max" searches look at the hand alone: neither a selection nor the play on the table is
    // passed to them.
    Cards chooseStraightMax() const { return tlhk::chooseStraightMax(held()); }
    Cards chooseFlushMax() const { return tlhk::chooseFlushMax(held()); }
    Cards chooseFullHouseMax() const { return tlhk::chooseFullHouseMax(held()); }
    Cards chooseFourOfAKindMax() const { return tlhk::chooseFourOfAKindMax(held()); }
    Cards chooseStraightFlushMax() const { return tlhk::chooseStraightFlushMax(held()); }

private:
    // Fixes the argument order for its searches: hand, selection, play to beat. A rule passed here
    // needs exactly that signature and no overloads, or its type can't be deduced.
    Cards grow(auto search, const Cards& selection) const { return search(held(), selection, toBeat()); }
};

} // namespace tienlen
