// The show of melds, deposits, and how a match ends.
#include "practice_server/phom_maubinh_bacay/phom_table.h"

#include <algorithm>

namespace practice::phom {
namespace {

/// What each place pays the winner, in table fees; one without melds pays the most.
constexpr int feesByPlace[] = {0, 1, 2, 3};
constexpr int feesWithoutMelds = 4;
/// What each loser pays the one who wins by ù.
constexpr int feesForU = 5;
constexpr float showPauseSeconds = 1.2f;
/// The last melds stay in sight this long.
constexpr float lingerSeconds = 1.5f;
constexpr int uRound = 4;

kit::Array meldsOf(const Melds& melds) {
    kit::Array array;
    for (const Cards& meld : melds)
        array.emplace_back(meld);
    return array;
}

// The client gets this single list with request_show_phom, whereas show_phom and finish_by_u carry
// one array per meld from meldsOf.
Cards flat(const Melds& melds) {
    Cards cards;
    for (const Cards& meld : melds)
        cards.insert(cards.end(), meld.begin(), meld.end());
    return cards;
}

} // namespace

// One step of a chain: the seat asked shows through showFor or, without melds, goes straight to
// finishShowing, which comes back here after a pause until showsOver leads to finish.
void PhomTable::askNextToShow() {
    if (match_->showsOver())
        return next(lingerSeconds, [this] { finish(); });
    // onShow accepts a show from this seat alone, and goOnWithout asks the next one if it leaves.
    showing_ = match_->nextToShow();
    const Melds melds = match_->proposedMelds(showing_);
    room().broadcast("request_show_phom", {{"seat", showing_},
                                           {"is_have_phom", !melds.empty()},
                                           {"list_phom", flat(melds)},
                                           {"is_more_fight_turn", 0}});
    const int seat = showing_;
    if (melds.empty())
        return next(showPauseSeconds, [this, seat] { finishShowing(seat); });
    if (isBot(seat))
        return next(thinkingTime(), [this, seat, melds] { showFor(seat, melds); });
    // If the player lets the time pass, their best melds are shown for them; true tells countTurn
    // so, where onShow passes false.
    next(static_cast<float>(showMilliseconds) / 1000, [this, seat] {
        countTurn(seat, true);
        showFor(seat, match_->proposedMelds(seat));
    });
}

void PhomTable::onShow(const Request& request) {
    const int seat = seatOf(request.session);
    // One show each, of one meld at least.
    if (phase_ != Phase::Shows || seat != showing_ || match_->player(seat).hasShown ||
        request.params.integers("phom").empty())
        return request.reply({{"can_show_phom", 0}, {"seat", seat}});
    const Cards& cards = request.params.integers("phom");
    const Cards eaten = match_->player(seat).eaten;
    const auto melds = splitIntoMelds(cards, eaten);
    // splitIntoMelds sees just the cards sent, so whether the seat holds them is asked here.
    const bool own =
        std::ranges::all_of(cards, [&](int card) { return contains(match_->player(seat).hand, card); });
    if (!melds || !own || !std::ranges::all_of(eaten, [&](int card) { return contains(cards, card); }))
        return request.reply({{"can_show_phom", 0}, {"seat", seat}});
    countTurn(seat, false);
    showFor(seat, *melds);
}

// Marking comes first: deposit refuses a seat without shown melds and reads what markShown left in
// the hand. The pause lets the melds be seen before any deposits follow.
void PhomTable::showFor(int seat, const Melds& melds) {
    const Cards eaten = match_->player(seat).eaten;
    match_->markShown(seat, melds);
    room().broadcast("show_phom", {{"can_show_phom", 1},
                                   {"seat", seat},
                                   {"number_phom_shown", 0},
                                   {"phom", meldsOf(melds)},
                                   {"list_eat_cards", eaten}});
    next(showPauseSeconds, [this, seat] {
        kit::Array deposits;
        // deposit moves the cards as it lists them. The first seat to show finds no melds of
        // others to lay on yet.
        for (const Match::Deposit& deposit : match_->deposit(seat)) {
            deposits.emplace_back(
                kit::Object{{"cards", deposit.cards}, {"phom_id", deposit.meld}, {"target", deposit.target}});
        }
        if (!deposits.empty())
            room().broadcast("show_deposit", {{"seat", seat}, {"list_deposit", std::move(deposits)}});
        finishShowing(seat);
    });
}

void PhomTable::finishShowing(int seat) {
    // A seat without melds arrives here unmarked; without this, nextToShow would name it again and
    // again.
    if (!match_->player(seat).hasShown)
        match_->markShown(seat, {});
    room().broadcast("finish_show_phom", {{"seat", seat}});
    next(showPauseSeconds, [this] { askNextToShow(); });
}

void PhomTable::finish() {
    phase_ = Phase::Results;
    // The fewest points left win; one without melds is last; of equals, the earlier in the order of play.
    std::vector<int> order;
    int seat =
        match_->players().contains(match_->starter()) ? match_->starter() : match_->players().begin()->first;
    for (size_t count = 0; count < match_->players().size(); ++count, seat = match_->nextAfter(seat))
        order.push_back(seat);
    // Pairs compare left to right: a player with melds and 40 points stands before one without
    // melds and 10.
    const auto standing = [&](int each) {
        const Match::Player& player = match_->player(each);
        return std::pair(player.shown.empty() ? 1 : 0, pointsOf(player.hand));
    };
    std::ranges::stable_sort(order, {}, standing);

    const int winner = order.front();
    std::map<int, std::int64_t> changes;
    // With a fee of 100 the second is asked for 100, the third 200 and the fourth 300, but a loser
    // without melds 400. When the others have left, the loop has nothing to do and no money moves.
    for (size_t place = 1; place < order.size(); ++place) {
        const Match::Player& player = match_->player(order[place]);
        const int fees = player.shown.empty() ? feesWithoutMelds : feesByPlace[std::min<size_t>(place, 3)];
        // What is booked is what transfer reports, not the sum asked for.
        const std::int64_t paid = transfer(order[place], winner, std::int64_t{fees} * setup().fee);
        changes[order[place]] -= paid;
        changes[winner] += paid;
    }
    kit::Array results;
    for (size_t place = 0; place < order.size(); ++place) {
        const int each = order[place];
        const Match::Player& player = match_->player(each);
        kit::Object result = resultOf(each, changes[each]);
        result.put("finish_rank", static_cast<int>(place))
            .put("is_have_phom", player.shown.empty() ? 0 : 1)
            .put("card_remain", player.hand);
        results.emplace_back(std::move(result));
    }
    room().broadcast("finish_match", {{"game_result", std::move(results)}});
    // Kept by account and not by seat, so that shuffleAndDeal finds the winner as starter even in
    // another seat.
    lastWinner_ = players().at(winner).account;
    countWin(winner);
    endMatch();
}

void PhomTable::finishByU(int seat, bool byEating) {
    phase_ = Phase::Results;
    // Match::eat leaves lastPlayer as it was, so this is still the one whose card was eaten.
    const int payer = byEating ? match_->lastPlayer() : noSeat;
    std::map<int, std::int64_t> changes;
    for (const auto& [other, _] : match_->players()) {
        if (other == seat)
            continue;
        // With four players and a fee of 100, three shares of 500 fall due: each other player is
        // asked for one, or the one eaten from for all 1500.
        const int from = payer != noSeat && takesPart(payer) ? payer : other;
        const std::int64_t paid = transfer(from, seat, std::int64_t{feesForU} * setup().fee);
        changes[from] -= paid;
        changes[seat] += paid;
    }
    kit::Array results;
    results.emplace_back(resultOf(seat, changes[seat]));
    for (const auto& [other, _] : match_->players()) {
        if (other != seat)
            results.emplace_back(resultOf(other, changes[other]));
    }
    const Match::Player& winner = match_->player(seat);
    const Melds melds = bestMelds(winner.hand, winner.eaten).value_or(Melds{});
    // isU allows one card outside the melds: of ten cards, ten in melds make it round, nine do
    // not.
    const bool round = flat(melds).size() == winner.hand.size();
    room().broadcast("finish_by_u", {{"player_u", seat},
                                     {"type", round ? uRound : 0},
                                     {"is_pay_for_all", payer != noSeat},
                                     {"last_player_fight", payer},
                                     {"game_result", std::move(results)},
                                     {"list_phom", meldsOf(melds)}});
    lastWinner_ = players().at(seat).account;
    countWin(seat);
    endMatch();
}

kit::Object PhomTable::resultOf(int seat, std::int64_t change) const {
    // Money for eaten cards changed hands during the turns, so it is reported apart from the
    // change at the end.
    const auto eaten = eatMoney_.find(seat);
    return {{"seat", seat},
            {"money_change", change},
            {"eat_money", eaten == eatMoney_.end() ? std::int64_t{0} : eaten->second},
            {"total_money", balance(seat)}};
}

} // namespace practice::phom
