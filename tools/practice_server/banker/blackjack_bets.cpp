// Blackjack's bets and insurance, and how its bots bet and play.
#include "practice_server/banker/blackjack_table.h"

#include "games/banker/rules/blackjack.h"

#include <algorithm>
#include <random>

namespace practice::banker {
namespace {

/// Bots bet within this part of the betting time.
constexpr float botsFrom = 1.5f;
// Leaves the last three seconds of the betting time free of bots' bets.
constexpr float botsUntil = BlackjackTable::betSeconds - 3;
/// A bot hits below this, and stands from it on.
constexpr int botStandsFrom = 17;
/// Totals on which a bot doubles its two cards.
constexpr std::array botDoubles{10, 11};
/// The face of an eight, counted from the ace's 0.
constexpr int eight = 7;

} // namespace

// Bets

std::string BlackjackTable::refusalOfBet(int seat, std::int64_t amount) const {
    if (phase_ != Phase::Betting)
        return "Chưa đến lúc đặt cược.";
    if (seat == noSeat)
        return "Bạn cần ngồi vào bàn để đặt cược.";
    // The stake's entry itself marks a seat as having bet, which allows one bet a match.
    if (stakes_.contains(seat))
        return "Bạn đã đặt cược ván này.";
    if (amount < setup().fee || amount > betMax())
        return "Mức cược phải từ tối thiểu đến tối đa của bàn.";
    if (amount > balance(seat))
        return "Bạn không đủ tiền để đặt cược.";
    // An empty string means that the bet may be placed; players' and bots' bets both go by it.
    return "";
}

void BlackjackTable::onBet(const Request& request) {
    const int seat = seatOf(request.session);
    const std::int64_t amount = request.params.number("bet_money");
    if (const std::string refusal = refusalOfBet(seat, amount); !refusal.empty())
        return request.reply({{"can_bet", 0}, {"message", refusal}});
    placeBet(seat, amount);
}

void BlackjackTable::placeBet(int seat, std::int64_t amount) {
    // Checks nothing itself, so callers ask `refusalOfBet` first. The money is taken before the
    // broadcast, which therefore carries the balance after the bet.
    settleWithHouse(seat, -amount);
    stakes_[seat].bet = amount;
    countTurn(seat, false);
    room().broadcast("bet",
                     {{"can_bet", 1}, {"seat", seat}, {"bet_money", amount}, {"money", balance(seat)}});
}

void BlackjackTable::onInsurance(const Request& request) {
    const int seat = seatOf(request.session);
    const auto found = stakes_.find(seat);
    // The stake must be known to exist before its fields are read, so that test stands ahead of
    // them. An offer of 0 means there is nothing to buy, and insurance above 0 means it is already
    // bought.
    if (phase_ != Phase::Insurance || found == stakes_.end() || found->second.insuranceOffer <= 0 ||
        found->second.insurance > 0 || balance(seat) < found->second.insuranceOffer)
        return request.reply({{"can_bet", 0}, {"message", "Bạn không thể mua bảo hiểm lúc này."}});
    countTurn(seat, false);
    insure(seat);
}

void BlackjackTable::insure(int seat) {
    // `at` throws for a seat without a stake, so a caller must have made sure of one.
    Stake& stake = stakes_.at(seat);
    stake.insurance = stake.insuranceOffer;
    settleWithHouse(seat, -stake.insurance);
    room().broadcast(
        "bet_insurance",
        {{"can_bet", 1}, {"seat", seat}, {"bet_insurance", stake.insurance}, {"money", balance(seat)}});
}

// The bots

void BlackjackTable::botsBet() {
    for (const auto& [seat, _] : players()) {
        if (!isBot(seat))
            continue;
        // Each bot gets one moment of its own, so their bets are spread over the time and don't
        // arrive together.
        const float at = std::uniform_real_distribution(botsFrom, botsUntil)(server_.dice());
        server_.timers().after(this, "bots", at, [this, seat] {
            // The 1 stands twice, so two bets in five are the bare fee. With a fee of 100, the
            // bets are 100, 200, 500 or 1000.
            static constexpr int units[]{1, 1, 2, 5, 10};
            const std::int64_t amount =
                std::int64_t{setup().fee} * units[std::uniform_int_distribution(0, 4)(server_.dice())];
            // Judged when the timer fires, since the bot may have left or run short by then. A bot
            // that is refused doesn't try again in this match.
            if (players().contains(seat) && refusalOfBet(seat, amount).empty())
                placeBet(seat, amount);
        });
    }
}

void BlackjackTable::botMoves(int seat, int hand) {
    // A move that comes when the turn is at another seat or hand is dropped.
    if (phase_ != Phase::Playing || seat != turn_ || hand != turnHand_ || !stakes_.contains(seat))
        return;
    const Cards& cards = stakes_.at(seat).hands.at(static_cast<size_t>(hand));
    const std::vector<int> options = optionsOf(seat, hand);
    const auto offered = [&](Option option) {
        return std::ranges::count(options, static_cast<int>(option)) > 0;
    };
    const int total = blackjack::getMaxScore(cards);
    // The remainder by 13 is the card's face, so card 20 is an eight: 20 % 13 = 7.
    const bool pairOfAcesOrEights =
        blackjack::isPair(cards) && (blackjack::isAce(cards[0]) || cards[0] % 13 == eight);
    // Splitting is weighed before doubling. A pair of fives is not split but doubles on its 10,
    // and a pair of eights that can't be split hits on 16.
    if (offered(split) && pairOfAcesOrEights)
        return play(seat, split);
    if (offered(doubleDown) && std::ranges::count(botDoubles, total) > 0)
        return play(seat, doubleDown);
    play(seat, total < botStandsFrom ? hit : stand);
}

} // namespace practice::banker
