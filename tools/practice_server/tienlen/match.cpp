/*
 * Plays one deal as a small state machine. `judge` tests a move without changing anything; `play`,
 * `pass` and `withdraw` change the state and leave it to `advance` to find the next seat or to
 * clear the table for a new lead. `play` checks nothing itself, so its argument must be a play
 * that `judge` would accept. Hands stay sorted, which lets `front()` and `back()` stand for the
 * lowest and the highest card.
 */
#include "practice_server/tienlen/match.h"

#include <algorithm>

namespace practice::tienlen {
namespace {

bool holds(const Cards& cards, int card) {
    return std::ranges::find(cards, card) != cards.end();
}

} // namespace

Match::Match(Variant variant, const std::map<int, Cards>& hands, int leader) : variant_(variant) {
    Cards dealt;
    for (const auto& [seat, hand] : hands) {
        players_[seat].hand = sorted(variant, hand);
        dealt.insert(dealt.end(), hand.begin(), hand.end());
    }
    if (hands.contains(leader)) {
        turn_ = leader;
        return;
    }
    // Suits order the threes: the lowest card of a full deck is the three of diamonds in Hồng Kông
    // and the three of spades elsewhere.
    const int lowest = sorted(variant, dealt).front();
    turn_ =
        std::ranges::find_if(hands, [&](const auto& entry) { return holds(entry.second, lowest); })->first;
    if (variant != Variant::Sam)
        requiredCard_ = lowest;
}

bool Match::isIn(int seat) const {
    const auto found = players_.find(seat);
    return found != players_.end() && !found->second.hand.empty() && !found->second.frozen;
}

// Goes round in ascending order and comes to `seat` itself last, so it returns `seat` when the
// others are out or have passed. The seat need not be in the match any more.
int Match::nextAfter(int seat) const {
    auto next = players_.upper_bound(seat);
    for (size_t i = 0; i < players_.size(); ++i, ++next) {
        if (next == players_.end())
            next = players_.begin();
        if (isIn(next->first) && !next->second.hasPassed)
            return next->first;
    }
    return noSeat;
}

Match::Verdict Match::judge(int seat, const Cards& cards) const {
    if (over() || seat != turn_)
        return Verdict::NotYourTurn;
    // `classify` needs different cards, so a card sent twice is refused here. An empty list gets
    // through and ends as `NoPlay`.
    const auto heldOnce = [&](int card) {
        return holds(hand(seat), card) && std::ranges::count(cards, card) == 1;
    };
    if (!std::ranges::all_of(cards, heldOnce))
        return Verdict::NotYourCards;
    const auto play = classify(variant_, cards);
    if (!play)
        return Verdict::NoPlay;
    if (requiredCard_ && !holds(cards, *requiredCard_))
        return Verdict::MustPlayLowest;
    return !table_ || beats(variant_, *play, *table_) ? Verdict::Accepted : Verdict::TooWeak;
}

void Match::play(const Play& play) {
    Player& player = players_.at(turn_);
    const bool heldBack = play.cards.size() == 1 && rankOf(play.cards[0]) < rankOf(player.hand.back());
    std::erase_if(player.hand, [&](int card) { return holds(play.cards, card); });
    player.hasPlayed = true;
    // `goOut` needs `lastPlayer_` and `lastPlayHeldBack_` as the previous play left them, so both
    // are overwritten only below.
    if (player.hand.empty())
        goOut(turn_, lastPlayHeldBack_);

    table_ = play;
    lastPlayer_ = turn_;
    const int next = nextAfter(turn_);
    lastPlayHeldBack_ = heldBack && next != noSeat && next != turn_ && hand(next).size() == 1;
    requiredCard_.reset();
    advance();
}

void Match::pass() {
    players_.at(turn_).hasPassed = true;
    lastPlayHeldBack_ = false;
    advance();
}

void Match::withdraw(int seat) {
    players_.erase(seat);
    std::erase(finishers_, seat);
    if (seat == declarer_)
        declarer_ = noSeat;
    if (seat == lastPlayer_)
        lastPlayHeldBack_ = false;
    if (seat != turn_)
        return;
    requiredCard_.reset();
    advance();
}

void Match::declareSam(int seat) {
    declarer_ = turn_ = seat;
}

bool Match::over() const {
    if (variant_ != Variant::MienNam && (!finishers_.empty() || samWasBeaten()))
        return true;
    return std::ranges::count_if(players_, [this](const auto& entry) { return isIn(entry.first); }) < 2;
}

void Match::goOut(int seat, bool fedCarelessly) {
    finishers_.push_back(seat);
    if (fedCarelessly && (variant_ == Variant::HongKong || variant_ == Variant::Sam))
        carelessSeat_ = lastPlayer_;
    if (variant_ != Variant::MienNam)
        return;
    // Later finishers change nothing here: whoever is not frozen has played, and the frozen get no
    // turn.
    for (auto& [_, player] : players_)
        player.frozen = !player.hasPlayed;
}

void Match::advance() {
    if (over())
        return;
    turn_ = nextAfter(turn_);
    // With seats 1, 2 and 3, when 1 plays and the others pass, `nextAfter(3)` gives 1, the last
    // player, and the round ends.
    if (!table_ || (turn_ != noSeat && turn_ != lastPlayer_))
        return;
    // Nobody is left to answer: the last player leads again, or the next one when they are out.
    for (auto& [_, player] : players_)
        player.hasPassed = false;
    table_.reset();
    turn_ = isIn(lastPlayer_) ? lastPlayer_ : nextAfter(lastPlayer_);
}

} // namespace practice::tienlen
