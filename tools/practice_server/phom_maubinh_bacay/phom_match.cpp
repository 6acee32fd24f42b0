/*
 * Holds the state of one deal and decides which moves are legal. In a turn, draw or eat sets
 * hasDrawn, which opens the way for play; play clears it and passes the turn on until everybody
 * has made playsEach plays. The shows follow in the order of nextToShow: markShown takes the melds
 * out of the hand, and deposit then lays leftover cards on the melds of others. A refused move
 * reports false, -1 or an empty list and leaves the state as it was.
 */
#include "practice_server/phom_maubinh_bacay/phom_match.h"

#include "games/phom_maubinh_bacay/rules/phom_arrangement.h"

#include <algorithm>

namespace practice::phom {

Match::Match(std::map<int, Cards> hands, Cards deck, int starter)
    : deck_(std::move(deck)), starter_(starter), turn_(starter) {
    for (auto& [seat, hand] : hands)
        players_[seat].hand = std::move(hand);
}

// Seats may have gaps, so the map's order gives the neighbour: with seats 0, 2 and 3, after 0
// comes 2, and after 3 it wraps to 0. There must be a player left.
int Match::nextAfter(int seat) const {
    const auto after = players_.upper_bound(seat);
    return after == players_.end() ? players_.begin()->first : after->first;
}

int Match::eatable() const {
    if (lastPlayer_ == noSeat || !players_.contains(lastPlayer_) || player(lastPlayer_).played.empty())
        return -1;
    return player(lastPlayer_).played.back();
}

std::optional<Cards> Match::eatingHint() const {
    const int card = eatable();
    if (card < 0 || mayPlay() || playsOver())
        return std::nullopt;
    const Player& own = player(turn_);
    return phom::eatingHint(own.hand, own.eaten, card);
}

Cards Match::playable() const {
    const Player& own = player(turn_);
    return phom::playable(own.hand, own.eaten);
}

// The starter's opening turn is not refused here, so callers ask mayPlay first.
int Match::draw() {
    const int card = nextCard();
    Player& own = players_.at(turn_);
    if (card < 0 || own.hasDrawn)
        return -1;
    deck_.pop_back();
    own.hand.push_back(card);
    own.hasDrawn = true;
    return card;
}

bool Match::eat() {
    if (!eatingHint())
        return false;
    // Read before the pop below, since eatable looks at the back of that same pile.
    const int card = eatable();
    Player& own = players_.at(turn_);
    players_.at(lastPlayer_).played.pop_back();
    own.hand.push_back(card);
    own.eaten.push_back(card);
    // Eating stands in for drawing: a draw is now refused, and mayPlay lets the player shed a
    // card.
    own.hasDrawn = true;
    return true;
}

bool Match::play(int card) {
    Player& own = players_.at(turn_);
    if (!mayPlay() || !contains(playable(), card))
        return false;
    std::erase(own.hand, card);
    own.played.push_back(card);
    ++own.plays;
    own.hasDrawn = false;
    lastPlayer_ = turn_;
    // After the very last play the turn stays put; nextToShow decides who follows.
    if (!playsOver())
        turn_ = nextAfter(turn_);
    return true;
}

bool Match::playsOver() const {
    return std::ranges::all_of(players_, [](const auto& entry) { return entry.second.plays >= playsEach; });
}

bool Match::showsOver() const {
    return std::ranges::all_of(players_, [](const auto& entry) { return entry.second.hasShown; });
}

int Match::nextToShow() const {
    int seat = starter_;
    if (!players_.contains(seat))
        seat = players_.begin()->first;
    for (size_t count = 0; count < players_.size(); ++count, seat = nextAfter(seat)) {
        if (!player(seat).hasShown)
            return seat;
    }
    return noSeat;
}

bool Match::show(int seat, const Cards& cards) {
    const Player& own = player(seat);
    if (own.hasShown || !std::ranges::all_of(cards, [&](int card) { return contains(own.hand, card); }))
        return false;
    const auto melds = splitIntoMelds(cards, own.eaten);
    // Every eaten card must be shown.
    if (!melds || !std::ranges::all_of(own.eaten, [&](int card) { return contains(cards, card); }))
        return false;
    markShown(seat, *melds);
    return true;
}

Melds Match::proposedMelds(int seat) const {
    const Player& own = player(seat);
    // If the eaten cards cannot all be placed, the second search ignores them; it finds at least
    // the empty set of melds.
    return bestMelds(own.hand, own.eaten).value_or(bestMelds(own.hand, {}).value_or(Melds{}));
}

void Match::markShown(int seat, Melds melds) {
    Player& own = players_.at(seat);
    for (const Cards& meld : melds)
        own.hand = without(own.hand, meld);
    own.shown = std::move(melds);
    own.hasShown = true;
}

std::vector<Match::Deposit> Match::deposit(int seat) {
    std::vector<Deposit> deposits;
    Player& own = players_.at(seat);
    // Only on melds of those who have shown, and not by one who has none.
    if (own.shown.empty())
        return deposits;
    for (auto& [target, other] : players_) {
        if (target == seat || !other.hasShown)
            continue;
        for (size_t index = 0; index < other.shown.size(); ++index) {
            Cards laid;
            // Each card laid changes both the hand and the meld, so the scan starts afresh: this
            // leaves the loop over the changed hand and gives cards passed over another chance.
            for (bool more = true; more;) {
                more = false;
                for (int card : own.hand) {
                    if (tala_namespace::can_join_phom(other.shown[index], card)) {
                        other.shown[index].push_back(card);
                        std::erase(own.hand, card);
                        laid.push_back(card);
                        more = true;
                        break;
                    }
                }
            }
            if (!laid.empty())
                deposits.push_back({laid, target, static_cast<int>(index)});
        }
    }
    return deposits;
}

void Match::withdraw(int seat) {
    if (!players_.contains(seat) || players_.size() <= 1)
        return;
    const bool hadTurn = turn_ == seat;
    const int next = nextAfter(seat);
    players_.erase(seat);
    // The card of one who left may no longer be eaten.
    if (lastPlayer_ == seat)
        lastPlayer_ = noSeat;
    if (starter_ == seat)
        starter_ = next;
    if (hadTurn)
        turn_ = next;
}

// The count in plays is not touched, so a pile may differ in size from the number of turns taken.
void Match::movePlayed(int card, int from, int to) {
    std::erase(players_.at(from).played, card);
    players_.at(to).played.push_back(card);
}

} // namespace practice::phom
