/*
 * Referees a game in which the players split thirteen cards each into three branches and every two
 * players are settled with each other. shuffle fills hands_ and opens the sorting time, deal sends
 * the cards and sets the timers, and requests then change or show an arrangement. The match closes
 * when the time is up, when the last hand is shown, or when the one still awaited leaves. sorting_
 * guards all of this: requests, bots and finish do nothing once it is false. finish turns the
 * hands into results, moves the money pair by pair and broadcasts the outcome.
 */
#include "practice_server/phom_maubinh_bacay/maubinh_table.h"

#include "practice_server/tables/hall.h"
#include "practice_server/times.h"

#include <algorithm>
#include <numeric>
#include <random>
#include <string>
#include <utility>

namespace practice::maubinh {
namespace {

constexpr int deckSize = 52;
// A card's number modulo this is its rank; 0 is the ace.
constexpr int ranks = 13;
constexpr int branches = 3;
// This and the next are the values of "play_state" for a player still arranging and for one who
// has shown.
constexpr int sortingState = 0;
constexpr int sortDoneState = 2;
/// A bot takes its time to arrange, as a person would.
constexpr float botFastest = 6;
constexpr float botSlowest = 20;

/// Each bot has its own timer: a key scheduled again would replace the one before.
std::string botTimer(int seat) {
    return "bot " + std::to_string(seat);
}

std::vector<int> seatsFrom0(int count) {
    std::vector<int> seats(static_cast<size_t>(count));
    std::iota(seats.begin(), seats.end(), 0);
    return seats;
}

int acesOf(const Cards& cards) {
    return static_cast<int>(std::ranges::count_if(cards, [](int card) { return card % ranks == 0; }));
}

/// One player's part of the results.
struct Result {
    // SPECIAL_NOTHING, the code of a special hand, or SPECIAL_BINHLUNG for a foul one, as verdict
    // gives it.
    int special = codes::SPECIAL_NOTHING;
    Arrangement arrangement;
    std::array<int, branches> types{};
    // Summed over all opponents, before a sweep doubles anything. Three branches won at 1 each add
    // 3 here but 6 to chi.
    std::array<int, branches> branchChi{};
    // The total over all opponents, with sweeps and aces in it.
    int chi = 0;
    int aceChi = 0;
    // The sum of what transfer returned, which need not be chi times the fee.
    std::int64_t change = 0;
    // Seats that this player beat on all three branches; sweptBy holds those that did so to this
    // player.
    std::vector<int> swept;
    std::vector<int> sweptBy;
};

} // namespace

void addMauBinh(Hall& hall) {
    hall.addGame<MauBinhTable>(
        {.gameId = MauBinhTable::gameId, .seats = seatsFrom0(4), .fewSeats = seatsFrom0(2)});
    // Beside the usual ten, a table for three.
    hall.addTable<MauBinhTable>(
        {.gameId = MauBinhTable::gameId, .number = 11, .seats = seatsFrom0(3), .bots = 1});
}

MauBinhTable::MauBinhTable(Server& server, Bots& bots, TableSetup setup)
    : Table(server, bots, std::move(setup),
            {.start = TableRules::Start::Timer, .countdownSeconds = countdownSeconds}) {
    room().on("game.player_sort", [this](const Request& request) { onPlayerSort(request); });
    room().on("game.show_cards", [this](const Request& request) { onShowCards(request); });
    room().on("game.sort_again", [this](const Request& request) { onSortAgain(request); });
}

void MauBinhTable::announceCountdown(float seconds) {
    room().broadcast("new_match", {{"count_time", milliseconds(seconds)}});
}

bool MauBinhTable::takesPart(int seat) const {
    return hands_.contains(seat);
}

void MauBinhTable::clearMatch() {
    hands_.clear();
    leavers_.clear();
    sorting_ = false;
    cancelBots();
}

// Goes through the table's seats and not hands_, because clearMatch has emptied hands_ by then and
// leavers have been erased from it.
void MauBinhTable::cancelBots() {
    for (int seat : setup().seats)
        server_.timers().cancel(this, botTimer(seat));
}

void MauBinhTable::shuffle() {
    Cards deck(deckSize);
    std::iota(deck.begin(), deck.end(), 0);
    std::ranges::shuffle(deck, server_.dice());
    auto fixed = std::exchange(fixed_, {});
    // The fixed cards leave the deck before the hands are filled, so that no card is dealt twice.
    // The exchange above makes them serve one deal only.
    for (const auto& [_, cards] : fixed)
        std::erase_if(deck, [&](int card) { return std::ranges::count(cards, card) > 0; });
    hands_.clear();
    for (const auto& [seat, _] : players()) {
        Hand& hand = hands_[seat];
        hand.cards = fixed.contains(seat) ? fixed[seat] : Cards{};
        // Tops a hand up to thirteen, so a fixed hand may hold fewer. Four full hands use exactly
        // the 52 cards.
        for (; std::ssize(hand.cards) < codes::HAND_SIZE; deck.pop_back())
            hand.cards.push_back(deck.back());
        // The order of the deal is the first arrangement, and finish judges it if the player never
        // sends another.
        hand.arrangement = Arrangement::of(hand.cards);
    }
    sorting_ = true;
    sortEnds_ = server_.now() + sortSeconds;
}

// Everybody in the room gets "deal_card", onlookers with no cards. Only the holder of a special
// hand is told of it, by "show_bao".
void MauBinhTable::deal() {
    shuffle();
    for (Session* session : room().members()) {
        const int seat = seatOf(*session);
        const bool holds = hands_.contains(seat);
        session->send(
            "deal_card",
            {{"cards", holds ? hands_.at(seat).cards : Cards{}}, {"sort_time", milliseconds(sortSeconds)}},
            &room());
        if (holds && specialHand(hands_.at(seat).cards) != codes::SPECIAL_NOTHING)
            session->send("show_bao", {}, &room());
    }
    for (const auto& [seat, _] : hands_) {
        if (isBot(seat) && !botsWait_) {
            const float delay = std::uniform_real_distribution(botFastest, botSlowest)(server_.dice());
            server_.timers().after(this, botTimer(seat), delay, [this, seat] { botArranges(seat); });
        }
    }
    // The server waits graceSeconds longer than the time it told the clients, so a request sent at
    // the last moment still counts.
    next(sortSeconds + graceSeconds, [this] { finish(); });
}

// Stages a match that is half over: every hand is arranged, and each is marked as shown with a
// chance of one half. Even if all come out shown, the match runs until its timer, as show is not
// called.
void MauBinhTable::startUnderWay() {
    shuffle();
    for (auto& [seat, hand] : hands_) {
        hand.arrangement = arrange(hand.cards);
        hand.shown = std::bernoulli_distribution(0.5)(server_.dice());
    }
    // Has to follow shuffle, which sets the full sorting time.
    sortEnds_ = server_.now() + sortSeconds / 2;
    next(sortSeconds / 2, [this] { finish(); });
}

std::optional<kit::Object> MauBinhTable::describeMatch() const {
    if (!sorting_)
        return std::nullopt;
    kit::Array states;
    for (const auto& [seat, hand] : hands_)
        states.emplace_back(kit::Object{
            {"seat", seat}, {"view_state", 0}, {"play_state", hand.shown ? sortDoneState : sortingState}});
    return kit::Object{{"state_info", std::move(states)},
                       {"time_wait", std::max(0, milliseconds(sortEnds_ - server_.now()))}};
}

// Reads the branches from a request and gives nothing unless the seat is in a match being sorted
// and the cards are exactly its own.
std::optional<Arrangement> MauBinhTable::arrangementOf(int seat, const kit::Object& params) const {
    const auto found = hands_.find(seat);
    if (!sorting_ || found == hands_.end())
        return std::nullopt;
    // "branch1" is the three-card branch, "branch3" the first five-card one.
    Arrangement arrangement{params.integers("branch3"), params.integers("branch2"),
                            params.integers("branch1")};
    // Both lists are copies, sorted so that only the cards matter and not their order. A missing,
    // foreign or doubled card makes them differ; two branches of five then leave three for the
    // last.
    Cards all = arrangement.all();
    Cards own = found->second.cards;
    std::ranges::sort(all);
    std::ranges::sort(own);
    if (all != own || arrangement.first.size() != 5 || arrangement.second.size() != 5)
        return std::nullopt;
    return arrangement;
}

void MauBinhTable::onPlayerSort(const Request& request) {
    const int seat = seatOf(request.session);
    // Saves the order without showing it, so that finish has it if the time runs out. A valid
    // arrangement proves that the seat is in hands_, which makes at safe to call.
    if (const auto arrangement = arrangementOf(seat, request.params); arrangement && !hands_.at(seat).shown)
        hands_.at(seat).arrangement = *arrangement;
}

void MauBinhTable::onShowCards(const Request& request) {
    const int seat = seatOf(request.session);
    if (const auto arrangement = arrangementOf(seat, request.params); arrangement && !hands_.at(seat).shown)
        show(seat, *arrangement, request.params.integer("is_bao") == 1);
}

// Takes a show back, so the match waits for this player again. The arrangement last shown stays
// and is judged if nothing newer comes.
void MauBinhTable::onSortAgain(const Request& request) {
    const int seat = seatOf(request.session);
    const auto found = hands_.find(seat);
    if (!sorting_ || found == hands_.end() || !found->second.shown)
        return;
    found->second.shown = false;
    found->second.declared = false;
    room().broadcast("sort_again", {{"seat", seat}});
}

void MauBinhTable::show(int seat, const Arrangement& arrangement, bool declared) {
    Hand& hand = hands_.at(seat);
    hand.arrangement = arrangement;
    hand.shown = true;
    // A declaration counts only when the hand really is special, whatever the client claims.
    hand.declared = declared && specialHand(hand.cards) != codes::SPECIAL_NOTHING;
    room().broadcast("show_cards", {{"seat", seat}});
    // The last hand to be shown ends the match at once instead of leaving it to the timer.
    if (std::ranges::all_of(hands_, [](const auto& entry) { return entry.second.shown; }))
        finish();
}

void MauBinhTable::botArranges(int seat) {
    if (!sorting_ || !hands_.contains(seat) || hands_.at(seat).shown)
        return;
    const Cards& cards = hands_.at(seat).cards;
    const bool special = specialHand(cards) != codes::SPECIAL_NOTHING;
    // A special hand goes out as dealt, because verdict accepts it before it looks at the
    // branches.
    show(seat, special ? Arrangement::of(cards) : arrange(cards), special);
}

// A special hand that was shown without being declared is judged by its branches like any other,
// and can be foul.
int MauBinhTable::verdict(const Hand& hand) const {
    const int special = specialHand(hand.cards);
    // A special hand counts when declared, or when its holder let the time run out.
    if (special != codes::SPECIAL_NOTHING && (hand.declared || !hand.shown))
        return special;
    return fouled(hand.arrangement) ? codes::SPECIAL_BINHLUNG : codes::SPECIAL_NOTHING;
}

// Only notes the seat for "player_leave" and moves no money. It has to come before goOnWithout,
// which erases the hand it looks for.
void MauBinhTable::forfeit(int seat) {
    if (sorting_ && hands_.contains(seat))
        leavers_.push_back(seat);
}

void MauBinhTable::goOnWithout(int seat) {
    if (!sorting_ || hands_.erase(seat) == 0)
        return;
    // With one hand left there is nobody to compare it with, so the match ends without results.
    if (hands_.size() < 2) {
        sorting_ = false;
        cancelBots();
        room().broadcast("finish_match_remain_one");
        // Otherwise the leaver may have been the only one still arranging, and no later show would
        // end the match.
        endMatch(remainOneSeconds);
    } else if (std::ranges::all_of(hands_, [](const auto& entry) { return entry.second.shown; })) {
        finish();
    }
}

void MauBinhTable::finish() {
    if (!sorting_)
        return;
    // Cleared first, so that the timer or another show cannot settle the match a second time.
    sorting_ = false;
    cancelBots();
    const std::int64_t fee = setup().fee;
    std::map<int, Result> results;
    for (const auto& [seat, hand] : hands_) {
        Result& result = results[seat];
        result.special = verdict(hand);
        result.arrangement = hand.arrangement;
        const Cards* parts[]{&hand.arrangement.first, &hand.arrangement.second, &hand.arrangement.third};
        for (int index = 0; index < branches; ++index)
            result.types[static_cast<size_t>(index)] = resultType(index, *parts[index]);
    }
    bool aces = false;
    for (auto a = results.begin(); a != results.end(); ++a) {
        // Starting after a takes each pair once: four players make six pairs.
        for (auto b = std::next(a); b != results.end(); ++b) {
            Result& mine = a->second;
            Result& theirs = b->second;
            int chi = 0;
            if (mine.special > 0 || theirs.special > 0) {
                // Against a hand without a special one this is simply its worth, with a minus sign
                // if it is theirs. Sweeps and aces do not count in such a pair.
                chi = specialChi(std::max(mine.special, 0)) - specialChi(std::max(theirs.special, 0));
                // Between two special hands the better one wins its full worth, not the
                // difference: 24 against 6 gives 24. Equal worth gives 0.
                if (mine.special > 0 && theirs.special > 0)
                    chi = chi > 0 ? specialChi(mine.special) : chi < 0 ? -specialChi(theirs.special) : 0;
            } else {
                const Cards* own[]{&mine.arrangement.first, &mine.arrangement.second,
                                   &mine.arrangement.third};
                const Cards* other[]{&theirs.arrangement.first, &theirs.arrangement.second,
                                     &theirs.arrangement.third};
                int won = 0;
                int lost = 0;
                for (size_t index = 0; index < branches; ++index) {
                    int d = 0;
                    // A foul hand loses all three branches to one that is not foul, and so is
                    // swept as well; two foul hands draw.
                    if (mine.special == codes::SPECIAL_BINHLUNG || theirs.special == codes::SPECIAL_BINHLUNG)
                        d = (mine.special == codes::SPECIAL_BINHLUNG ? -1 : 0) +
                            (theirs.special == codes::SPECIAL_BINHLUNG ? 1 : 0);
                    else
                        d = compareBranches(*own[index], *other[index]);
                    const int i = static_cast<int>(index);
                    // The winner's type sets the price: a BRANCH_CU_LU that wins the second branch
                    // brings 2, whatever it beat.
                    const int worth = d > 0   ? branchChi(i, mine.types[index])
                                      : d < 0 ? -branchChi(i, theirs.types[index])
                                              : 0;
                    mine.branchChi[index] += worth;
                    theirs.branchChi[index] -= worth;
                    chi += worth;
                    won += d > 0;
                    lost += d < 0;
                }
                // Three branches won against one: a sweep pays double.
                if (won == branches) {
                    chi *= 2;
                    mine.swept.push_back(b->first);
                    theirs.sweptBy.push_back(a->first);
                } else if (lost == branches) {
                    chi *= 2;
                    theirs.swept.push_back(a->first);
                    mine.sweptBy.push_back(b->first);
                }
                // Added after the doubling, so aces are never doubled: three against one add 2,
                // and a sweep of 1, 1 and 1 then comes to 8. The aces of a foul hand count too.
                const int aceDifference = acesOf(mine.arrangement.all()) - acesOf(theirs.arrangement.all());
                mine.aceChi += aceDifference;
                theirs.aceChi -= aceDifference;
                aces = aces || aceDifference != 0;
                chi += aceDifference;
            }
            mine.chi += chi;
            theirs.chi -= chi;
            // With a fee of 100, a chi of 8 asks for 800 from b's seat. The amount that transfer
            // returns is booked on both sides, with opposite signs.
            const std::int64_t moved = chi > 0   ? transfer(b->first, a->first, chi * fee)
                                       : chi < 0 ? -transfer(a->first, b->first, -chi * fee)
                                                 : 0;
            mine.change += moved;
            theirs.change -= moved;
        }
    }

    kit::Array records;
    int specials = 0;
    // Runs after all pairs are settled, so "total_money" is the final balance.
    for (const auto& [seat, result] : results) {
        specials += result.special != codes::SPECIAL_NOTHING;
        const Cards* parts[]{&result.arrangement.first, &result.arrangement.second,
                             &result.arrangement.third};
        kit::Array branchInfo;
        for (size_t index = 0; index < branches; ++index)
            branchInfo.emplace_back(
                kit::Object{{"cards", *parts[index]},
                            {"type", result.types[index]},
                            {"number_chi", result.branchChi[index]},
                            {"money_result", static_cast<int>(result.branchChi[index] * fee)}});
        records.emplace_back(kit::Object{{"seat", seat},
                                         {"special_set", result.special},
                                         {"branch_info", std::move(branchInfo)},
                                         {"number_chi", std::abs(result.chi)},
                                         {"money_change", result.change},
                                         {"total_money", balance(seat)},
                                         {"money_ace", static_cast<int>(result.aceChi * fee)},
                                         {"list_bat_sap", result.swept},
                                         {"list_bi_sap", result.sweptBy},
                                         {"is_lost_all_branch", !result.sweptBy.empty()}});
    }
    room().broadcast("finish_match", {{"game_result", std::move(records)}, {"player_leave", leavers_}});
    // Foul hands count here as well. With at most one ordinary hand left, no two ordinary hands
    // meet: among four players, three are enough.
    const bool special = specials >= std::ssize(results) - 1;
    endMatch((special ? specialSeconds : comparisonSeconds) + (aces ? aceSeconds : 0));
}

} // namespace practice::maubinh
