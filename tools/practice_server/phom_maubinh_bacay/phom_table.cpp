// The deal, the turns and the bots' moves.
#include "practice_server/phom_maubinh_bacay/phom_table.h"

#include "practice_server/tables/hall.h"

#include <algorithm>
#include <numeric>
#include <utility>

namespace practice::phom {
namespace {

constexpr int handSize = 9;
/// Time for the cards to fly and be looked at.
constexpr float dealSeconds = 2;

constexpr float seconds(int milliseconds) {
    return static_cast<float>(milliseconds) / 1000;
}

} // namespace

void addPhom(Hall& hall) {
    hall.addGame<PhomTable>({.gameId = 0});
}

PhomTable::PhomTable(Server& server, Bots& bots, TableSetup setup) : Table(server, bots, std::move(setup)) {
    // A draw or an eat out of turn is dropped in silence; a refused fight or show gets a reply
    // that says so.
    room().on("game.draw", [this](const Request& request) { onDraw(request); });
    room().on("game.eat", [this](const Request& request) { onEat(request); });
    room().on("game.fight", [this](const Request& request) { onFight(request); });
    room().on("game.show_phom", [this](const Request& request) { onShow(request); });
}

void PhomTable::fixNextDeal(std::map<int, Cards> hands, int starter, Cards deckTop) {
    fixedHands_ = std::move(hands);
    fixedStarter_ = starter;
    fixedDeckTop_ = std::move(deckTop);
}

bool PhomTable::takesPart(int seat) const {
    return match_ && match_->players().contains(seat);
}

// The phase goes back to Idle with the match, since the request handlers look at it before they
// touch match_. lastWinner_ stays for the next deal.
void PhomTable::clearMatch() {
    match_.reset();
    phase_ = Phase::Idle;
    showing_ = noSeat;
    eatMoney_.clear();
}

kit::Object PhomTable::timing() const {
    return {{"draw_time", drawMilliseconds},
            {"fight_time", fightMilliseconds},
            {"show_phom_time", showMilliseconds}};
}

void PhomTable::shuffleAndDeal() {
    Cards deck(deckSize);
    std::iota(deck.begin(), deck.end(), 0);
    std::ranges::shuffle(deck, server_.dice());
    // Taken out by exchange, so a fixed deal serves once. Its cards leave the deck before the rest
    // is dealt, or they could reach somebody at random as well.
    auto fixed = std::exchange(fixedHands_, {});
    Cards top = std::exchange(fixedDeckTop_, {});
    for (const auto& [_, cards] : fixed)
        deck = without(deck, cards);
    // The reserved top stays out while the hands are filled, and goes on reversed at the end: for
    // {3, 8} the deck ends in 8, 3, and 3 is drawn first.
    deck = without(deck, top);

    int starter = std::exchange(fixedStarter_, noSeat);
    // A fixed starter counts if seated; otherwise the last winner's account opens, and failing
    // that the lowest seat.
    if (starter == noSeat || !players().contains(starter)) {
        starter = players().begin()->first;
        for (const auto& [seat, player] : players()) {
            if (player.account == lastWinner_)
                starter = seat;
        }
    }
    std::map<int, Cards> hands;
    for (const auto& [seat, _] : players()) {
        // A seat without fixed cards starts from an empty hand. A short hand is filled from the
        // deck and a long one cut to size.
        Cards& hand = hands[seat] = std::move(fixed[seat]);
        const size_t size = handSize + (seat == starter ? 1 : 0);
        for (; hand.size() < size; deck.pop_back())
            hand.push_back(deck.back());
        hand.resize(size);
    }
    // The deck is drawn from its back.
    deck.insert(deck.end(), top.rbegin(), top.rend());
    match_.emplace(std::move(hands), std::move(deck), starter);
    for (const auto& [seat, _] : players())
        eatMoney_[seat] = 0;
}

void PhomTable::deal() {
    shuffleAndDeal();
    announceDeal();
    phase_ = Phase::Turns;
    // deal_card already names the seat in turn, so the first turn goes to awaitMove without
    // announceTurn.
    next(dealSeconds, [this] { awaitMove(); });
}

void PhomTable::announceDeal() const {
    // One message per session, because each is sent just its own cards; someone who does not take
    // part gets an empty list.
    for (Session* session : room().members()) {
        const int seat = seatOf(*session);
        kit::Object deal = timing();
        deal.put("cards", takesPart(seat) ? match_->player(seat).hand : Cards{})
            .put("number_card_remain", static_cast<int>(match_->deck().size()))
            .put("fight_turn", match_->turn());
        session->send("deal_card", std::move(deal), &room());
    }
}

void PhomTable::startUnderWay() {
    constexpr int movesMade = 5;
    shuffleAndDeal();
    phase_ = Phase::Turns;
    // The moves are made without messages, clocks or eating, so no money has changed hands. With
    // four players the starter has played twice and the others once.
    for (int moves = 0; moves < movesMade && !match_->playsOver(); ++moves) {
        if (!match_->mayPlay())
            match_->draw();
        match_->play(chosenPlay());
    }
    awaitMove();
}

std::optional<kit::Object> PhomTable::describeMatch() const {
    if (!match_ || phase_ == Phase::Results)
        return std::nullopt;
    kit::Array states;
    // No hands are sent, just what lies open on the table and the size of the deck.
    for (const auto& [seat, player] : match_->players()) {
        kit::Array melds;
        for (const Cards& meld : player.shown)
            melds.emplace_back(meld);
        states.emplace_back(kit::Object{{"seat", seat},
                                        {"eat_cards", player.eaten},
                                        {"list_fight_cards", player.played},
                                        {"list_phom", std::move(melds)}});
    }
    kit::Object info = timing();
    info.put("number_card_remain", static_cast<int>(match_->deck().size()))
        .put("list_player_state", std::move(states));
    return info;
}

void PhomTable::goOnWithout(int seat) {
    if (phase_ == Phase::Results || !match_)
        return;
    // Both are asked before withdraw, which passes the turn on.
    const bool hadTurn = match_->turn() == seat;
    const bool wasShowing = showing_ == seat;
    match_->withdraw(seat);
    // finish copes with a single player: the one left wins and nobody pays.
    if (match_->players().size() < 2) {
        phase_ = Phase::Shows;
        return finish();
    }
    if (phase_ == Phase::Turns && hadTurn)
        announceTurn();
    else if (phase_ == Phase::Shows && wasShowing)
        askNextToShow();
}

void PhomTable::announceTurn() {
    const int seat = match_->turn();
    const auto hint = match_->eatingHint();
    for (Session* session : room().members()) {
        kit::Object turn{{"fight_turn", seat},
                         {"can_eat", 0},
                         {"is_have_more_turn", 1},
                         {"last_player_fight", match_->lastPlayer()}};
        // The hint, the deck's next card and the playable cards go to the player in turn alone.
        // nextCard looks without taking, so a draw in this turn gives the same card.
        if (seatOf(*session) == seat) {
            turn.put("can_eat", hint ? 1 : 0)
                .put("card_hint", hint.value_or(Cards{}))
                .put("card_draw", match_->nextCard())
                .put("list_card_can_fight", match_->playable());
        }
        session->send("fight_turn", std::move(turn), &room());
    }
    awaitMove();
}

void PhomTable::awaitMove() {
    const int seat = match_->turn();
    if (isBot(seat)) {
        // A bot moves in two steps, each after a pause. The phase and turn are checked in between,
        // as the eat or draw may have ended the match by ù.
        return next(thinkingTime(), [this, seat] {
            if (!match_->mayPlay())
                wantsToEat() ? eatFor(seat) : drawFor(seat);
            if (phase_ == Phase::Turns && match_->turn() == seat)
                next(thinkingTime(), [this, seat] { playFor(seat, chosenPlay()); });
        });
    }
    // One deadline spans the draw and the play; drawing or eating in time does not renew it. When
    // it passes, the table draws if need be, without eating, and plays chosenPlay.
    next(seconds(drawMilliseconds + fightMilliseconds), [this, seat] {
        countTurn(seat, true);
        if (!match_->mayPlay())
            drawFor(seat);
        if (phase_ == Phase::Turns && match_->turn() == seat)
            playFor(seat, chosenPlay());
    });
}

bool PhomTable::wantsToEat() const {
    return match_->eatingHint().has_value();
}

int PhomTable::chosenPlay() const {
    const Match::Player& own = match_->player(match_->turn());
    const Cards cards = match_->playable();
    // Keeps the melds, and sheds the card that weighs most among the rest.
    const auto melds = bestMelds(own.hand, own.eaten).value_or(Melds{});
    Cards loose = cards;
    for (const Cards& meld : melds)
        loose = without(loose, meld);
    // If every playable card sits in a meld, one of them has to go. -1 says that nothing can be
    // played, and Match::play refuses it.
    const Cards& from = loose.empty() ? cards : loose;
    return from.empty() ? -1 : *std::ranges::max_element(from, {}, [](int card) { return pointsOf(card); });
}

void PhomTable::onDraw(const Request& request) {
    const int seat = seatOf(request.session);
    // mayPlay also holds on the starter's opening turn, so the extra card dealt is not joined by
    // another.
    if (phase_ != Phase::Turns || seat != match_->turn() || match_->mayPlay())
        return;
    countTurn(seat, false);
    drawFor(seat);
}

void PhomTable::drawFor(int seat) {
    const int card = match_->draw();
    if (card < 0)
        return;
    const int left = static_cast<int>(match_->deck().size());
    for (Session* session : room().members()) {
        // Everybody learns how many cards are left; which card it was goes to the one who drew.
        kit::Object draw{{"seat", seat}, {"number_card_remain", left}};
        if (seatOf(*session) == seat)
            draw.put("card", card);
        session->send("draw", std::move(draw), &room());
    }
    endedByU(seat, false);
}

void PhomTable::onEat(const Request& request) {
    const int seat = seatOf(request.session);
    if (phase_ != Phase::Turns || seat != match_->turn() || !wantsToEat())
        return;
    countTurn(seat, false);
    eatFor(seat);
}

void PhomTable::eatFor(int seat) {
    // Both are read before eat takes the card off the pile.
    const int victim = match_->lastPlayer();
    const int card = match_->eatable();
    if (!match_->eat())
        return;
    room().broadcast("player_eat", {{"card", card}, {"fight_turn", seat}});
    const std::int64_t paid = transfer(victim, seat, setup().fee);
    eatMoney_[victim] -= paid;
    eatMoney_[seat] += paid;
    announceMoney(victim, -paid);
    announceMoney(seat, paid);
    // The one who ate has played one more than the one eaten from: the last of those plays moves over, so
    // that the plays stay even.
    const Cards& played = match_->player(seat).played;
    // With two plays in the eater's pile and none left in the other's, 2 > 1 moves one over and
    // leaves one each.
    if (played.size() > match_->player(victim).played.size() + 1) {
        const int moved = played.back();
        match_->movePlayed(moved, seat, victim);
        room().broadcast("move_fight_card", {{"card", moved}, {"to", victim}});
    }
    if (endedByU(seat, true))
        return;
    if (isBot(seat) || match_->turn() != seat)
        return;
    // The player goes on to play; the deadline stays.
}

void PhomTable::onFight(const Request& request) {
    const int seat = seatOf(request.session);
    const Cards& cards = request.params.integers("cards");
    // The order matters: phase Turns means that match_ is there, and the size is known before
    // cards[0] is read.
    const bool accepted = phase_ == Phase::Turns && seat == match_->turn() && cards.size() == 1 &&
                          match_->mayPlay() && contains(match_->playable(), cards[0]);
    if (!accepted)
        return request.reply({{"can_fight", 0}, {"seat", seat}, {"cards", cards}});
    countTurn(seat, false);
    playFor(seat, cards[0]);
}

void PhomTable::playFor(int seat, int card) {
    // Bots and the clock come here without onFight, so the check inside play is what stops a card
    // that may not be played.
    if (!match_->play(card))
        return;
    room().broadcast("fight", {{"can_fight", 1}, {"seat", seat}, {"cards", Cards{card}}});
    if (!match_->playsOver())
        return announceTurn();
    phase_ = Phase::Shows;
    askNextToShow();
}

// Asked after a draw or an eat, when the hand holds its extra card. After true the match is over,
// and the caller must not go on with the turn.
bool PhomTable::endedByU(int seat, bool byEating) {
    const Match::Player& own = match_->player(seat);
    if (!isU(own.hand, own.eaten))
        return false;
    finishByU(seat, byEating);
    return true;
}

} // namespace practice::phom
