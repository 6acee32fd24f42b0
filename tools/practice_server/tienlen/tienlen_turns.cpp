// Turns, and how a match ends.
#include "practice_server/tienlen/tienlen_table.h"

#include "practice_server/tienlen/bot.h"

#include <algorithm>

namespace practice::tienlen {
namespace {

/// The last play of a match stays in sight this long.
constexpr float lingerSeconds = 0.8f;
// The result list compares a whole hand with this one card, so a hand that holds it beside others
// does not count.
constexpr int threeOfSpades = 41;

} // namespace

// An accepted play gets no direct reply, since `move` broadcasts it to the room; a refusal goes to
// the asker alone, with the verdict as its reason.
void TienLenTable::onFight(const Request& request) {
    const int seat = seatOf(request.session);
    const Cards& cards = request.params.integers("cards");
    // The phase is tested first because `match_` is empty between matches and must not be
    // dereferenced then.
    const auto verdict = takingTurns() ? match_->judge(seat, cards) : Match::Verdict::NotYourTurn;
    if (verdict == Match::Verdict::Accepted) {
        countTurn(seat, false);
        return move(classify(variant_, cards));
    }
    kit::Object refusal{{"can_fight", 0}, {"reason", static_cast<int>(verdict)}};
    if (verdict == Match::Verdict::MustPlayLowest)
        refusal.put("card_must_fight", *match_->requiredCard());
    request.reply(std::move(refusal));
}

void TienLenTable::onSkip(const Request& request) {
    const int seat = seatOf(request.session);
    if (!takingTurns() || !match_->mayPass(seat))
        return request.reply({{"id", seat}, {"can_skip", 0}});
    countTurn(seat, false);
    move(std::nullopt);
}

// Both callbacks ask the match for its state when they fire, not when they are scheduled. A player
// who lets the time run out gets the forced move, and the turn is counted with true instead of
// false.
void TienLenTable::awaitMove() {
    if (isBot(match_->turn()))
        return next(thinkingTime(), [this] { move(chooseMove(*match_)); });
    next(turnSeconds, [this] {
        countTurn(match_->turn(), true);
        move(forcedMove(*match_));
    });
}

// Takes a play, or nullopt for a pass, on behalf of the seat whose turn it is. Requests, bots and
// the timeout all end here, so legality has to be settled before the call.
void TienLenTable::move(const std::optional<Play>& play) {
    // Seat, table and last player are read before the match changes, because playing or passing
    // moves the turn on and may replace or empty the table.
    const int seat = match_->turn();
    const auto beaten = match_->table();
    const int beatenSeat = match_->lastPlayer();
    if (play) {
        match_->play(*play);
        announcePlay(seat, *play);
        // The fee for a chop moves at once instead of waiting for the settlement, and only if the
        // beaten seat still takes part.
        if (beaten && chops(variant_, *play, *beaten) && takesPart(beatenSeat))
            payMeanwhile(beatenSeat, seat, chopFees);
    } else {
        match_->pass();
        room().broadcast("skip", {{"id", seat}, {"can_skip", 1}});
    }
    // With true, an empty table after this move is announced as a new round.
    goOn(true);
}

// Runs after the play has reached the match, so `left` counts what remains: a pair out of three
// cards leaves 1 and sets the Sâm warning.
void TienLenTable::announcePlay(int seat, const Play& play) const {
    const size_t left = match_->hand(seat).size();
    kit::Object fight{{"can_fight", 1}, {"player_fight", seat}, {"cards", play.cards}};
    if (variant_ == Variant::Sam)
        fight.put("notify_one_card", left == 1);
    room().broadcast("fight", fight);

    if (variant_ != Variant::MienNam || left > 0)
        return;
    // The first finisher also brings out the places of the frozen players. Later finishers
    // announce only themselves, so nobody frozen is announced again.
    const bool first = match_->finishers().size() == 1;
    for (const auto& [other, player] : match_->players()) {
        if (other == seat || (first && player.frozen))
            room().broadcast("fight_all_card", {{"seat", other}, {"rank", placeOf(*match_, other)}});
    }
}

// Books what `transfer` reports as paid, not what was asked. With 3 fees of 100 and 250 paid,
// `from` is booked -250 and `to` +250, so the two entries still cancel out.
void TienLenTable::payMeanwhile(int from, int to, int fees) {
    const std::int64_t paid = transfer(from, to, std::int64_t{fees} * setup().fee);
    paidMeanwhile_[from] -= paid;
    paidMeanwhile_[to] += paid;
    announceMoney(from, -paid);
    announceMoney(to, paid);
}

// `roundWasOpen` tells whether cards lay on the table before the change. Whoever faces an empty
// table leads and may not skip, hence the 0 in "can_skip".
void TienLenTable::goOn(bool roundWasOpen) {
    if (match_->over())
        return endAfter(lingerSeconds, [this] { finish(); });
    const bool leads = !match_->table();
    if (leads && roundWasOpen)
        room().broadcast("new_round");
    room().broadcast("fight_turn", {{"fight_turn", match_->turn()}, {"can_skip", leads ? 0 : 1}});
    awaitMove();
}

// In the Decided phase the waiting ending runs now. `end` sets Results, so the next check returns
// before any further debts are charged.
void TienLenTable::forfeit(int seat) {
    // Leaving at the last moment changes nothing of what is won and lost.
    if (phase_ == Phase::Decided)
        end();
    if (phase_ == Phase::Results)
        return;
    for (const Debt& debt : forfeitDebts(*match_, seat))
        payMeanwhile(debt.from, debt.to, debt.fees);
}

// Turn and table are read before `withdraw`, which can change both. If the leaver was about to
// lead, the table was already empty and no second "new_round" goes out. A leaver without the turn
// interrupts nobody, unless the match is over by it or the last undecided player of a declaration
// is gone.
void TienLenTable::goOnWithout(int seat) {
    const bool hadTurn = match_->turn() == seat;
    const bool roundWasOpen = match_->table().has_value();
    match_->withdraw(seat);
    undecided_.erase(seat);
    if (phase_ == Phase::Results)
        return;
    if (match_->over() || (takingTurns() && hadTurn))
        goOn(roundWasOpen);
    else if (declaring() && undecided_.empty())
        endDeclarations();
}

// Leaving the Turns phase makes `onFight` and `onSkip` refuse whatever arrives during the pause.
// The ending is kept in a member so that `forfeit` can bring it forward.
void TienLenTable::endAfter(float seconds, std::function<void()> ending) {
    phase_ = Phase::Decided;
    ending_ = std::move(ending);
    next(seconds, [this] { end(); });
}

void TienLenTable::end() {
    phase_ = Phase::Results;
    // The ending still settles and describes `match_`, so it has to run before `endMatch`.
    ending_();
    endMatch();
}

// `pay` moves the money while the message is being built, so this must run once per match. A win
// is not counted when someone is fined for a two.
void TienLenTable::finish() {
    const Settlement settlement = settle(*match_);
    kit::Object result{{"game_result", pay(settlement)}, {"penalty_notify_one", match_->carelessSeat()}};
    if (variant_ == Variant::Sam)
        result.put("match_type", match_->declarer() != noSeat ? 1 : 0)
            .put("penalty_fight_two", settlement.finedForTwo);
    room().broadcast(match_->samWasBeaten() ? "finish_by_penalty_sam" : "finish_match", result);
    if (settlement.finedForTwo == noSeat)
        countWin(settlement.winner);
}

void TienLenTable::finishSpecial(int winner, const SpecialHand& special) {
    room().broadcast("finish_special", {{"finish_type", special.type},
                                        {"set_special", special.cards},
                                        {"game_result", pay(settleSpecial(*match_, winner))}});
    countWin(winner);
}

// Carries out the debts and returns one entry per player of the match, best result first.
kit::Array TienLenTable::pay(const Settlement& settlement) {
    lastWinner_ = players().at(settlement.winner).account;
    std::map<int, std::int64_t> changes;
    // Starting at zero keeps players without any debt in the list.
    for (const auto& [seat, _] : match_->players())
        changes[seat] = 0;
    for (const Debt& debt : settlement.debts) {
        const std::int64_t paid = transfer(debt.from, debt.to, std::int64_t{debt.fees} * setup().fee);
        changes[debt.from] -= paid;
        changes[debt.to] += paid;
    }

    std::vector<std::pair<int, std::int64_t>> ranked(changes.begin(), changes.end());
    // Changes of -200, +300, -100 and 0 for seats 0 to 3 give the order 1, 3, 2, 0; equal changes
    // stay in seat order. Describing starts only after all transfers, so each balance is final.
    std::ranges::stable_sort(ranked, std::greater{}, [](const auto& entry) { return entry.second; });
    kit::Array results;
    for (const auto& [seat, change] : ranked)
        results.emplace_back(describeResult(seat, change));
    return results;
}

kit::Object TienLenTable::describeResult(int seat, std::int64_t change) const {
    const Cards& hand = match_->hand(seat);
    // Only a player who lost money in the settlement has leftovers listed. Payments during the
    // match do not matter here, though they enter "money_change_in_table": -200 now and +300
    // earlier give +100.
    const Leftovers left = change < 0 ? leftovers(variant_, hand) : Leftovers{};
    const auto meanwhile = paidMeanwhile_.find(seat);
    return {{"seat", seat},
            {"money_change", change},
            {"money_change_in_table", change + (meanwhile == paidMeanwhile_.end() ? 0 : meanwhile->second)},
            {"total_money", balance(seat)},
            {"rank", placeOf(*match_, seat)},
            {"card_remains", hand},
            {"remain_three_cub", hand == Cards{threeOfSpades}},
            {"list_two_card", left.twos},
            {"list_three_pair", left.pairRun},
            {"list_four_of_kind", left.fours}};
}

} // namespace practice::tienlen
