// The poker family's bets: what a turn offers, the bets and their rounds, and the bots' moves.
#include "practice_server/poker/poker_table.h"

#include <algorithm>
#include <random>
#include <utility>

namespace practice::poker {
namespace {

enum BetOption { nothingToCall = 0, canCall = 1, foldOrAllIn = 2 };

} // namespace

// Reads the seat from turn_, so turn_ must be set before the call. With a current bet of 500, 200
// already bet this round and a stack of 1,000, the call is 300 and the raise at most 700. A stack
// that just equals the call leaves fold or all-in, with both raise limits untouched.
PokerTable::Options PokerTable::options() const {
    if (!betting())
        return {};
    const Seat& state = seats_.at(turn_);
    const std::int64_t stack = balance(turn_);
    Options options{.toCall = currentBet_ - state.roundBet};
    if (options.toCall == 0)
        options.betOption = nothingToCall;
    else
        options.betOption = stack > options.toCall ? canCall : foldOrAllIn;
    if (options.betOption != foldOrAllIn) {
        options.raiseMax = stack - options.toCall;
        // The smallest raise is the last raise or two small blinds, whichever is more, but a short
        // stack lowers it to raiseMax, so the minimum does not exceed the maximum.
        options.raiseMin = std::min(std::max(lastRaise_, 2 * smallBlind()), options.raiseMax);
    }
    return options;
}

void PokerTable::askTurn(int seat) {
    turn_ = seat;
    if (seat == noSeat)
        return afterBet();
    const Options offered = options();
    room().broadcast("bet_turn", {{"bet_turn", seat},
                                  {"money_for_call", offered.toCall},
                                  {"bet_option", offered.betOption},
                                  {"raise_max", offered.raiseMax},
                                  {"raise_min", offered.raiseMin}});
    if (isBot(seat))
        return next(thinkingTime(), [this] { botMoves(); });
    // When the time runs out the turn is counted as missed, and the seat checks if that costs
    // nothing and folds otherwise.
    next(turnSeconds, [this, seat] {
        countTurn(seat, true);
        bet(seat, options().toCall == 0 ? check : fold, 0);
    });
}

void PokerTable::onBet(const Request& request) {
    const int seat = seatOf(request.session);
    if (!betting() || seat != turn_)
        return;
    countTurn(seat, false);
    // A refused bet, such as a check with a call still open, has changed no money, so the same
    // seat is asked again.
    if (!bet(seat, request.params.integer("bet_choice"), request.params.number("bet_money")))
        askTurn(seat);
}

void PokerTable::put(int seat, std::int64_t amount) {
    Seat& state = seats_.at(seat);
    // A seat pays no more than it has, and what is recorded is the sum settleWithHouse reports as
    // moved, not the sum asked for. Money leaves the balance here, at the time of the bet, and not
    // when the round ends.
    const std::int64_t paid = -settleWithHouse(seat, -std::min(amount, balance(seat)));
    state.roundBet += paid;
    state.committed += paid;
    if (balance(seat) == 0)
        state.allIn = true;
}

bool PokerTable::bet(int seat, int choice, std::int64_t amount, bool announce) {
    // options() answers for turn_, so the seat is put there for a moment and the old turn
    // restored. This lets bet() act for a seat whose turn it is not.
    const Options offered = [&] {
        const int was = std::exchange(turn_, seat);
        const Options found = options();
        turn_ = was;
        return found;
    }();
    Seat& state = seats_.at(seat);
    const std::int64_t before = state.roundBet;
    switch (choice) {
    case check:
        if (offered.toCall > 0)
            return false;
        break;
    case call:
        // A call larger than the stack is cut down by put: with 200 left against 300, the seat
        // pays 200 and is all-in, and currentBet_ stays as it was for the others.
        put(seat, offered.toCall > 0 ? offered.toCall : 0);
        if (offered.betOption == foldOrAllIn)
            put(seat, balance(seat));
        break;
    case fold:
        state.folded = true;
        break;
    case raise: {
        if (offered.betOption == foldOrAllIn || offered.raiseMax <= 0)
            return false;
        // The amount is what goes on top of the call. With 300 to call and a raise of 400, the
        // seat pays 700 and lastRaise_ becomes at least 400.
        const std::int64_t raised = std::clamp(amount, offered.raiseMin, offered.raiseMax);
        put(seat, offered.toCall + raised);
        currentBet_ = std::max(currentBet_, state.roundBet);
        lastRaise_ = std::max(lastRaise_, raised);
        // A raise reopens the round: the other seats must act again, even those that had already
        // called.
        for (auto& [other, each] : seats_) {
            if (other != seat)
                each.acted = false;
        }
        break;
    }
    default:
        return false;
    }
    state.acted = true;
    currentBet_ = std::max(currentBet_, state.roundBet);
    // An unannounced bet ends here: it leaves turn_ alone and does not move the game on.
    if (!announce)
        return true;
    room().broadcast("player_bet", {{"player_bet", seat},
                                    {"bet_choice", choice},
                                    {"bet_money", state.roundBet - before},
                                    {"player_total_bet_money", state.roundBet},
                                    {"player_bet_money", balance(seat)},
                                    {"player_money", balance(seat)}});
    // afterBet looks for the next seat starting from turn_, so it must name the seat that has just
    // bet.
    turn_ = seat;
    afterBet();
    return true;
}

bool PokerTable::roundOver() const {
    for (const auto& [seat, state] : seats_) {
        if (state.folded || state.allIn)
            continue;
        // A seat that has not acted or still owes money keeps the round open, except when it is
        // the last one able to bet and has matched the current bet. Against an all-in of 300, a
        // lone player with 300 in the round has nobody left to bet against.
        if (!state.acted || state.roundBet < currentBet_)
            return ableToBet() == 1 && state.roundBet >= currentBet_;
    }
    return true;
}

// The order of the checks matters. A single seat left in the hand wins at once, even in an
// unfinished round; then open turns are played; and when the round is over with at most one seat
// able to bet, the hand is run out without further betting.
void PokerTable::afterBet() {
    const int last = turn_;
    turn_ = noSeat;
    if (inHand().size() == 1)
        return finishByFold();
    if (!roundOver())
        return askTurn(nextToAct(last == noSeat ? dealer_ : last));
    if (ableToBet() <= 1)
        return runOut();
    nextRound();
}

// Clears the round's figures alone: the money was paid in put, and committed, folded and allIn
// carry over to the next round.
void PokerTable::collectBets() {
    for (auto& [seat, state] : seats_)
        state.roundBet = 0, state.acted = false;
    currentBet_ = 0;
    lastRaise_ = 2 * smallBlind();
}

kit::Array PokerTable::takeAntes() {
    dealer_ = nextSeat(dealer_);
    kit::Array antes;
    for (auto& [seat, state] : seats_) {
        put(seat, setup().fee);
        antes.emplace_back(kit::Object{{"seat", seat}, {"update_money", balance(seat)}});
    }
    // put has counted the antes as bets of this round. Clearing them keeps them out of later
    // calls, while committed still holds them, and a seat emptied by its ante stays all-in.
    collectBets();
    return antes;
}

void PokerTable::nextRound() {
    collectBets();
    ++round_;
    // The flop brings flopCards, the showdown none and any other round one card.
    const Cards dealt = draw(round_ == flop ? flopCards : round_ == showdown ? 0 : 1);
    community_.insert(community_.end(), dealt.begin(), dealt.end());
    announceRound(dealt);
    if (round_ == showdown)
        return next(roundSeconds, [this] { finishShowdown(); });
    sendHints();
    next(roundSeconds, [this] { askTurn(firstToAct()); });
}

void PokerTable::announceRound(const Cards& dealt) {
    room().broadcast("new_round", {{"bet_round", round_}, {"total_bet", pot()}, {"cards", dealt}});
}

void PokerTable::botMoves() {
    const int seat = turn_;
    // This runs from a timer, so the turn is read afresh and the move dropped if no bot is on
    // turn.
    if (seat == noSeat || !isBot(seat))
        return;
    const Options offered = options();
    // Each game judges its own hands: Liêng and Xì tố have cards and ranks of their own.
    const int strength = botStrength(seat);
    // One roll serves the whole decision, so the ranges below overlap. With strength 0 and a dear
    // call, 0 to 9 raises, 10 to 69 folds and 70 to 99 calls.
    const int roll = std::uniform_int_distribution(0, 99)(server_.dice());
    if (offered.betOption == foldOrAllIn)
        return void(bet(seat, strength >= 1 || roll < 30 ? call : fold, 0));
    const bool raises = offered.raiseMax > 0 && roll < 10 + 10 * strength;
    if (raises)
        return void(bet(seat, raise, offered.raiseMin));
    if (offered.toCall == 0)
        return void(bet(seat, check, 0));
    // A call is dear above a third of the stack: 300 out of 800 is, since 900 exceeds 800.
    const bool dear = offered.toCall * 3 > balance(seat);
    bet(seat, dear && strength == 0 && roll < 70 ? fold : call, 0);
}

int PokerTable::botStrength(int seat) const {
    const Cards& hole = seats_.at(seat).hole;
    // Once there are community cards the hand type itself is the strength, so a straight gives 4
    // and a 50 percent chance to raise. Before that a pair gives 2, a queen or better 1, and the
    // rest 0.
    if (!community_.empty())
        return static_cast<int>(bestHand(cardsOf(seat)).type);
    if (pokerRank(hole[0]) == pokerRank(hole[1]))
        return 2;
    return std::max(pokerRank(hole[0]), pokerRank(hole[1])) >= 12 ? 1 : 0;
}

} // namespace practice::poker
