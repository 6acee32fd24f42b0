// Xì tố: the card to show, one more card a round, and the last one hidden.
#include "practice_server/poker/xito_table.h"

#include "practice_server/tables/hall.h"
#include "practice_server/times.h"

#include <algorithm>
#include <map>
#include <optional>

namespace practice::poker {
namespace {

constexpr int firstCards = 2;
constexpr int allCards = 5;
// Sent in place of the fifth card to everyone but its owner.
constexpr int hiddenCard = 52;
constexpr float firstTurnSeconds = 1;

} // namespace

// Below five cards only equal ranks count: 9 9 K is one pair, 9 9 K K two pair, and four cards of
// one suit still just a high card. Straights and flushes need the full five, which `valueOf`
// judges. No cards at all give `highCard`.
HandType handSoFar(const Cards& cards) {
    if (cards.size() == allCards)
        return valueOf(cards).type;
    std::map<int, int> counts;
    for (int card : cards)
        ++counts[pokerRank(card)];
    int pairs = 0;
    int most = 0;
    for (const auto& [rank, count] : counts) {
        pairs += count == 2 ? 1 : 0;
        most = std::max(most, count);
    }
    if (most == 4)
        return fourOfAKind;
    if (most == 3)
        return pairs > 0 ? fullHouse : threeOfAKind;
    return pairs >= 2 ? twoPair : pairs == 1 ? onePair : highCard;
}

XitoTable::XitoTable(Server& server, Bots& bots, TableSetup setup)
    : PokerTable(server, bots, std::move(setup), firstCards) {
    room().on("game.show_one_card", [this](const Request& request) { onShowOneCard(request); });
}

// Leads to the first turn by way of the choices: the last one, from a player, a bot or the timer,
// calls `showChosen`. That is why `betsAfterTheDeal` is false here.
void XitoTable::startHand() {
    kit::Array antes = takeAntes();
    sendDeals([this](int seat) {
        return kit::Object{{"cards", seats_.at(seat).hole}, {"bet_time", milliseconds(turnSeconds)}};
    });
    room().broadcast("initial_bet", {{"bet_info", std::move(antes)}});
    choosers_.clear();
    for (const auto& [seat, state] : seats_)
        choosers_.insert(seat);
    // The silent are chosen for, and the bots choose at once.
    next(choosingSeconds, [this] {
        // Walks a copy, because `choose` erases from `choosers_`. Naming the first card makes
        // `choose` swap it into the open place.
        for (int seat : std::set(choosers_))
            choose(seat, seats_.at(seat).hole[0]);
    });
    // The copy keeps each hand as it was dealt while `choose` reorders the live one. If only bots
    // play, the last call here already runs `showChosen`.
    for (const auto& [seat, state] : std::map(seats_)) {
        if (isBot(seat))
            choose(seat, state.hole[std::uniform_int_distribution(0, 1)(server_.dice())]);
    }
}

void XitoTable::onShowOneCard(const Request& request) {
    const int seat = seatOf(request.session);
    const int card = request.params.integer("card_id", -1);
    // Seats outside the match and those that have chosen are not in `choosers_`, so the test comes
    // before `at` and a second choice has no effect. A missing or foreign `card_id` is ignored.
    if (choosers_.contains(seat) && std::ranges::count(seats_.at(seat).hole, card) > 0)
        choose(seat, card);
}

// Keeps the rule the rest of the class builds on: `hole[0]` is hidden and `hole[1]` is shown. From
// {7, 20}, choosing 7 gives {20, 7}, and choosing 20 changes nothing. The caller must see to it
// that the card is in the hand.
void XitoTable::choose(int seat, int card) {
    Cards& hole = seats_.at(seat).hole;
    if (hole[0] == card)
        std::swap(hole[0], hole[1]);
    choosers_.erase(seat);
    if (choosers_.empty())
        showChosen();
}

void XitoTable::showChosen() {
    kit::Array shown;
    for (const auto& [seat, state] : seats_)
        shown.emplace_back(kit::Object{{"seat", seat}, {"card_open", state.hole[1]}});
    room().broadcast("show_one_card", {{"card_info_arr", std::move(shown)}});
    // Betting starts at round 1 with two cards each, as no bets are made before the cards are
    // shown.
    round_ = flop;
    for (const auto& [seat, state] : seats_)
        sendHint(seat);
    next(firstTurnSeconds, [this] { askTurn(firstToAct()); });
}

// Joins in at the second betting round, with three cards each. Nobody chooses: the second card
// dealt simply counts as the one shown.
void XitoTable::startUnderWay() {
    clearMatch();
    for (const auto& [seat, _] : players())
        seats_[seat] = {};
    shuffle();
    takeAntes();
    for (auto& [seat, state] : seats_)
        state.hole.push_back(draw(1).front());
    round_ = turnCard;
    next(firstTurnSeconds, [this] { askTurn(firstToAct()); });
}

// `deal` reaches this through the virtual call. Emptying `choosers_` as well makes `choosing`
// false until `startHand` fills it again.
void XitoTable::clearMatch() {
    PokerTable::clearMatch();
    choosers_.clear();
}

int XitoTable::firstToAct() const {
    // The strongest of the cards that everybody sees opens the round: its kind, then its ranks from the
    // highest; of two alike, the one nearer after the dealer.
    using Showing = std::pair<int, std::vector<int>>;
    int first = noSeat;
    std::optional<Showing> best;
    // `nextToAct` goes round without end while anybody can bet, so the count stops the loop after
    // one lap at the latest.
    for (int seat = nextToAct(dealer_), n = 0; seat != noSeat && n < std::ssize(seats_);
         seat = nextToAct(seat), ++n) {
        const Cards& hole = seats_.at(seat).hole;
        // Leaves out the hidden first card and the fifth: two cards give one open card, four or
        // five give three.
        const Cards open(hole.begin() + std::min<size_t>(hole.size(), 1),
                         hole.begin() + std::min<size_t>(hole.size(), allCards - 1));
        std::vector<int> ranks;
        for (int card : open)
            ranks.push_back(pokerRank(card));
        // Vectors compare from the front, so the highest rank has to come first.
        std::ranges::sort(ranks, std::greater{});
        Showing showing{static_cast<int>(handSoFar(open)), std::move(ranks)};
        // Strictly greater, so that of equal hands the one met first, nearer after the dealer,
        // stays the opener.
        if (!best || showing > *best) {
            best = std::move(showing);
            first = seat;
        }
    }
    return first;
}

// Draws for all the hands still in first, then writes a separate message for each member of the
// room, since the fifth card reads differently for its owner.
void XitoTable::dealOneMore() {
    std::map<int, int> dealt;
    for (auto& [seat, state] : seats_) {
        if (!state.folded && state.hole.size() < allCards)
            state.hole.push_back(dealt[seat] = draw(1).front());
    }
    for (Session* session : room().members()) {
        const int viewer = seatOf(*session);
        kit::Array cards;
        for (const auto& [seat, card] : dealt) {
            const bool last = seats_.at(seat).hole.size() == allCards;
            cards.emplace_back(
                kit::Object{{"seat", seat}, {"card_id", last && seat != viewer ? hiddenCard : card}});
        }
        session->send("new_card_open", {{"new_card_info", std::move(cards)}, {"total_bet", pot()}}, &room());
    }
    for (const auto& [seat, card] : dealt)
        sendHint(seat);
}

// Goes to the player's own sessions alone: the type is worked out with the hidden cards too and
// would give them away to others.
void XitoTable::sendHint(int seat) const {
    if (!players().contains(seat) || isBot(seat))
        return;
    const Cards& hole = seats_.at(seat).hole;
    const HandType type = handSoFar(hole);
    for (Session* session : room().members()) {
        if (seatOf(*session) == seat)
            session->send("card_hint",
                          {{"hand_type", static_cast<int>(type)},
                           {"number_signicant_cards", 0},
                           {"highest_card", Cards{}}},
                          &room());
    }
}

// Folded hands get no more cards, so waiting for them to reach five would keep the match from
// ending.
bool XitoTable::allDealt() const {
    return std::ranges::all_of(seats_, [](const auto& entry) {
        return entry.second.folded || entry.second.hole.size() == allCards;
    });
}

void XitoTable::nextRound() {
    collectBets();
    // Asked before the next card is dealt, so the fifth card still gets its betting round.
    // `round_` can't tell: it runs 1, 2, 3, 4 with two to five cards, and 4 is also `showdown`.
    const bool complete = allDealt();
    round_ = complete ? showdown : round_ + 1;
    announceRound({});
    if (complete)
        return next(roundSeconds, [this] { finishShowdown(); });
    dealOneMore();
    next(roundSeconds, [this] { askTurn(firstToAct()); });
}

void XitoTable::runOut() {
    collectBets();
    if (allDealt()) {
        round_ = showdown;
        announceRound({});
        return next(roundSeconds, [this] { finishShowdown(); });
    }
    dealOneMore();
    next(runOutSeconds, [this] { runOut(); });
}

// A player's own five cards are the whole hand, as there is no board. An incomplete hand is ranked
// by its type alone, with zeros for the ranks.
PokerTable::Strength XitoTable::strengthOf(int seat) const {
    const Cards& hole = seats_.at(seat).hole;
    if (hole.size() != allCards)
        return {static_cast<int>(handSoFar(hole))};
    const HandValue value = valueOf(hole);
    Strength strength{value.type};
    std::copy(value.ranks.begin(), value.ranks.end(), strength.begin() + 1);
    return strength;
}

void XitoTable::describeHand(int seat, kit::Object& result) const {
    const Cards& hole = seats_.at(seat).hole;
    const HandValue value = hole.size() == allCards ? valueOf(hole) : HandValue{handSoFar(hole)};
    // `finishShowdown` pays before it calls this, so the balance includes the winnings.
    result.put("hand_type", static_cast<int>(value.type))
        .put("number_significant_cards", value.significant)
        .put("highest_card", value.cards)
        .put("update_total_money", balance(seat));
}

int XitoTable::botStrength(int seat) const {
    return static_cast<int>(handSoFar(seats_.at(seat).hole));
}

std::optional<kit::Object> XitoTable::describeMatch() const {
    // While players choose, `hole[1]` is just the second card dealt, and describing the match
    // would reveal it before its owner has decided.
    if (seats_.empty() || choosing())
        return std::nullopt;
    kit::Array states;
    for (const auto& [seat, state] : seats_) {
        if (!players().contains(seat))
            continue;
        // The first card and the fifth are the player's own.
        const Cards open(state.hole.begin() + 1, state.hole.begin() + std::min<size_t>(state.hole.size(), 4));
        states.emplace_back(kit::Object{{"seat", seat},
                                        {"play_state", playState(state)},
                                        {"list_cards", open},
                                        {"bet_money", state.roundBet}});
    }
    return kit::Object{
        {"total_bet", pot()}, {"fight_turn", turnSeat()}, {"list_player_state", std::move(states)}};
}

} // namespace practice::poker
