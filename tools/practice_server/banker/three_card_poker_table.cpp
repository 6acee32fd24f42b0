/*
 * Plays three card poker against the dealer: players bet an ante and perhaps a pair plus, get
 * their cards, then in turn add a play bet or fold, and the dealer's hand settles the rest.
 * stakes_ holds a seat's bets, cards and decision from its first bet to the end of the match.
 * Control goes from deal to closeBets, then giveTurn and decide follow each other until no seat is
 * left to decide and finish pays. Stakes leave the balance as they are made, so settle pays back
 * whole amounts. Timers, requests and bots all lead into decide, which checks the phase and the
 * turn again.
 */
#include "practice_server/banker/three_card_poker_table.h"

#include "practice_server/banker/dealer_games.h"
#include "practice_server/tables/hall.h"
#include "practice_server/times.h"

#include <algorithm>
#include <numeric>
#include <random>
#include <utility>

namespace practice::banker {
namespace {

using threecard::Strength;
using threecard::strengthOf;

/// Bots bet within this part of the betting time.
constexpr float botsFrom = 1.5f;
constexpr float botsUntil = ThreeCardPokerTable::betSeconds - 3;
/// In a hundred: how often a bot adds a pair plus bet.
constexpr int botPairPlus = 40;
/// A bot plays a high card from this one on, and folds below it.
constexpr int botPlaysFrom = threecard::queenKey;

// Each row is an object whose single key is the hand type as text, counted up from firstType. The
// odds must therefore be ordered by type without a gap.
kit::Array payTable(const auto& odds, int firstType) {
    kit::Array rows;
    for (size_t row = 0; row < odds.size(); ++row)
        rows.emplace_back(kit::Object{{std::to_string(firstType + static_cast<int>(row)), odds[row]}});
    return rows;
}

int gameState(ThreeCardPokerTable::Phase phase) {
    switch (phase) {
    case ThreeCardPokerTable::Phase::Betting:
        return 3;
    case ThreeCardPokerTable::Phase::Playing:
        return 4;
    // describeMatch returns before this call when the table is idle, so this is the state of a
    // match whose result is being shown.
    default:
        return 5;
    }
}

} // namespace

ThreeCardPokerTable::ThreeCardPokerTable(Server& server, Bots& bots, TableSetup setup)
    : Table(server, bots, std::move(setup), dealerRules(countdownSeconds)) {
    room().on("game.bet_ante", [this](const Request& request) { onBetAnte(request); });
    room().on("game.bet_play", [this](const Request& request) { onBetPlay(request); });
}

bool ThreeCardPokerTable::takesPart(int seat) const {
    return stakes_.contains(seat);
}

void ThreeCardPokerTable::describeTable(kit::Object& info) const {
    describeDealerTable(info, setup().fee);
    // The same key decides in finish whether the dealer qualifies, so the clients are told the
    // rule that is really played.
    info.put("rank_card_qualify", threecard::queenKey);
    info.put("payoff_pairmore", payTable(threecard::pairPlusOdds, threecard::pair));
    info.put("extra_bonus_ante", payTable(threecard::anteBonusOdds, threecard::firstBonusType));
}

std::optional<kit::Object> ThreeCardPokerTable::describeMatch() const {
    if (phase_ == Phase::Idle)
        return std::nullopt;
    // Betting has one common end, while each turn sets its own. Both are kept as times on the
    // server's clock, so the time left can be worked out whenever somebody asks.
    const double ends = phase_ == Phase::Betting ? betsEnd_ : turnEnds_;
    kit::Array states;
    for (const auto& [seat, stake] : stakes_) {
        if (!players().contains(seat))
            continue;
        states.emplace_back(kit::Object{{"seat", seat},
                                        {"bet_ante", stake.ante},
                                        {"bet_pairmore", stake.pairPlus},
                                        {"cards", stake.cards},
                                        {"hand_type", static_cast<int>(strengthOf(stake.cards).type)},
                                        {"bet_play_state", stake.decision}});
    }
    // The time left is cut to whole seconds, 7.9 becoming 7, and it stays at 0 once the end has
    // passed.
    return kit::Object{{"game_state", gameState(phase_)},
                       {"time_remain", std::max(0, static_cast<int>(ends - server_.now()))},
                       {"bet_play_turn", turn_},
                       {"arr_player_state", std::move(states)}};
}

// Fixed cards are not cleared, so they still wait for the next deal. The bots' timers must go, or
// a bet planned for this match could fall into the next one.
void ThreeCardPokerTable::clearMatch() {
    phase_ = Phase::Idle;
    stakes_.clear();
    dealer_.clear();
    turn_ = noSeat;
    server_.timers().cancel(this, "bots");
}

void ThreeCardPokerTable::goOnWithout(int seat) {
    // The leaver's stakes stay with the house.
    stakes_.erase(seat);
    // If the leaver was the last one to decide, nextToDecide gives noSeat and giveTurn goes on to
    // finish.
    if (phase_ == Phase::Playing && seat == turn_)
        giveTurn(nextToDecide(seat), 0);
}

// The course of a match

void ThreeCardPokerTable::announceCountdown(float) {
    room().broadcast("new_match");
}

void ThreeCardPokerTable::deal() {
    phase_ = Phase::Betting;
    betsEnd_ = server_.now() + betSeconds;
    room().broadcast("begin_bet_ante", {{"time_bet_ante", milliseconds(betSeconds)}});
    botsBet();
    next(betSeconds, [this] { closeBets(); });
}

// Puts the table straight into the turns, without a betting time or a deal_card message. Each
// player who can afford it gets an ante of the fee and no pair plus.
void ThreeCardPokerTable::startUnderWay() {
    for (const auto& [seat, _] : players()) {
        // The seat needs the ante and a play bet of the same size: with a fee of 1000 it takes
        // part from a balance of 2000.
        if (balance(seat) >= 2 * std::int64_t{setup().fee})
            placeBet(seat, setup().fee, 0);
    }
    if (stakes_.empty())
        return;
    dealCards();
    phase_ = Phase::Playing;
    giveTurn(nextToDecide(noSeat), 0);
}

void ThreeCardPokerTable::closeBets() {
    // A person who lets the bets pass misses a turn.
    for (const auto& [seat, _] : players()) {
        if (!isBot(seat) && !stakes_.contains(seat))
            countTurn(seat, true);
    }
    // Nobody has bet, so no cards are dealt and the match ends without a wait.
    if (stakes_.empty()) {
        phase_ = Phase::Result;
        return endMatch(0);
    }
    dealCards();
    phase_ = Phase::Playing;
    kit::Array hands;
    for (const auto& [seat, stake] : stakes_) {
        hands.emplace_back(kit::Object{{"seat", seat},
                                       {"cards", stake.cards},
                                       {"hand_type", static_cast<int>(strengthOf(stake.cards).type)}});
    }
    // The first seat is worked out before the message because deal_card names it. giveTurn then
    // gets a dealing time above zero and doesn't announce the same turn again.
    const int first = nextToDecide(noSeat);
    room().broadcast("deal_card", {{"arr_card", std::move(hands)},
                                   {"bet_play_turn", first},
                                   {"time_bet_play", milliseconds(playSeconds)}});
    // The clients deal first.
    giveTurn(first, cardSeconds * threecard::handSize * static_cast<float>(stakes_.size()));
}

// The deck can be local, because no card is drawn after the deal. The stakes must exist before
// this is called, as just their seats and the dealer get hands.
void ThreeCardPokerTable::dealCards() {
    Cards deck(threecard::cardCount);
    std::iota(deck.begin(), deck.end(), 0);
    std::shuffle(deck.begin(), deck.end(), server_.dice());
    // The exchange empties fixed_, so fixed hands serve one deal.
    std::map<int, Cards> hands = std::exchange(fixed_, std::nullopt).value_or(std::map<int, Cards>{});
    // The fixed cards leave the deck first.
    for (const auto& [_, cards] : hands)
        std::erase_if(deck, [&](int card) { return std::ranges::count(cards, card) > 0; });
    const auto handOf = [&](int seat) {
        Cards cards = hands.contains(seat) ? hands.at(seat) : Cards{};
        // A fixed hand that is too long is cut, and its extra cards are out of the deck for this
        // match. One that is too short, or not named at all, is filled from the shuffled deck.
        cards.resize(std::min(cards.size(), size_t{threecard::handSize}));
        while (cards.size() < threecard::handSize) {
            cards.push_back(deck.back());
            deck.pop_back();
        }
        return cards;
    };
    for (auto& [seat, stake] : stakes_)
        stake.cards = handOf(seat);
    dealer_ = handOf(dealerSeat);
}

// Looks at higher seats in rising order and never starts over, so the turn passes each seat once.
// A decision below zero means none has been made yet.
int ThreeCardPokerTable::nextToDecide(int seat) const {
    for (const auto& [each, stake] : stakes_) {
        if (each > seat && stake.decision < 0 && stake.ante > 0 && players().contains(each))
            return each;
    }
    return noSeat;
}

// Each turn passes through here. noSeat means that everybody has decided, and the match goes to
// its result.
void ThreeCardPokerTable::giveTurn(int seat, float dealing) {
    turn_ = seat;
    if (seat == noSeat)
        return finish();
    if (dealing == 0)
        room().broadcast("bet_play_turn", {{"bet_play_turn", seat}});
    // The dealing time is added to the end as well as to the wait below, so describeMatch tells
    // the time that the clock really gives.
    turnEnds_ = server_.now() + dealing + playSeconds;
    // When the time runs out, the turn counts as missed and the hand is folded.
    next(dealing + playSeconds, [this, seat] {
        countTurn(seat, true);
        decide(seat, false);
    });
    if (isBot(seat))
        server_.timers().after(this, "bots", dealing + thinkingTime(), [this, seat] { botDecides(seat); });
}

void ThreeCardPokerTable::finish() {
    phase_ = Phase::Result;
    const Strength dealer = strengthOf(dealer_);
    // Whether the dealer qualifies depends on the dealer's hand alone, so it is worked out once
    // and holds for every seat.
    const bool qualifies = threecard::qualifies(dealer, threecard::queenKey);
    kit::Array results;
    for (const auto& [seat, stake] : stakes_) {
        if (players().contains(seat))
            results.emplace_back(settle(seat, stake, qualifies, dealer));
    }
    room().broadcast("finish_match", {{"dealer_card", dealer_},
                                      {"dealer_hand_type", static_cast<int>(dealer.type)},
                                      {"dealer_qualify", qualifies ? 1 : 0},
                                      {"arr_result", std::move(results)}});
    endMatch(resultSeconds);
}

// anteAndPlay is the profit or loss of the two bets, and returned is what comes back of the
// stakes. They are kept apart because the clients are told the profit, while the balance needs
// both.
kit::Object ThreeCardPokerTable::settle(int seat, const Stake& stake, bool qualifies,
                                        const Strength& dealer) {
    const Strength own = strengthOf(stake.cards);
    // What each bet wins beside its stake, and the stakes that come back.
    std::int64_t anteAndPlay = -(stake.ante + stake.play);
    std::int64_t returned = 0;
    std::int64_t bonus = 0;
    if (stake.decision == 1) {
        // The bonus depends on the player's own hand and the ante, so it is paid even when the
        // dealer's hand is better. A fold gets none.
        bonus = threecard::anteBonus(own.type, stake.ante);
        // The ante wins even money and the play bet just comes back. With 100 on each, the profit
        // is 100 and 200 returns, 300 in all.
        if (!qualifies) {
            anteAndPlay = stake.ante;
            returned = stake.ante + stake.play;
        } else if (own > dealer) {
            // Both bets win even money: 100 on each brings 200 of profit and 200 of stakes, 400 in
            // all.
            anteAndPlay = stake.ante + stake.play;
            returned = stake.ante + stake.play;
        } else if (own == dealer) {
            anteAndPlay = 0;
            returned = stake.ante + stake.play;
        }
    }
    // The pair plus looks at the player's own cards alone, so it is settled after a fold too and
    // doesn't depend on the dealer.
    const std::int64_t pairPlus = threecard::pairPlusWin(own.type, stake.pairPlus);
    if (pairPlus > 0)
        returned += stake.pairPlus;
    // A loss counts as 0 here, because the stakes were taken when they were bet. Adding the
    // negative number would take them a second time.
    const std::int64_t total = returned + std::max<std::int64_t>(anteAndPlay, 0) + pairPlus + bonus;
    settleWithHouse(seat, total);
    // Getting exactly the stakes back, as in a tie without a bonus or pair plus, is not counted as
    // a win.
    if (total > stake.ante + stake.play + stake.pairPlus)
        countWin(seat);
    return {{"seat", seat},
            {"money_win_ante_play", anteAndPlay},
            {"money_win_pairmore", pairPlus > 0 ? pairPlus : -stake.pairPlus},
            {"money_win_bonus_ante", bonus},
            {"total_money_win", total},
            {"money", balance(seat)}};
}

// Bets

std::string ThreeCardPokerTable::refusalOfBet(int seat, std::int64_t ante, std::int64_t pairPlus) const {
    if (phase_ != Phase::Betting)
        return "Chưa đến lúc đặt cược.";
    if (seat == noSeat)
        return "Bạn cần ngồi vào bàn để đặt cược.";
    // Either amount may be 0, but not both: a player may raise the ante alone or add just a pair
    // plus.
    if (ante < 0 || pairPlus < 0 || ante + pairPlus <= 0)
        return "Hãy chọn một mức cược.";
    const auto found = stakes_.find(seat);
    // The earlier ante has left the balance, but its play bet has not. With a balance of 1000 and
    // 200 already bet, 800 is free: a further ante of 300 and a pair plus of 200 need 2 * 300 +
    // 200 = 800 and still pass. That leaves 500, the play bet for an ante of 500.
    const std::int64_t ownAnte = found == stakes_.end() ? 0 : found->second.ante;
    // An ante in the same request is enough, so both bets can be made at once.
    if (pairPlus > 0 && ownAnte + ante <= 0)
        return "Hãy đặt cửa Ante trước.";
    // The play bet, as large as the ante, has to be there too.
    if (2 * ante + pairPlus > balance(seat) - ownAnte)
        return "Bạn không đủ tiền để đặt cược.";
    return "";
}

void ThreeCardPokerTable::onBetAnte(const Request& request) {
    const int seat = seatOf(request.session);
    const std::int64_t ante = request.params.number("money_bet_ante");
    const std::int64_t pairPlus = request.params.number("money_bet_pairmore");
    // A refusal goes to the one who asked, while an accepted bet is told to the whole room by
    // placeBet.
    if (const std::string refusal = refusalOfBet(seat, ante, pairPlus); !refusal.empty())
        return request.reply({{"can_bet", 0}, {"message", refusal}});
    placeBet(seat, ante, pairPlus);
}

// Makes no check of its own, so callers have to. startUnderWay relies on that, as it bets outside
// the betting phase. Repeated bets add up in the seat's one stake.
void ThreeCardPokerTable::placeBet(int seat, std::int64_t ante, std::int64_t pairPlus) {
    settleWithHouse(seat, -(ante + pairPlus));
    Stake& stake = stakes_[seat];
    stake.ante += ante;
    stake.pairPlus += pairPlus;
    countTurn(seat, false);
    room().broadcast("bet_ante", {{"can_bet", 1},
                                  {"seat", seat},
                                  {"money_bet_ante", ante},
                                  {"money_bet_pairmore", pairPlus},
                                  {"total_money_bet_ante", stake.ante},
                                  {"total_money_bet_pairmore", stake.pairPlus},
                                  {"money", balance(seat)}});
}

void ThreeCardPokerTable::onBetPlay(const Request& request) {
    const int seat = seatOf(request.session);
    if (phase_ != Phase::Playing || seat == noSeat || seat != turn_)
        return request.reply({{"can_bet", 0}, {"message", "Chưa đến lượt của bạn."}});
    // A request without has_bet_play counts as a fold.
    const bool play = request.params.integer("has_bet_play", 0) == 1;
    // A player who can't pay is told so and keeps the turn, and may still fold before the time
    // runs out.
    if (play && balance(seat) < stakes_.at(seat).ante)
        return request.reply({{"can_bet", 0}, {"message", "Bạn không đủ tiền để theo."}});
    countTurn(seat, false);
    decide(seat, play);
}

void ThreeCardPokerTable::decide(int seat, bool play) {
    if (phase_ != Phase::Playing || seat != turn_ || !stakes_.contains(seat))
        return;
    Stake& stake = stakes_.at(seat);
    // A call that didn't check the balance, as from a bot, becomes a fold here if the seat can't
    // match its ante.
    play = play && balance(seat) >= stake.ante;
    stake.decision = play ? 1 : 0;
    if (play) {
        stake.play = stake.ante;
        settleWithHouse(seat, -stake.play);
        room().broadcast(
            "bet_play", {{"can_bet", 1}, {"seat", seat}, {"money", balance(seat)}, {"bet_play", stake.play}});
    } else {
        room().broadcast("player_fold", {{"seat", seat}});
    }
    // The cancel has to come before giveTurn, which may plan the next bot's decision under the
    // same name. In the other order that decision would be lost.
    server_.timers().cancel(this, "bots");
    giveTurn(nextToDecide(seat), 0);
}

// The bots

void ThreeCardPokerTable::botsBet() {
    for (const auto& [seat, _] : players()) {
        if (isBot(seat)) {
            // Each bot gets its own random moment, so their bets don't all come at once.
            const float at = std::uniform_real_distribution(botsFrom, botsUntil)(server_.dice());
            server_.timers().after(this, "bots", at, [this, seat] { botBet(seat); });
        }
    }
}

void ThreeCardPokerTable::botBet(int seat) {
    // The bot may have left or the bets may have closed since the timer was set.
    if (!players().contains(seat) || phase_ != Phase::Betting)
        return;
    // Three of the five choices are the fee itself. With a fee of 1000 the ante is 1000 in 60 of
    // 100 cases, and 5000 or 10000 in 20 each.
    static constexpr int chips[]{1, 1, 1, 5, 10};
    const std::int64_t ante =
        std::int64_t{setup().fee} * chips[std::uniform_int_distribution(0, 4)(server_.dice())];
    if (refusalOfBet(seat, ante, 0).empty())
        placeBet(seat, ante, 0);
    const std::int64_t pairPlus = setup().fee;
    // The pair plus is a separate bet after the ante. If the ante was refused and none was placed
    // before, refusalOfBet turns this one down as well.
    if (std::uniform_int_distribution(1, 100)(server_.dice()) <= botPairPlus &&
        refusalOfBet(seat, 0, pairPlus).empty())
        placeBet(seat, 0, pairPlus);
}

void ThreeCardPokerTable::botDecides(int seat) {
    if (phase_ != Phase::Playing || seat != turn_ || !stakes_.contains(seat))
        return;
    const Strength own = strengthOf(stakes_.at(seat).cards);
    // Anything better than a high card is played. A high card is judged by its first key alone:
    // from a queen on the bot plays, below it folds.
    decide(seat, own.type != threecard::highCard || own.keys[0] >= botPlaysFrom);
}

} // namespace practice::banker
