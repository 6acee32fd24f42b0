/*
 * Turns the state of a match into debts between seats. `settle` picks the winner and the rule that
 * applies, `settleSpecial` charges for a hand that won as dealt, and `forfeitDebts` charges a
 * player who leaves, so it has to run while that player is still in the match. Nothing is changed
 * or paid here: `withEachOther` makes one debt for each opponent, and its callback chooses who
 * pays whom.
 */
#include "practice_server/tienlen/settlement.h"

#include <algorithm>
#include <tuple>

namespace practice::tienlen {
namespace {

constexpr int samFees = 20;
constexpr int lastPlace = -1;
constexpr int frozenPlace = -2;
constexpr int firstPlaceFees = 10;
constexpr int secondPlaceFees = 5;

// Each card of a four costs 2, so a whole four costs 8; a run of three pairs costs 6.
int leftoverFees(const Match& match, int seat) {
    const Leftovers left = leftovers(match.variant(), match.hand(seat));
    return static_cast<int>(2 * left.twos.size() + 2 * left.fours.size() + left.pairRun.size());
}

// A fee a card, twice that for a player who never played, and the fines for leftovers.
int handFees(const Match& match, int seat) {
    const Match::Player& player = match.players().at(seat);
    return static_cast<int>(player.hand.size()) * (player.hasPlayed ? 1 : 2) + leftoverFees(match, seat);
}

// A debt between `seat` and every other player.
template <class MakeDebt>
std::vector<Debt> withEachOther(const Match& match, int seat, MakeDebt makeDebt) {
    std::vector<Debt> debts;
    for (const auto& [other, _] : match.players()) {
        if (other != seat)
            debts.push_back(makeDebt(other));
    }
    return debts;
}

// Miền Nam: what the last or a frozen player pays.
int loserFees(const Match& match, int seat) {
    return (match.players().at(seat).frozen ? 2 : 1) * firstPlaceFees + leftoverFees(match, seat);
}

std::vector<Debt> failedSamDebts(const Match& match) {
    const int declarer = match.declarer();
    return withEachOther(match, declarer, [&](int seat) { return Debt{declarer, seat, samFees}; });
}

// The first to have played out, or else the player nearest to doing so.
int frontRunner(const Match& match, int except = noSeat) {
    if (!match.finishers().empty())
        return match.finishers().front();
    // Tuples compare from the left: `except` is the last choice, then frozen seats, then larger
    // hands. A tie goes to the lowest seat.
    const auto distance = [&](const auto& entry) {
        return std::tuple(entry.first == except, entry.second.frozen, entry.second.hand.size());
    };
    return std::ranges::min_element(match.players(), {}, distance)->first;
}

Settlement settleByPlace(const Match& match, int winner) {
    const int second = match.finishers().size() == 3 ? match.finishers()[1] : noSeat;
    return {winner, withEachOther(match, winner, [&](int seat) {
                switch (placeOf(match, seat)) {
                case frozenPlace:
                case lastPlace:
                    return Debt{seat, winner, loserFees(match, seat)};
                // The third pays the second; the second owes nothing and still gets an entry of
                // zero fees.
                case 3:
                    return Debt{seat, second, secondPlaceFees};
                default:
                    return Debt{seat, winner, 0};
                }
            })};
}

} // namespace

Settlement settle(const Match& match) {
    // Asked first, because a beaten declaration ends the match before anybody need have played
    // out; the seat that beat it wins.
    if (match.samWasBeaten())
        return {match.lastPlayer(), failedSamDebts(match)};
    const int winner = frontRunner(match);
    if (match.variant() == Variant::MienNam)
        return settleByPlace(match, winner);
    if (match.declarer() == winner)
        return {winner, withEachOther(match, winner, [&](int seat) { return Debt{seat, winner, samFees}; })};
    // `advance` leaves the table alone once the match is over, so it still holds the final play.
    // A-2-3 ends with the three here and is not fined.
    if (match.variant() == Variant::Sam && match.hand(winner).empty() &&
        rankOf(match.table()->cards.back()) == rankOfTwo) {
        const auto fine = [&](int seat) { return Debt{winner, seat, handSize(Variant::Sam)}; };
        return {winner, withEachOther(match, winner, fine), winner};
    }
    // A careless seat takes over the others' fees along with its own: hands that cost 5, 8 and 3
    // make it owe 16.
    const int careless = match.carelessSeat();
    return {winner, withEachOther(match, winner, [&](int seat) {
                return Debt{careless == noSeat ? seat : careless, winner, handFees(match, seat)};
            })};
}

Settlement settleSpecial(const Match& match, int winner) {
    const int fees = 2 * handSize(match.variant());
    return {winner, withEachOther(match, winner, [&](int seat) { return Debt{seat, winner, fees}; })};
}

std::vector<Debt> forfeitDebts(const Match& match, int seat) {
    // Whoever has already played out owes nothing for leaving.
    if (match.hand(seat).empty())
        return {};
    if (seat == match.declarer())
        return failedSamDebts(match);
    const int fees = match.variant() == Variant::MienNam ? loserFees(match, seat) : handFees(match, seat);
    // The leaver is passed as `except`, or one with the fewest cards would owe the fees to
    // themselves.
    return {{seat, frontRunner(match, seat), fees}};
}

int placeOf(const Match& match, int seat) {
    const auto& finishers = match.finishers();
    if (const auto found = std::ranges::find(finishers, seat); found != finishers.end())
        return static_cast<int>(found - finishers.begin()) + 1;
    // Tested before `over()`, since a frozen player has this place even while the others play on.
    if (match.players().at(seat).frozen)
        return frozenPlace;
    if (!match.over())
        return 0;
    return finishers.empty() ? 1 : lastPlace;
}

} // namespace practice::tienlen
