#include "practice_server/tienlen/settlement.h"

#include <algorithm>

namespace practice::tienlen {
namespace {

constexpr int samFees = 20;
constexpr int lastPlace = -1;
constexpr int frozenPlace = -2;
constexpr int firstPlaceFees = 10;
constexpr int secondPlaceFees = 5;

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

Settlement settleByPlace(const Match& match, int winner) {
    const int second = match.finishers().size() == 3 ? match.finishers()[1] : noSeat;
    return {winner, withEachOther(match, winner, [&](int seat) {
                switch (placeOf(match, seat)) {
                case frozenPlace:
                    return Debt{seat, winner, 2 * firstPlaceFees + leftoverFees(match, seat)};
                case lastPlace:
                    return Debt{seat, winner, firstPlaceFees + leftoverFees(match, seat)};
                case 3:
                    return Debt{seat, second, secondPlaceFees};
                default:
                    return Debt{seat, winner, 0};
                }
            })};
}

} // namespace

Settlement settle(const Match& match) {
    if (match.samWasBeaten()) {
        const int declarer = match.declarer();
        return {match.lastPlayer(), withEachOther(match, declarer, [&](int seat) {
                    return Debt{declarer, seat, samFees};
                })};
    }
    // Where nobody has played out, the others have left.
    const int winner = match.finishers().empty() ? match.players().begin()->first : match.finishers().front();
    if (match.variant() == Variant::MienNam)
        return settleByPlace(match, winner);
    if (match.declarer() == winner)
        return {winner, withEachOther(match, winner, [&](int seat) { return Debt{seat, winner, samFees}; })};
    if (match.variant() == Variant::Sam && match.table() &&
        rankOf(match.table()->cards.back()) == rankOfTwo) {
        const auto fine = [&](int seat) { return Debt{winner, seat, handSize(Variant::Sam)}; };
        return {winner, withEachOther(match, winner, fine), winner};
    }
    const int careless = match.carelessSeat();
    return {winner, withEachOther(match, winner, [&](int seat) {
                return Debt{careless == noSeat ? seat : careless, winner, handFees(match, seat)};
            })};
}

Settlement settleSpecial(const Match& match, int winner) {
    const int fees = 2 * handSize(match.variant());
    return {winner, withEachOther(match, winner, [&](int seat) { return Debt{seat, winner, fees}; })};
}

int forfeitFees(const Match& match, int seat) {
    return match.variant() == Variant::MienNam ? firstPlaceFees : handFees(match, seat);
}

int placeOf(const Match& match, int seat) {
    const auto& finishers = match.finishers();
    if (const auto found = std::ranges::find(finishers, seat); found != finishers.end())
        return static_cast<int>(found - finishers.begin()) + 1;
    if (match.players().at(seat).frozen)
        return frozenPlace;
    if (!match.over())
        return 0;
    return finishers.empty() ? 1 : lastPlace;
}

} // namespace practice::tienlen
