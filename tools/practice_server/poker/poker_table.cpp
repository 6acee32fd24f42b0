// The poker family's referee: its seats, the deal, the match that a newcomer is told of, and a player's
// leaving. The bets are in poker_bets.cpp, the two ends of a match in poker_showdown.cpp.
#include "practice_server/poker/poker_table.h"

#include "practice_server/times.h"

#include <algorithm>
#include <numeric>
#include <utility>

namespace practice::poker {
namespace {

/// "play_state" of a match described to a newcomer.
enum PlayState { stillInState = 0, foldedState = 1, allInState = 2 };

constexpr int holeCards = 2;
// Five seats make the first turn wait 0.2 * 5 + 1.2 = 2.2 seconds.
constexpr float secondsPerDealtSeat = 0.2f;
constexpr float dealSettleSeconds = 1.2f;

TableRules pokerRules() {
    return {.money = TableRules::Money::Stack,
            .leastStack = 20,
            .mostStack = 200,
            .start = TableRules::Start::Timer,
            .countdownSeconds = 3};
}

} // namespace

PokerTable::PokerTable(Server& server, Bots& bots, TableSetup setup)
    : PokerTable(server, bots, std::move(setup), holeCards) {}

PokerTable::PokerTable(Server& server, Bots& bots, TableSetup setup, int holeCount)
    : Table(server, bots, std::move(setup), pokerRules()), holeCount_(holeCount) {
    room().on("game.player_bet", [this](const Request& request) { onBet(request); });
    // The table keeps the time of a turn itself.
    room().on("game.turn_time_out", [](const Request&) {});
}

// `shuffle` takes these away as it uses them, so they shape a single deal.
void PokerTable::fixNextDeal(std::map<int, Cards> holes, Cards board) {
    fixedHoles_ = std::move(holes);
    fixedBoard_ = std::move(board);
}

// `seats_` holds who was dealt in, folded or gone, while `players()` holds who sits there now. The
// two can differ until the next deal.
bool PokerTable::takesPart(int seat) const {
    return seats_.contains(seat);
}

// Folded stakes count too. The typed zero makes the sum run in 64 bits; a plain 0 would add up in
// `int`.
std::int64_t PokerTable::pot() const {
    return std::accumulate(seats_.begin(), seats_.end(), std::int64_t{0},
                           [](std::int64_t sum, const auto& entry) { return sum + entry.second.committed; });
}

// Seats come in ascending order, since they are read from a map; `share` relies on that for its
// odd chips.
std::vector<int> PokerTable::inHand() const {
    std::vector<int> in;
    for (const auto& [seat, state] : seats_) {
        if (!state.folded)
            in.push_back(seat);
    }
    return in;
}

int PokerTable::ableToBet() const {
    return static_cast<int>(std::ranges::count_if(
        seats_, [](const auto& entry) { return !entry.second.folded && !entry.second.allIn; }));
}

// `after` need not be in the match itself. With seats 1, 4 and 7, 4 and 5 both lead to 7, and 7
// wraps round to 1. `seats_` must not be empty.
int PokerTable::nextSeat(int after) const {
    const auto found = seats_.upper_bound(after);
    return found == seats_.end() ? seats_.begin()->first : found->first;
}

// Looks round the table once and tries `after` itself last, so the only player able to bet gets
// the turn back. `noSeat` means that all have folded or are all in.
int PokerTable::nextToAct(int after) const {
    int seat = after;
    for (size_t i = 0; i < seats_.size(); ++i) {
        seat = nextSeat(seat);
        const Seat& state = seats_.at(seat);
        if (!state.folded && !state.allIn)
            return seat;
    }
    return noSeat;
}

// `dealer_` is left alone on purpose of the rotation: `postBlinds` moves it on from where it was.
void PokerTable::clearMatch() {
    seats_.clear();
    community_.clear();
    turn_ = noSeat;
    round_ = preFlop;
    currentBet_ = lastRaise_ = 0;
    decided_ = false;
}

// Deals to the seats already in `seats_`, so these must be filled before the call.
void PokerTable::shuffle() {
    deck_.resize(deckSize);
    std::iota(deck_.begin(), deck_.end(), 0);
    std::ranges::shuffle(deck_, server_.dice());
    auto holes = std::exchange(fixedHoles_, {});
    Cards board = std::exchange(fixedBoard_, {});
    // Fixed cards leave the deck before anybody draws; otherwise a seat without fixed cards could
    // get one of them as well.
    std::erase_if(deck_, [&](int card) {
        return std::ranges::count(board, card) > 0 || std::ranges::any_of(holes, [&](const auto& entry) {
                   return std::ranges::count(entry.second, card) > 0;
               });
    });
    // A seat with no fixed cards gets an empty hand from `holes[seat]`, and the loop below tops up
    // any hand that is short.
    for (auto& [seat, state] : seats_) {
        state.hole = std::move(holes[seat]);
        for (; std::ssize(state.hole) < holeCount_; deck_.pop_back())
            state.hole.push_back(deck_.back());
    }
    // The board is drawn from the back of the deck.
    deck_.insert(deck_.end(), board.rbegin(), board.rend());
}

// The deck must hold at least `count` cards. A fixed board was appended in reverse, so it comes
// off the back in the order it was given.
Cards PokerTable::draw(int count) {
    Cards dealt;
    for (int i = 0; i < count; ++i, deck_.pop_back())
        dealt.push_back(deck_.back());
    return dealt;
}

void PokerTable::postBlinds() {
    dealer_ = nextSeat(dealer_);
    // With two players the dealer is the small blind. In seats 2 and 5, a dealer in 5 posts the
    // small one and 2 the big one.
    small_ = seats_.size() == 2 ? dealer_ : nextSeat(dealer_);
    big_ = nextSeat(small_);
    round_ = preFlop;
    put(small_, smallBlind());
    put(big_, 2 * smallBlind());
    // Read back from the seats, so the bet to call is what `put` recorded there, while the raise
    // step stays the full big blind.
    currentBet_ = std::max(seats_.at(small_).roundBet, seats_.at(big_).roundBet);
    lastRaise_ = 2 * smallBlind();
}

void PokerTable::deal() {
    clearMatch();
    // Fixes who plays this match; a player who sits down later has no entry until the next deal.
    for (const auto& [seat, _] : players())
        seats_[seat] = {};
    shuffle();
    startHand();
    if (!betsAfterTheDeal())
        return;
    const float dealing = secondsPerDealtSeat * static_cast<float>(seats_.size()) + dealSettleSeconds;
    // The opener is looked up when the pause ends, so someone who folded by leaving in the
    // meantime is passed over.
    next(dealing, [this] { askTurn(firstToAct()); });
}

// Each session gets a message of its own, so nobody receives another's cards. Watchers get an
// empty list, and `deal` is called only for seats in the match.
void PokerTable::sendDeals(const std::function<kit::Object(int seat)>& deal) const {
    for (Session* session : room().members()) {
        const int seat = seatOf(*session);
        session->send("deal_card", takesPart(seat) ? deal(seat) : kit::Object{{"cards", Cards{}}}, &room());
    }
}

// Before the flop the turn starts after the big blind, later after the dealer. With two players
// the dealer therefore opens the first round and the other one the rest.
int PokerTable::firstToAct() const {
    return nextToAct(round_ == preFlop ? big_ : dealer_);
}

void PokerTable::startHand() {
    postBlinds();
    sendDeals([this](int seat) { return kit::Object{{"cards", seats_.at(seat).hole}}; });
    room().broadcast("player_role", {{"dealer_id", dealer_},
                                     {"small_id", small_},
                                     {"big_id", big_},
                                     {"small_bet_money", smallBlind()},
                                     {"small_player_total_money", balance(small_)},
                                     {"big_bet_money", seats_.at(big_).roundBet},
                                     {"big_player_total_money", balance(big_)},
                                     {"bet_time", milliseconds(turnSeconds)}});
}

// Sets up a match that is already at the flop, without sending the deal. Every seat calls in turn
// with announcing switched off, until the round is over.
void PokerTable::startUnderWay() {
    clearMatch();
    for (const auto& [seat, _] : players())
        seats_[seat] = {};
    shuffle();
    postBlinds();
    for (int seat = firstToAct(); seat != noSeat && !roundOver(); seat = nextToAct(seat))
        bet(seat, call, 0, false);
    // The first round's bets are collected before the round changes, and `round_` must be `flop`
    // before `firstToAct` is asked, as it picks the opener by round.
    collectBets();
    round_ = flop;
    community_ = draw(flopCards);
    next(1, [this] { askTurn(firstToAct()); });
}

// Players who have left are missing from the list, but `total_bet` still includes what they put
// in.
std::optional<kit::Object> PokerTable::describeMatch() const {
    if (seats_.empty())
        return std::nullopt;
    kit::Array states;
    for (const auto& [seat, state] : seats_) {
        if (!players().contains(seat))
            continue;
        states.emplace_back(
            kit::Object{{"seat", seat}, {"play_state", playState(state)}, {"bet_money", state.roundBet}});
    }
    return kit::Object{{"bet_round", round_},
                       {"total_bet", pot()},
                       {"community_cards", community_},
                       {"fight_turn", turn_},
                       {"list_player_state", std::move(states)}};
}

// Folded is tested first: a player who goes all in and then leaves is both, and must show as
// folded.
int PokerTable::playState(const Seat& state) {
    return state.folded ? foldedState : state.allIn ? allInState : stillInState;
}

// Only marks the hand. The entry and its stake stay in `seats_`, so the pot keeps its size.
void PokerTable::forfeit(int seat) {
    seats_.at(seat).folded = true;
}

// Expects the seat to be folded already, or `inHand` would still count it. If somebody else has
// the turn, that turn runs on undisturbed.
void PokerTable::goOnWithout(int seat) {
    if (decided_)
        return;
    if (inHand().size() == 1)
        return finishByFold();
    if (turn_ == seat)
        afterBet();
}

} // namespace practice::poker
