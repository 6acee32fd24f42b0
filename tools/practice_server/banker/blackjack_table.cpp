// Blackjack against the house's dealer: the table, the deal, the turns and the settlement. The bets, the
// insurance and the bots are in blackjack_bets.cpp.
#include "practice_server/banker/blackjack_table.h"

#include "games/banker/rules/blackjack.h"
#include "practice_server/banker/dealer_games.h"
#include "practice_server/times.h"

#include <algorithm>
#include <limits>
#include <numeric>
#include <random>
#include <tuple>
#include <utility>

namespace practice::banker {
namespace {

using blackjack::getMaxScore;
using blackjack::isBlackjack;

} // namespace

// Hit and stand have separate commands for a seat that has split. Each command carries its onSplit
// flag, and onOption ignores one whose flag doesn't match the seat's number of hands.
BlackjackTable::BlackjackTable(Server& server, Bots& bots, TableSetup setup)
    : Table(server, bots, std::move(setup), dealerRules(countdownSeconds)) {
    room().on("game.bet", [this](const Request& request) { onBet(request); });
    room().on("game.bet_insurance", [this](const Request& request) { onInsurance(request); });
    const std::tuple<const char*, Option, bool> options[]{
        {"game.hit_option", hit, false},           {"game.stand_option", stand, false},
        {"game.double_option", doubleDown, false}, {"game.split_option", split, false},
        {"game.hit_option_when_split", hit, true}, {"game.stand_option_when_split", stand, true},
    };
    for (const auto& [command, option, onSplit] : options)
        room().on(command,
                  [this, option, onSplit](const Request& request) { onOption(request, option, onSplit); });
}

std::int64_t BlackjackTable::betMax() const {
    return minimumMoney();
}

// The fixed cards wait here until dealCards takes them out, so they serve one deal. A second call
// before that deal replaces the first.
void BlackjackTable::fixNextDeal(std::map<int, Cards> hands, Cards draws) {
    fixed_ = std::pair{std::move(hands), std::move(draws)};
}

// A seat is in the match while it has an entry in stakes_. goOnWithout and clearMatch take it out
// again.
bool BlackjackTable::takesPart(int seat) const {
    return stakes_.contains(seat);
}

void BlackjackTable::describeTable(kit::Object& info) const {
    describeDealerTable(info, setup().fee);
    // The limit is sent as an int, so a larger one is cut to the greatest int before the cast,
    // which could otherwise change its value.
    info.put("bet_max", static_cast<int>(std::min<std::int64_t>(betMax(), std::numeric_limits<int>::max())));
}

std::optional<kit::Object> BlackjackTable::describeMatch() const {
    if (phase_ == Phase::Idle)
        return std::nullopt;
    return kit::Object{{"game_state", static_cast<int>(phase_)}};
}

// fixed_ is left alone, so cards fixed between matches still reach the next deal. The bots' timers
// are cancelled so that no move planned for this match fires in the next.
void BlackjackTable::clearMatch() {
    phase_ = Phase::Idle;
    stakes_.clear();
    dealer_.clear();
    deck_.clear();
    turn_ = noSeat;
    turnHand_ = 0;
    server_.timers().cancel(this, "bots");
}

void BlackjackTable::goOnWithout(int seat) {
    // The leaver's stakes stay with the house.
    stakes_.erase(seat);
    // Hand 1 tells nextHand that this seat has no further hand to play, so the turn goes to the
    // next seat, or to finish when nobody is left.
    if (phase_ == Phase::Playing && seat == turn_)
        nextHand(seat, 1);
}

// The course of a match

void BlackjackTable::announceCountdown(float) {
    room().broadcast("new_match");
}

void BlackjackTable::deal() {
    phase_ = Phase::Betting;
    room().broadcast("begin_bet",
                     {{"time_bet", milliseconds(betSeconds)}, {"time_option", milliseconds(optionSeconds)}});
    botsBet();
    next(betSeconds, [this] { closeBets(); });
}

void BlackjackTable::closeBets() {
    // A bot's bet still waiting on its timer is dropped here, before the stakes are counted and
    // dealt to.
    server_.timers().cancel(this, "bots");
    // A person who lets the bets pass misses a turn.
    for (const auto& [seat, _] : players()) {
        if (!isBot(seat) && !stakes_.contains(seat))
            countTurn(seat, true);
    }
    // With no stake there is nothing to deal: the match passes straight to its result and ends
    // without a wait.
    if (stakes_.empty()) {
        phase_ = Phase::Result;
        return endMatch(0);
    }
    dealCards();
    kit::Array hands;
    for (const auto& [seat, stake] : stakes_)
        hands.emplace_back(kit::Object{{"seat", seat}, {"cards", stake.hands.front()}});
    // Of the dealer's cards just the first is sent. The second stays on the server until finish
    // tells the whole hand.
    room().broadcast("deal_card", {{"arr_card", std::move(hands)}, {"dealer_up_card", dealer_.front()}});
    // The clients deal first: two cards to each hand and two to the dealer.
    const float dealing = cardSeconds * static_cast<float>(2 * stakes_.size() + 2);
    // Without an ace up there is no insurance, and the turns start at once. With two stakes the
    // dealing time passed on is 0.4 * (2 * 2 + 2) = 2.4 seconds.
    if (!blackjack::isAce(dealer_.front()))
        return startTurns(dealing);
    phase_ = Phase::Insurance;
    kit::Array offers;
    for (auto& [seat, stake] : stakes_) {
        // Half the bet, rounded down: a bet of 25 is offered 12, and a bet of 1 gives 0 and so no
        // offer. The offer is set back to 0 for a seat that can't pay it or holds a blackjack, so
        // a positive value marks the seats that were asked.
        stake.insuranceOffer = stake.bet / 2;
        if (stake.insuranceOffer > 0 && balance(seat) >= stake.insuranceOffer &&
            !isBlackjack(stake.hands.front()))
            offers.emplace_back(kit::Object{{"seat", seat}, {"bet_insurance", stake.insuranceOffer}});
        else
            stake.insuranceOffer = 0;
    }
    if (offers.empty())
        return startTurns(dealing);
    // The wait covers the clients' deal as well as the insurance time, 2.4 + 6 = 8.4 seconds for
    // two stakes. That is why startTurns is then called with 0 and adds no dealing time again.
    room().broadcast("begin_bet_insurance", {{"time_bet_insurance", milliseconds(insuranceSeconds)},
                                             {"info_bet_insurance", std::move(offers)}});
    // Bots play plainly, and never insure.
    next(dealing + insuranceSeconds, [this] { startTurns(0); });
}

// Builds a fresh shuffled deck and gives two cards to each stake and to the dealer. The stakes
// must be complete by now, since a seat without one gets no hand.
void BlackjackTable::dealCards() {
    deck_.resize(blackjack::cardCount);
    std::iota(deck_.begin(), deck_.end(), 0);
    std::shuffle(deck_.begin(), deck_.end(), server_.dice());
    // The exchange empties fixed_, so the deal after this one is random again. With nothing fixed,
    // both parts are empty and the steps below change nothing.
    auto [hands, draws] =
        std::exchange(fixed_, std::nullopt).value_or(std::pair<std::map<int, Cards>, Cards>{});
    // The fixed cards leave the deck first, and the draws go on its top, first drawn first.
    const auto take = [&](const Cards& cards) {
        // Removing the named cards keeps a card from turning up twice, once by name and once from
        // the shuffled rest.
        std::erase_if(deck_, [&](int card) { return std::ranges::count(cards, card) > 0; });
    };
    for (const auto& [_, cards] : hands)
        take(cards);
    // The draws leave the deck before any hand is filled up, so a missing card can't be one of
    // them.
    take(draws);
    const auto handOf = [&](int seat) {
        Cards cards = hands.contains(seat) ? hands.at(seat) : Cards{};
        // A fixed hand of more than two cards is cut to its first two. The others have already
        // left the deck, so nobody gets them in this match. A shorter hand is filled from the
        // deck.
        cards.resize(std::min<size_t>(cards.size(), 2));
        while (cards.size() < 2)
            cards.push_back(draw());
        return cards;
    };
    for (auto& [seat, stake] : stakes_)
        stake.hands = {handOf(seat)};
    dealer_ = handOf(dealerSeat);
    // draw() takes from the back, so the draws go in reversed: for draws of 5 and then 9 the deck
    // ends in 9, 5, and 5 comes first. This has to follow the hands, or filling them would use up
    // the draws.
    deck_.insert(deck_.end(), draws.rbegin(), draws.rend());
}

int BlackjackTable::draw() {
    // One deck a match is more than three players and the dealer can use.
    const int card = deck_.back();
    deck_.pop_back();
    return card;
}

// Runs after the deal or after the insurance. The phase changes first because play and goOnWithout
// act on a turn in Playing alone.
void BlackjackTable::startTurns(float dealing) {
    phase_ = Phase::Playing;
    // A dealer's blackjack ends the match before anybody can double or split, so no further money
    // is staked against it.
    if (isBlackjack(dealer_))
        return finish();
    turn_ = noSeat;
    // The search takes seats above the one given, so starting from noSeat reaches the first stake.
    // If every player has a blackjack it calls finish, and turn_ is still noSeat afterwards.
    nextHand(noSeat, 1);
    // The first turn waits for the clients' deal.
    if (turn_ != noSeat && dealing > 0) {
        // giveTurn has just set a wait of optionSeconds alone. The wait is set again with the
        // dealing time added, so a player doesn't lose choosing time while the cards are still
        // being shown.
        const int seat = turn_;
        next(dealing + optionSeconds, [this, seat] {
            countTurn(seat, true);
            play(seat, stand);
        });
        // The bot's move planned by giveTurn would come during the deal, so it is planned again
        // later. Nobody has split yet, hence hand 0.
        if (isBot(seat)) {
            server_.timers().cancel(this, "bots");
            server_.timers().after(this, "bots", dealing + thinkingTime(),
                                   [this, seat] { botMoves(seat, 0); });
        }
    }
}

// The order of play is the second hand of a split seat, then the seats by rising number, then the
// dealer. If seats 0, 1 and 2 bet and seat 1 has a blackjack, the turn goes from 0 to 2 and then
// to finish.
void BlackjackTable::nextHand(int seat, int hand) {
    if (const auto found = stakes_.find(seat);
        found != stakes_.end() && hand == 0 && found->second.hands.size() == 2)
        return giveTurn(seat, 1);
    for (const auto& [each, stake] : stakes_) {
        // A blackjack has nothing to choose and waits for the settlement. Seats above the current
        // one haven't played, so their front hand is still the one they were dealt.
        if (each > seat && players().contains(each) && !isBlackjack(stake.hands.front()))
            return giveTurn(each, 0);
    }
    finish();
}

// The list is sent to the clients and also decides in onOption whether a move is allowed, so both
// follow the same rule.
std::vector<int> BlackjackTable::optionsOf(int seat, int hand) const {
    const Stake& stake = stakes_.at(seat);
    const Cards& cards = stake.hands.at(static_cast<size_t>(hand));
    std::vector<int> options{hit, stand};
    // Doubling and splitting need an unsplit hand that hasn't been hit. Both take a second bet of
    // the same size, so the balance must cover it.
    const bool twoCards = stake.hands.size() == 1 && cards.size() == 2;
    if (twoCards && balance(seat) >= stake.bet)
        options.push_back(doubleDown);
    if (twoCards && blackjack::isPair(cards) && balance(seat) >= stake.bet)
        options.push_back(split);
    return options;
}

void BlackjackTable::giveTurn(int seat, int hand) {
    turn_ = seat;
    turnHand_ = hand;
    const Stake& stake = stakes_.at(seat);
    const bool split = stake.hands.size() == 2;
    // A split hand of 21 has nothing left to choose.
    if (getMaxScore(stake.hands.at(static_cast<size_t>(hand))) >= blackjack::best)
        return nextHand(seat, hand);
    const std::vector<int> options = optionsOf(seat, hand);
    if (split)
        room().broadcast("process_when_split",
                         {{"seat", seat}, {"hand_number", hand + 1}, {"options", options}});
    else
        room().broadcast("bet_option_turn", {{"bet_option_turn", seat}, {"options", options}});
    // When the time runs out the turn counts as missed and the hand stands. The seat is enough for
    // the timer, as play reads the hand from turnHand_.
    next(optionSeconds, [this, seat] {
        countTurn(seat, true);
        play(seat, stand);
    });
    server_.timers().cancel(this, "bots");
    if (isBot(seat))
        server_.timers().after(this, "bots", thinkingTime(), [this, seat, hand] { botMoves(seat, hand); });
}

// A command out of turn, or one that doesn't fit the hand, is dropped without a reply, and the
// clock of the turn runs on.
void BlackjackTable::onOption(const Request& request, Option option, bool onSplit) {
    const int seat = seatOf(request.session);
    if (phase_ != Phase::Playing || seat == noSeat || seat != turn_ || !stakes_.contains(seat))
        return;
    const Stake& stake = stakes_.at(seat);
    if (onSplit != (stake.hands.size() == 2))
        return;
    // Clients count hands from 1, so turnHand_ 1 must come as 2. This keeps a late command for the
    // first hand from moving the second.
    if (onSplit && request.params.integer("hand_number", 0) != turnHand_ + 1)
        return;
    // A split seat skips this check, because the commands registered for it are just hit and
    // stand, which are open to any hand in play.
    if (!onSplit && std::ranges::count(optionsOf(seat, turnHand_), static_cast<int>(option)) == 0)
        return;
    countTurn(seat, false);
    play(seat, option);
}

void BlackjackTable::play(int seat, Option option) {
    // Timers call this as well as requests, so the phase and the turn are checked again here: the
    // turn may have moved on since the timer was set.
    if (phase_ != Phase::Playing || seat != turn_ || !stakes_.contains(seat))
        return;
    server_.timers().cancel(this, "bots");
    Stake& stake = stakes_.at(seat);
    const int hand = turnHand_;
    Cards& cards = stake.hands.at(static_cast<size_t>(hand));
    const bool onSplit = stake.hands.size() == 2;
    switch (option) {
    case hit: {
        const int card = draw();
        cards.push_back(card);
        // This is true at 21 as well as above it. With 10, 6 and 5 the options go out empty and
        // the turn passes on, without waiting for a stand.
        const bool over = getMaxScore(cards) >= blackjack::best;
        const std::vector<int> options = over ? std::vector<int>{} : std::vector<int>{hit, stand};
        if (onSplit)
            room().broadcast(
                "hit_option_when_split",
                {{"seat", seat}, {"hand_number", hand + 1}, {"player_card", card}, {"options", options}});
        else
            room().broadcast("hit_option", {{"seat", seat}, {"player_card", card}, {"options", options}});
        if (over)
            return nextHand(seat, hand);
        next(optionSeconds, [this, seat] {
            countTurn(seat, true);
            play(seat, stand);
        });
        if (isBot(seat))
            server_.timers().after(this, "bots", thinkingTime(),
                                   [this, seat, hand] { botMoves(seat, hand); });
        return;
    }
    case stand:
        if (onSplit)
            room().broadcast("stand_option_when_split", {{"seat", seat}, {"hand_number", hand + 1}});
        else
            room().broadcast("stand_option", {{"seat", seat}});
        return nextHand(seat, hand);
    case doubleDown: {
        // The second bet is taken now, while stake.bet keeps its size. settle learns of the larger
        // stake from the doubled flag. One card is drawn and the hand is over, whatever its score.
        settleWithHouse(seat, -stake.bet);
        stake.doubled = true;
        const int card = draw();
        cards.push_back(card);
        room().broadcast(
            "double_option",
            {{"seat", seat}, {"player_card", card}, {"money", balance(seat)}, {"is_success", true}});
        return nextHand(seat, hand);
    }
    case split: {
        settleWithHouse(seat, -stake.bet);
        // The elements of a braced list are evaluated from left to right, so the first card drawn
        // goes to the first hand. A pair of eights with a three and then a king on the deck
        // becomes 8-3 and 8-K.
        const Cards pair = cards;
        stake.hands = {{pair[0], draw()}, {pair[1], draw()}};
        room().broadcast("split", {{"seat", seat},
                                   {"split_card_1", stake.hands[0]},
                                   {"split_card_2", stake.hands[1]},
                                   {"bet_split", stake.bet},
                                   {"money", balance(seat)}});
        return giveTurn(seat, 0);
    }
    }
}

// The phase and the turn are changed before anything else, so a move that arrives from now on is
// ignored by play and onOption.
void BlackjackTable::finish() {
    phase_ = Phase::Result;
    turn_ = noSeat;
    server_.timers().cancel(this, "bots");
    while (getMaxScore(dealer_) < blackjack::dealerStands)
        dealer_.push_back(draw());
    const int point = getMaxScore(dealer_);
    const bool dealerBlackjack = isBlackjack(dealer_);
    kit::Array results;
    for (const auto& [seat, stake] : stakes_) {
        if (players().contains(seat))
            results.emplace_back(settle(seat, stake, point, dealerBlackjack));
    }
    room().broadcast("finish_match", {{"dealer_cards", dealer_},
                                      {"dealer_blackjack", dealerBlackjack},
                                      {"dealer_point", point},
                                      {"arr_result", std::move(results)}});
    // The dealer always holds at least two cards here, so the difference can't go below zero. With
    // four cards the results stay for 9.5 + 0.4 * 2 = 10.3 seconds.
    endMatch(resultSeconds + cardSeconds * static_cast<float>(dealer_.size() - 2));
}

// For each hand, back is a stake returned on a tie and win is a stake together with its profit, so
// at most one of them is above zero.
kit::Object BlackjackTable::settle(int seat, const Stake& stake, int dealerPoint, bool dealerBlackjack) {
    const bool split = stake.hands.size() == 2;
    std::vector<std::int64_t> returned;
    std::vector<std::int64_t> won;
    for (const Cards& cards : stake.hands) {
        const std::int64_t staked = stake.doubled ? 2 * stake.bet : stake.bet;
        // A blackjack of the deal pays three to two; two cards of 21 after a split are only 21.
        const bool natural = !split && isBlackjack(cards);
        const int score = getMaxScore(cards);
        std::int64_t back = 0;
        std::int64_t win = 0;
        // A hand over 21 gets nothing, and this comes first so that it loses even when the dealer
        // goes over too.
        if (score > blackjack::best) {
        } else if (dealerBlackjack) {
            // Against a dealer's blackjack just a natural ties. A 21 made of more cards, or after
            // a split, loses.
            back = natural ? staked : 0;
        } else if (natural) {
            // A bet of 100 gives 100 + 150 = 250. The product is divided last and rounds down, so
            // a bet of 5 gives 5 + 7 = 12.
            win = staked + staked * 3 / 2;
        } else if (dealerPoint > blackjack::best || score > dealerPoint) {
            win = 2 * staked;
        } else if (score == dealerPoint) {
            back = staked;
        }
        returned.push_back(back);
        won.push_back(win);
    }
    // Insurance pays two to one with its stake.
    const std::int64_t insurance = dealerBlackjack ? 3 * stake.insurance : 0;
    const std::int64_t total = std::reduce(returned.begin(), returned.end(), std::int64_t{0}) +
                               std::reduce(won.begin(), won.end(), std::int64_t{0}) + insurance;
    const std::int64_t staked =
        stake.bet * static_cast<std::int64_t>(stake.hands.size()) * (stake.doubled ? 2 : 1);
    settleWithHouse(seat, total);
    // Getting back no more than was put in is not a win. A lost bet of 100 with an insurance of 50
    // brings 150 against a dealer's blackjack, equal to the 150 staked.
    if (total > staked + stake.insurance)
        countWin(seat);
    kit::Object result{{"seat", seat},
                       {"has_split", split},
                       {"total_money_win_insurance", insurance},
                       {"money", balance(seat)}};
    // A split seat is told a list with one amount for each hand, in the order they were played.
    // Other seats get plain numbers under different names.
    if (split) {
        result.put("money_win_split", won);
        result.put("money_return_split", returned);
    } else {
        result.put("total_money_return", returned.front());
        result.put("total_money_win", won.front());
    }
    return result;
}

} // namespace practice::banker
