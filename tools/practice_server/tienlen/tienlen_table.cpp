// The deal, and Sâm's declarations.
#include "practice_server/tienlen/tienlen_table.h"

#include "practice_server/tables/hall.h"
#include "practice_server/tienlen/bot.h"
#include "practice_server/times.h"

#include <algorithm>
#include <numeric>
#include <utility>

namespace practice::tienlen {
namespace {

/// Time for the cards to fly and be looked at.
constexpr float dealSeconds = 2;

} // namespace

void addGames(Hall& hall) {
    hall.addGame<TienLenTable>({.gameId = 10}, Variant::MienNam);
    hall.addGame<TienLenTable>({.gameId = 2}, Variant::DemLa);
    hall.addGame<TienLenTable>({.gameId = 1}, Variant::HongKong);
    hall.addGame<TienLenTable>({.gameId = 7}, Variant::Sam);
}

TienLenTable::TienLenTable(Server& server, Bots& bots, TableSetup setup, Variant variant)
    : Table(server, bots, std::move(setup)), variant_(variant) {
    room().on("game.fight", [this](const Request& request) { onFight(request); });
    room().on("game.skip", [this](const Request& request) { onSkip(request); });
    // Bound in every variant; `answerSam` drops a message that comes when nobody is asked to
    // declare.
    room().on("game.sam", [this](const Request& request) { onSam(request); });
}

// Holds for one deal only, as `shuffleAndDeal` empties both fields when it reads them. The hands
// may be short or leave seats out; the deck fills them up.
void TienLenTable::fixNextDeal(std::map<int, Cards> hands, int leader) {
    fixedHands_ = std::move(hands);
    fixedLeader_ = leader;
}

bool TienLenTable::takesPart(int seat) const {
    return match_ && match_->players().contains(seat);
}

void TienLenTable::clearMatch() {
    match_.reset();
    phase_ = Phase::Idle;
    paidMeanwhile_.clear();
}

void TienLenTable::shuffleAndDeal() {
    Cards deck(deckSize);
    std::iota(deck.begin(), deck.end(), 0);
    std::ranges::shuffle(deck, server_.dice());
    auto fixed = std::exchange(fixedHands_, {});
    // Fixed cards leave the deck before anything is drawn, or a card could be dealt twice.
    for (const auto& entry : fixed)
        std::erase_if(deck, [&](int card) { return std::ranges::count(entry.second, card) > 0; });

    int leader = std::exchange(fixedLeader_, noSeat);
    std::map<int, Cards> hands;
    for (const auto& [seat, player] : players()) {
        // `fixed[seat]` is empty for a seat without a fixed hand, which then gets all its cards
        // from the deck. Four hands of 13 use up all 52.
        Cards& hand = hands[seat] = std::move(fixed[seat]);
        for (; std::ssize(hand) < handSize(variant_); deck.pop_back())
            hand.push_back(deck.back());
        // A fixed leader goes before the last winner. When there is neither, `noSeat` makes
        // `Match` look for the lowest card.
        if (leader == noSeat && player.account == lastWinner_)
            leader = seat;
    }
    match_.emplace(variant_, hands, leader);
}

void TienLenTable::deal() {
    shuffleAndDeal();
    announceDeal();
    if (settledByTheDeal())
        return;
    if (variant_ != Variant::Sam) {
        phase_ = Phase::Turns;
        return awaitMove();
    }
    phase_ = Phase::Declaring;
    undecided_.clear();
    for (const auto& [seat, _] : match_->players())
        undecided_.insert(seat);
    next(dealSeconds, [this] { askBotsAboutSam(); });
}

void TienLenTable::announceDeal() const {
    // Each member is sent a message of their own, since it carries their hand; those without a
    // part in the match get no cards.
    for (Session* session : room().members()) {
        const int seat = seatOf(*session);
        kit::Object deal{{"cards", takesPart(seat) ? match_->hand(seat) : Cards{}}};
        // Sâm names no turn yet, because a declaration can still move the lead.
        if (variant_ == Variant::Sam)
            deal.put("time_wait_sam", milliseconds(declarationSeconds));
        else
            deal.put("fight_turn", match_->turn()).put("time_wait", milliseconds(turnSeconds));
        session->send("deal_card", std::move(deal), &room());
    }
}

bool TienLenTable::settledByTheDeal() {
    // Seats are looked at in ascending order and the first hit decides, so a special hand at seat
    // 1 goes before one at seat 2.
    for (const auto& [seat, player] : match_->players()) {
        if (const auto special = specialHand(variant_, player.hand)) {
            endAfter(dealSeconds, [this, winner = seat, special] { finishSpecial(winner, *special); });
            return true;
        }
        if (needsReshuffle(variant_, player.hand)) {
            endAfter(dealSeconds, [this, notice = kit::Object{{"seat", seat}, {"cards", player.hand}}] {
                room().broadcast("reshuffle", notice);
            });
            return true;
        }
    }
    return false;
}

// Plays bot moves until at least five are made and cards lie on the table, and deals again if that
// finishes the match. At least two players are needed: with fewer, `over()` holds from the start
// and the loop would not end.
void TienLenTable::startUnderWay() {
    constexpr int movesMade = 5;
    do {
        shuffleAndDeal();
        for (int moves = 0; !match_->over() && (moves < movesMade || !match_->table()); ++moves) {
            const auto play = chooseMove(*match_);
            play ? match_->play(*play) : match_->pass();
        }
    } while (match_->over());
    phase_ = Phase::Turns;
    awaitMove();
}

std::optional<kit::Object> TienLenTable::describeMatch() const {
    if (!match_ || phase_ == Phase::Results)
        return std::nullopt;
    kit::Array states;
    for (const auto& [seat, player] : match_->players()) {
        states.emplace_back(kit::Object{{"seat", seat},
                                        {"number_remains_cards", static_cast<int>(player.hand.size())},
                                        {"rank", placeOf(*match_, seat)}});
    }
    // `lastPlayer` outlives a cleared table, so when the table is empty the seat that must lead is
    // sent instead.
    const auto& table = match_->table();
    return kit::Object{{"card_on_table", table ? table->cards : Cards{}},
                       {"last_fight_turn", table ? match_->lastPlayer() : match_->turn()},
                       {"list_player_state", std::move(states)}};
}

void TienLenTable::onSam(const Request& request) {
    answerSam(seatOf(request.session), request.params.integer("notify") != 0);
}

void TienLenTable::askBotsAboutSam() {
    // The deal has already taken `dealSeconds`, so the whole wait matches the `time_wait_sam` that
    // was announced. The deadline is set before the bots answer, since an answer may end the
    // declarations at once.
    next(declarationSeconds - dealSeconds, [this] { endDeclarations(); });
    // Loops over a copy, because `answerSam` erases from `undecided_`.
    for (const int seat : std::set(undecided_)) {
        if (isBot(seat))
            answerSam(seat, worthDeclaring(match_->hand(seat)));
    }
}

void TienLenTable::answerSam(int seat, bool declares) {
    // `erase` lets each seat answer once and ignores seats that are not in the match.
    if (!declaring() || undecided_.erase(seat) == 0)
        return;
    room().broadcast("sam", {{"seat", seat}, {"notify", declares ? 1 : 0}});
    if (declares)
        match_->declareSam(seat);
    if (declares || undecided_.empty())
        endDeclarations();
}

// Also runs when the time is up; whoever is still undecided then counts as not declaring, and the
// leader from the deal keeps the turn.
void TienLenTable::endDeclarations() {
    phase_ = Phase::Turns;
    room().broadcast("finish_sam", {{"fight_turn", match_->turn()}, {"player_sam_id", match_->declarer()}});
    awaitMove();
}

} // namespace practice::tienlen
