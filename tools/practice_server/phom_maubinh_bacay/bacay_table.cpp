/*
 * Runs a match against a banking host as a small state machine: Idle, Betting, Opening and back to
 * Idle. deal fills seats_ from the seated players, startBetting takes bets, startOpening shuffles
 * and sends the hands, and finish compares them with the bank's and moves the money. Requests and
 * the bots' steps can come after their phase is over, so they check phase_ and seats_ before they
 * act. startUnderWay enters at Opening with made-up bets, and callOff ends a match without
 * results.
 */
#include "practice_server/phom_maubinh_bacay/bacay_table.h"

#include "games/phom_maubinh_bacay/rules/bacay_points.h"
#include "practice_server/tables/hall.h"
#include "practice_server/times.h"

#include <algorithm>
#include <numeric>
#include <random>
#include <utility>

namespace practice::bacay {
namespace {

constexpr int deckSize = 52;
// A card's number modulo this is its face; 0 is the ace.
constexpr int faces = 13;
constexpr int seatsAtTable = 6;
/// Three of a face beat every points; among them the higher face wins, the ace highest.
constexpr int sapStrength = 100;
/// A bot bets and opens at a person's pace, within the phase.
constexpr float botEarliest = 1.5f;
/// While a match is under way when somebody comes, the opening has this long to run.
constexpr float underWaySeconds = 6;

std::vector<int> seatsFrom0(int count) {
    std::vector<int> seats(static_cast<size_t>(count));
    std::iota(seats.begin(), seats.end(), 0);
    return seats;
}

std::vector<int> cardsOf(const Hand& hand) {
    return {hand.begin(), hand.end()};
}

} // namespace

void addBaCay(Hall& hall) {
    hall.addGame<BaCayTable>(
        {.gameId = BaCayTable::gameId, .seats = seatsFrom0(seatsAtTable), .fewSeats = {}});
}

// Ordinary hands keep their points, while three of a face land between 101 and 113. The first card
// alone tells the face, since all three share it. Face 12 gives 112; the ace, face 0, is lifted to
// 13 and gives 113.
int strength(const Hand& hand) {
    if (bacay_rules::checkSap(hand)) {
        const int face = hand[0] % faces;
        return sapStrength + (face == 0 ? faces : face);
    }
    return bacay_rules::points(hand);
}

BaCayTable::BaCayTable(Server& server, Bots& bots, TableSetup setup)
    : Table(server, bots, std::move(setup), {.start = TableRules::Start::Host}) {
    room().on("game.bet_master", [this](const Request& request) { onBet(request); });
    room().on("game.show_cards", [this](const Request& request) { onShowCards(request); });
}

bool BaCayTable::takesPart(int seat) const {
    return seats_.contains(seat);
}

void BaCayTable::clearMatch() {
    phase_ = Phase::Idle;
    seats_.clear();
    forfeited_ = 0;
    server_.timers().cancel(this, "bacay_bots");
}

void BaCayTable::later(float seconds, std::function<void()> step) {
    server_.timers().after(this, "bacay_bots", seconds, std::move(step));
}

void BaCayTable::deal() {
    seats_.clear();
    for (const auto& [seat, _] : players())
        seats_[seat] = {};
    startBetting();
}

void BaCayTable::startBetting() {
    phase_ = Phase::Betting;
    // A player who sends no bet still plays for the minimum. The bank's own entry stays at 0, as
    // it is the side that the others bet against.
    for (auto& [seat, entry] : seats_)
        entry.bet = seat == host() ? 0 : betMin();
    room().broadcast("start_bet_money",
                     {{"bet_min", betMin()}, {"bet_max", betMax()}, {"bet_time", milliseconds(betSeconds)}});
    for (const auto& [seat, _] : seats_) {
        if (!isBot(seat) || seat == host())
            continue;
        // Between 1.5 and 11 seconds, so a second before the clients' clock of 12 runs out at the
        // latest.
        const float when = std::uniform_real_distribution(botEarliest, betSeconds - 1)(server_.dice());
        // A whole number of fees from 1 to 10, and so within betMin and betMax: with a fee of 500,
        // from 500 to 5000.
        const std::int64_t amount =
            std::int64_t{setup().fee} * std::uniform_int_distribution(leastBet, mostBet)(server_.dice());
        later(when, [this, seat, amount] {
            // The phase or the seat may be gone when this runs, and bet would throw on a seat that
            // seats_ no longer holds.
            if (phase_ == Phase::Betting && seats_.contains(seat))
                bet(seat, amount);
        });
    }
    // Clients are told 12 seconds but the phase lasts 12.5, so a bet sent at the last moment still
    // finds Betting.
    next(betSeconds + graceSeconds, [this] { startOpening(); });
}

// A refusal goes back to the sender alone with "can_bet" 0, while an accepted bet is told to the
// whole room. A later bet replaces the earlier one. No money moves here: that waits for finish or
// forfeit.
void BaCayTable::onBet(const Request& request) {
    const int seat = seatOf(request.session);
    const std::int64_t amount = request.params.number("bet_money");
    const bool fits = amount >= betMin() && amount <= betMax() && amount <= balance(seat);
    if (phase_ != Phase::Betting || !seats_.contains(seat) || seat == host() ||
        request.params.integer("seat", noSeat) != seat || !fits) {
        request.session.send("bet_master", {{"can_bet", 0}, {"seat", seat}, {"bet_money", amount}}, &room());
        return;
    }
    bet(seat, amount);
}

void BaCayTable::bet(int seat, std::int64_t amount) {
    seats_.at(seat).bet = amount;
    room().broadcast("bet_master", {{"can_bet", 1}, {"seat", seat}, {"bet_money", amount}});
}

void BaCayTable::shuffle() {
    std::vector<int> deck(deckSize);
    std::iota(deck.begin(), deck.end(), 0);
    std::ranges::shuffle(deck, server_.dice());
    // Taking the hands out leaves fixed_ empty, so they serve one deal only.
    auto fixed = std::exchange(fixed_, {});
    // The fixed cards leave the deck before anybody is dealt from it; otherwise a card could be in
    // two hands.
    for (const auto& [_, hand] : fixed)
        std::erase_if(deck, [&](int card) { return std::ranges::count(hand, card) > 0; });
    for (auto& [seat, entry] : seats_) {
        if (fixed.contains(seat)) {
            entry.hand = fixed.at(seat);
            continue;
        }
        for (int& card : entry.hand) {
            card = deck.back();
            deck.pop_back();
        }
    }
}

void BaCayTable::startOpening() {
    phase_ = Phase::Opening;
    shuffle();
    // Onlookers get the message too, with an empty list of cards; a player gets only their own
    // hand.
    for (Session* session : room().members()) {
        const auto own = seats_.find(seatOf(*session));
        session->send("deal_card",
                      {{"time_show_card", milliseconds(openSeconds)},
                       {"cards", own != seats_.end() ? cardsOf(own->second.hand) : std::vector<int>{}}},
                      &room());
    }
    for (const auto& [seat, _] : seats_) {
        if (!isBot(seat))
            continue;
        const float when = std::uniform_real_distribution(botEarliest, openSeconds - 1)(server_.dice());
        later(when, [this, seat] {
            if (phase_ == Phase::Opening && seats_.contains(seat))
                show(seat);
        });
    }
    next(openSeconds + graceSeconds, [this] { finish(); });
}

// Skips the betting phase: bets are drawn at 1 to 10 fees, hands are dealt without "deal_card",
// and finish settles them as it would any others.
void BaCayTable::startUnderWay() {
    seats_.clear();
    for (const auto& [seat, _] : players()) {
        const int fees = std::uniform_int_distribution(leastBet, mostBet)(server_.dice());
        seats_[seat].bet = seat == host() ? 0 : std::int64_t{setup().fee} * fees;
    }
    phase_ = Phase::Opening;
    shuffle();
    next(underWaySeconds, [this] { finish(); });
}

std::optional<kit::Object> BaCayTable::describeMatch() const {
    if (phase_ == Phase::Idle)
        return std::nullopt;
    kit::Array bets;
    for (const auto& [seat, entry] : seats_) {
        if (seat != host())
            bets.emplace_back(kit::Object{{"seat", seat}, {"money_bet", entry.bet}});
    }
    return kit::Object{{"bet_money_info", std::move(bets)}, {"is_deal_card", phase_ == Phase::Opening}};
}

void BaCayTable::onShowCards(const Request& request) {
    const int seat = seatOf(request.session);
    if (phase_ == Phase::Opening && seats_.contains(seat))
        show(seat);
}

void BaCayTable::show(int seat) {
    Seat& entry = seats_.at(seat);
    // Sets the flag and reads its old value in one step, so a repeated request does not broadcast
    // the hand again.
    if (std::exchange(entry.shown, true))
        return;
    room().broadcast(
        "show_cards",
        {{"seat", seat}, {"total_points", bacay_rules::points(entry.hand)}, {"cards", cardsOf(entry.hand)}});
}

void BaCayTable::finish() {
    if (phase_ != Phase::Opening)
        return;
    // Leaving Opening before any money moves makes a second call stop at the check above, so a
    // match is settled once.
    phase_ = Phase::Idle;
    server_.timers().cancel(this, "bacay_bots");
    const int bank = host();
    std::map<int, std::int64_t> changes;
    int taker = noSeat;
    if (seats_.contains(bank)) {
        const int bankStrength = strength(seats_.at(bank).hand);
        // The bank gets the leavers' bets first, and they count in its "money_change". The
        // exchange zeroes the sum so that it is not paid again.
        changes[bank] += settleWithHouse(bank, std::exchange(forfeited_, 0));
        for (const auto& [seat, entry] : seats_) {
            if (seat == bank)
                continue;
            const int own = strength(entry.hand);
            // What transfer returns is booked, not the bet itself. If the bank has 7, a seat has 9
            // with a bet of 500 and transfer returns 500, the seat gains 500 and the bank loses
            // 500.
            const std::int64_t moved = own > bankStrength   ? transfer(bank, seat, entry.bet)
                                       : own < bankStrength ? -transfer(seat, bank, entry.bet)
                                                            : 0;
            changes[seat] += moved;
            changes[bank] -= moved;
            // seats_ runs in seat order, so among several such winners the lowest seat takes the
            // bank.
            if (own > bankStrength && bacay_rules::checkSap(entry.hand) && taker == noSeat)
                taker = seat;
        }
    }
    kit::Array records;
    for (const auto& [seat, entry] : seats_) {
        records.emplace_back(kit::Object{{"seat", seat},
                                         {"money_change", changes[seat]},
                                         {"total_money", balance(seat)},
                                         {"total_point", bacay_rules::points(entry.hand)},
                                         {"cards", cardsOf(entry.hand)}});
        if (changes[seat] > 0)
            countWin(seat);
    }
    room().broadcast("finish_match", {{"game_result", std::move(records)}});
    if (taker != noSeat)
        setBanker(taker, {}, "update_master");
    endMatch(resultSeconds);
}

// Has to run before goOnWithout, which erases the entry that holds the bet. The house's result is
// subtracted: -500 raises forfeited_ by 500.
void BaCayTable::forfeit(int seat) {
    if (phase_ == Phase::Idle || seat == host() || !seats_.contains(seat))
        return;
    // A leaver's bet is lost to the bank, which is paid it with the results.
    forfeited_ -= settleWithHouse(seat, -seats_.at(seat).bet);
}

void BaCayTable::goOnWithout(int seat) {
    if (phase_ == Phase::Idle)
        return;
    // Worked out before the erase below, while seats_ still shows whether the bank was in the
    // match.
    const bool bankLeft = !seats_.contains(host()) || seat == host() || host() == noSeat;
    seats_.erase(seat);
    // Without the bank, or with nobody to bet against it, the match is called off.
    if (bankLeft || seats_.size() < 2)
        callOff();
}

// No bets are settled here. With the phase at Idle, a finish that still comes returns at once.
void BaCayTable::callOff() {
    phase_ = Phase::Idle;
    server_.timers().cancel(this, "bacay_bots");
    seats_.clear();
    room().broadcast("reset_match");
    endMatch(1);
}

} // namespace practice::bacay
