// The deal, the bets and the two ends of a match.
#include "practice_server/poker/poker_table.h"

#include "practice_server/tables/hall.h"
#include "practice_server/times.h"

#include <algorithm>
#include <limits>
#include <numeric>
#include <utility>

namespace practice::poker {
namespace {

enum Choice { check = 1, call = 2, fold = 3, raise = 4 };
enum BetOption { nothingToCall = 0, canCall = 1, foldOrAllIn = 2 };
/// "play_state" of a match described to a newcomer.
enum PlayState { stillIn = 0, folded = 1, allIn = 2 };

constexpr int holeCards = 2;
constexpr int flopCards = 3;
constexpr float secondsPerDealtSeat = 0.2f;
constexpr float dealSettleSeconds = 1.2f;
/// The client waits this long after a new round before it offers the next turn.
constexpr float roundSeconds = 1.5f;
constexpr float runOutSeconds = 1.2f;
constexpr float showdownBase = 3.5f;
constexpr float perWinner = 4;
constexpr float afterFold = 3;
/// What lets the last effect end before the next match is announced.
constexpr float margin = 1;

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

void PokerTable::fixNextDeal(std::map<int, Cards> holes, Cards board) {
    fixedHoles_ = std::move(holes);
    fixedBoard_ = std::move(board);
}

bool PokerTable::takesPart(int seat) const {
    return seats_.contains(seat);
}

std::int64_t PokerTable::pot() const {
    return std::accumulate(seats_.begin(), seats_.end(), std::int64_t{0},
                           [](std::int64_t sum, const auto& entry) { return sum + entry.second.committed; });
}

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

int PokerTable::nextSeat(int after) const {
    const auto found = seats_.upper_bound(after);
    return found == seats_.end() ? seats_.begin()->first : found->first;
}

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

void PokerTable::clearMatch() {
    seats_.clear();
    community_.clear();
    turn_ = noSeat;
    round_ = preFlop;
    currentBet_ = lastRaise_ = 0;
    decided_ = false;
}

void PokerTable::shuffle() {
    deck_.resize(deckSize);
    std::iota(deck_.begin(), deck_.end(), 0);
    std::ranges::shuffle(deck_, server_.dice());
    auto holes = std::exchange(fixedHoles_, {});
    Cards board = std::exchange(fixedBoard_, {});
    std::erase_if(deck_, [&](int card) {
        return std::ranges::count(board, card) > 0 || std::ranges::any_of(holes, [&](const auto& entry) {
                   return std::ranges::count(entry.second, card) > 0;
               });
    });
    for (auto& [seat, state] : seats_) {
        state.hole = std::move(holes[seat]);
        for (; std::ssize(state.hole) < holeCount_; deck_.pop_back())
            state.hole.push_back(deck_.back());
    }
    // The board is drawn from the back of the deck.
    deck_.insert(deck_.end(), board.rbegin(), board.rend());
}

void PokerTable::postBlinds() {
    dealer_ = nextSeat(dealer_);
    small_ = seats_.size() == 2 ? dealer_ : nextSeat(dealer_);
    big_ = nextSeat(small_);
    round_ = preFlop;
    put(small_, smallBlind());
    put(big_, 2 * smallBlind());
    currentBet_ = std::max(seats_.at(small_).roundBet, seats_.at(big_).roundBet);
    lastRaise_ = 2 * smallBlind();
}

void PokerTable::deal() {
    clearMatch();
    for (const auto& [seat, _] : players())
        seats_[seat] = {};
    shuffle();
    startHand();
    if (!betsAfterTheDeal())
        return;
    const float dealing = secondsPerDealtSeat * static_cast<float>(seats_.size()) + dealSettleSeconds;
    next(dealing, [this] { askTurn(firstToAct()); });
}

void PokerTable::sendDeals(const std::function<kit::Object(int seat)>& deal) const {
    for (Session* session : room().members()) {
        const int seat = seatOf(*session);
        session->send("deal_card", takesPart(seat) ? deal(seat) : kit::Object{{"cards", Cards{}}}, &room());
    }
}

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

void PokerTable::startUnderWay() {
    clearMatch();
    for (const auto& [seat, _] : players())
        seats_[seat] = {};
    shuffle();
    postBlinds();
    for (int seat = firstToAct(); seat != noSeat && !roundOver(); seat = nextToAct(seat))
        bet(seat, call, 0, false);
    collectBets();
    round_ = flop;
    community_ = draw(flopCards);
    next(1, [this] { askTurn(firstToAct()); });
}

std::optional<kit::Object> PokerTable::describeMatch() const {
    if (seats_.empty())
        return std::nullopt;
    kit::Array states;
    for (const auto& [seat, state] : seats_) {
        if (!players().contains(seat))
            continue;
        states.emplace_back(kit::Object{{"seat", seat},
                                        {"play_state", state.folded  ? folded
                                                       : state.allIn ? allIn
                                                                     : stillIn},
                                        {"bet_money", state.roundBet}});
    }
    return kit::Object{{"bet_round", round_},
                       {"total_bet", pot()},
                       {"community_cards", community_},
                       {"fight_turn", turn_},
                       {"list_player_state", std::move(states)}};
}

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
    if (!bet(seat, request.params.integer("bet_choice"), request.params.number("bet_money")))
        askTurn(seat);
}

void PokerTable::put(int seat, std::int64_t amount) {
    Seat& state = seats_.at(seat);
    const std::int64_t paid = -settleWithHouse(seat, -std::min(amount, balance(seat)));
    state.roundBet += paid;
    state.committed += paid;
    if (balance(seat) == 0)
        state.allIn = true;
}

bool PokerTable::bet(int seat, int choice, std::int64_t amount, bool announce) {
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
        const std::int64_t raised = std::clamp(amount, offered.raiseMin, offered.raiseMax);
        put(seat, offered.toCall + raised);
        currentBet_ = std::max(currentBet_, state.roundBet);
        lastRaise_ = std::max(lastRaise_, raised);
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
    if (!announce)
        return true;
    room().broadcast("player_bet", {{"player_bet", seat},
                                    {"bet_choice", choice},
                                    {"bet_money", state.roundBet - before},
                                    {"player_total_bet_money", state.roundBet},
                                    {"player_bet_money", balance(seat)},
                                    {"player_money", balance(seat)}});
    turn_ = seat;
    afterBet();
    return true;
}

bool PokerTable::roundOver() const {
    for (const auto& [seat, state] : seats_) {
        if (state.folded || state.allIn)
            continue;
        if (!state.acted || state.roundBet < currentBet_)
            return ableToBet() == 1 && state.roundBet >= currentBet_;
    }
    return true;
}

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

void PokerTable::collectBets() {
    for (auto& [seat, state] : seats_)
        state.roundBet = 0, state.acted = false;
    currentBet_ = 0;
    lastRaise_ = 2 * smallBlind();
}

Cards PokerTable::draw(int count) {
    Cards dealt;
    for (int i = 0; i < count; ++i, deck_.pop_back())
        dealt.push_back(deck_.back());
    return dealt;
}

void PokerTable::nextRound() {
    collectBets();
    ++round_;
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

Cards PokerTable::cardsOf(int seat) const {
    Cards cards = seats_.at(seat).hole;
    cards.insert(cards.end(), community_.begin(), community_.end());
    return cards;
}

PokerTable::Strength PokerTable::strengthOf(int seat) const {
    const HandValue value = bestHand(cardsOf(seat));
    Strength strength{value.type};
    std::copy(value.ranks.begin(), value.ranks.end(), strength.begin() + 1);
    return strength;
}

void PokerTable::describeHand(int seat, kit::Object& result) const {
    const HandValue value = bestHand(cardsOf(seat));
    result.put("hand_type", static_cast<int>(value.type))
        .put("number_significant_cards", value.significant)
        .put("highest_card", value.cards);
}

void PokerTable::sendHints() const {
    for (Session* session : room().members()) {
        const int seat = seatOf(*session);
        if (!takesPart(seat) || seats_.at(seat).folded)
            continue;
        const HandValue value = bestHand(cardsOf(seat));
        session->send("card_hint",
                      {{"hand_type", static_cast<int>(value.type)},
                       {"number_signicant_cards", value.significant},
                       {"highest_card", value.cards}},
                      &room());
    }
}

void PokerTable::runOut() {
    for (auto& [seat, state] : seats_)
        state.roundBet = 0;
    if (community_.size() >= communityCount) {
        round_ = showdown;
        announceRound({});
        return next(roundSeconds, [this] { finishShowdown(); });
    }
    const Cards dealt = draw(community_.empty() ? flopCards : 1);
    community_.insert(community_.end(), dealt.begin(), dealt.end());
    round_ = std::min(round_ + 1, static_cast<int>(river));
    room().broadcast("open_card", {{"cards", dealt}});
    next(runOutSeconds, [this] { runOut(); });
}

std::map<int, std::int64_t> PokerTable::share() const {
    std::map<int, Strength> values;
    for (int seat : inHand())
        values[seat] = strengthOf(seat);
    std::vector<std::int64_t> levels;
    for (const auto& [seat, _] : values)
        levels.push_back(seats_.at(seat).committed);
    std::ranges::sort(levels);
    levels.erase(std::unique(levels.begin(), levels.end()), levels.end());

    std::map<int, std::int64_t> won;
    std::int64_t below = 0;
    for (size_t i = 0; i < levels.size(); ++i) {
        // The last layer also takes what folded players put in above every remaining player.
        const std::int64_t level =
            i + 1 == levels.size() ? std::numeric_limits<std::int64_t>::max() : levels[i];
        std::int64_t layer = 0;
        for (const auto& [seat, state] : seats_)
            layer += std::clamp(state.committed, below, level) - below;
        std::vector<int> eligible;
        for (const auto& [seat, value] : values) {
            if (seats_.at(seat).committed >= std::min(level, levels.back()))
                eligible.push_back(seat);
        }
        const auto best =
            std::ranges::max_element(eligible, [&](int a, int b) { return values.at(a) < values.at(b); });
        std::vector<int> winners;
        for (int seat : eligible) {
            if (values.at(seat) == values.at(*best))
                winners.push_back(seat);
        }
        const std::int64_t each = layer / std::ssize(winners);
        for (int seat : winners)
            won[seat] += each;
        won[winners.front()] += layer - each * std::ssize(winners);
        below = level;
    }
    return won;
}

void PokerTable::finishShowdown() {
    turn_ = noSeat;
    decided_ = true;
    const std::int64_t total = pot();
    const auto won = share();
    kit::Array results;
    int winners = 0;
    for (const auto& [seat, state] : seats_) {
        if (!players().contains(seat))
            continue;
        const std::int64_t amount = won.contains(seat) ? won.at(seat) : 0;
        if (amount > 0) {
            settleWithHouse(seat, amount);
            countWin(seat);
            ++winners;
        }
        kit::Object result{{"seat", seat},           {"show_card", state.folded ? 0 : 1},
                           {"cards", state.hole},    {"money_win", amount},
                           {"money_finish", amount}, {"update_money", balance(seat)}};
        if (!state.folded)
            describeHand(seat, result);
        results.emplace_back(std::move(result));
    }
    kit::Object showdown{{"total_bet", total}, {"game_result", std::move(results)}};
    describeShowdown(showdown);
    room().broadcast("finish_match", showdown);
    endMatch(showdownBase + perWinner * static_cast<float>(winners) + margin);
}

void PokerTable::finishByFold() {
    turn_ = noSeat;
    decided_ = true;
    const int winner = inHand().front();
    const std::int64_t total = pot();
    if (players().contains(winner)) {
        settleWithHouse(winner, total);
        countWin(winner);
    }
    room().broadcast("finish_by_fold",
                     {{"seat", winner},
                      {"money_finish", total},
                      {"money_win", total - seats_.at(winner).committed},
                      {"update_money", players().contains(winner) ? balance(winner) : std::int64_t{0}}});
    endMatch(afterFold + margin);
}

void PokerTable::botMoves() {
    const int seat = turn_;
    if (seat == noSeat || !isBot(seat))
        return;
    const Options offered = options();
    // Each game judges its own hands: Liêng and Xì tố have cards and ranks of their own.
    const int strength = botStrength(seat);
    const int roll = std::uniform_int_distribution(0, 99)(server_.dice());
    if (offered.betOption == foldOrAllIn)
        return void(bet(seat, strength >= 1 || roll < 30 ? call : fold, 0));
    const bool raises = offered.raiseMax > 0 && roll < 10 + 10 * strength;
    if (raises)
        return void(bet(seat, raise, offered.raiseMin));
    if (offered.toCall == 0)
        return void(bet(seat, check, 0));
    const bool dear = offered.toCall * 3 > balance(seat);
    bet(seat, dear && strength == 0 && roll < 70 ? fold : call, 0);
}

int PokerTable::botStrength(int seat) const {
    const Cards& hole = seats_.at(seat).hole;
    if (!community_.empty())
        return static_cast<int>(bestHand(cardsOf(seat)).type);
    if (pokerRank(hole[0]) == pokerRank(hole[1]))
        return 2;
    return std::max(pokerRank(hole[0]), pokerRank(hole[1])) >= 12 ? 1 : 0;
}

void PokerTable::forfeit(int seat) {
    seats_.at(seat).folded = true;
}

void PokerTable::goOnWithout(int seat) {
    if (decided_)
        return;
    if (inHand().size() == 1)
        return finishByFold();
    if (turn_ == seat)
        afterBet();
}

} // namespace practice::poker
