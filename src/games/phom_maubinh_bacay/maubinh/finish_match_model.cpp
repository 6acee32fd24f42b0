/*
 * Turns the server's record of a finished match into results per seat and reads their fields on
 * demand. FinishMatchModel::setParams filters the records once and files each accepted one as a
 * DataFinishMatch, which keeps the raw record and looks values up again at every call. Card and
 * seat lists are checked when they are read, so a bad number costs a warning and that one entry,
 * not the whole result.
 */
#include "games/phom_maubinh_bacay/maubinh/finish_match_model.h"

#include "platform/engine/core/log.h"

#include <algorithm>
#include <ranges>

namespace maubinh {

namespace {

// Card numbers run from 0 to 51, and a number's remainder by 13 gives its rank, with 0 for the
// ace.
constexpr int DECK = 52;
constexpr int RANKS = 13;

bool isSeatNumber(int seat) {
    return seat >= 0 && seat < SEAT_COUNT;
}

} // namespace

int DataFinishMatch::getSeatID() const {
    return params_.getInt("seat");
}

int DataFinishMatch::getSpecialSet() const {
    return params_.getInt("special_set");
}

int DataFinishMatch::getNumberChi() const {
    return params_.getInt("number_chi");
}

int DataFinishMatch::getMoneyAce() const {
    return params_.getInt("money_ace");
}

std::int64_t DataFinishMatch::getMoneyChange() const {
    return params_.getMoney("money_change");
}

std::int64_t DataFinishMatch::getTotalMoney() const {
    return params_.getMoney("total_money");
}

bool DataFinishMatch::isLostAllBranch() const {
    return params_.getBool("is_lost_all_branch");
}

connection_object DataFinishMatch::branch(int index) const {
    const std::vector<connection_object> branches = params_.getObjects("branch_info");
    // An index outside the list yields an empty object instead of failing, so the type, chi and
    // money getters fall back to 0 and the card list comes out empty.
    if (index < 0 || index >= static_cast<int>(branches.size())) {
        engine::log::warning("A result has no branch {}", index);
        return {};
    }
    return branches[static_cast<std::size_t>(index)];
}

std::vector<int> DataFinishMatch::getCardsAtBranch(int index) const {
    std::vector<int> cards;
    const connection_object object = branch(index);
    // The array is dereferenced without a test below, so a missing key has to be caught first.
    if (!object.containsKey("cards"))
        return cards;
    for (const int card : *object.getIntArray("cards")) {
        if (card >= 0 && card < DECK && std::ranges::find(cards, card) == cards.end())
            cards.push_back(card);
        else
            engine::log::warning("Dropped card {} of branch {}", card, index);
    }
    return cards;
}

int DataFinishMatch::getTypeAtBranch(int index) const {
    return branch(index).intOr("type", 0);
}

int DataFinishMatch::getNumberChiAtBranch(int index) const {
    return branch(index).intOr("number_chi", 0);
}

int DataFinishMatch::getMoneyResultAtBranch(int index) const {
    return branch(index).intOr("money_result", 0);
}

std::vector<int> DataFinishMatch::getAllCards() const {
    std::vector<int> all;
    for (int index = 0; index < BRANCH_COUNT; ++index) {
        for (const int card : getCardsAtBranch(index)) {
            // getCardsAtBranch removes repeats within one branch; this removes those between
            // branches. The list can therefore be shorter than a full hand, and positions in it
            // need not match the table's.
            if (std::ranges::find(all, card) == all.end())
                all.push_back(card);
        }
    }
    return all;
}

std::vector<int> DataFinishMatch::getACards() const {
    std::vector<int> aces;
    // Picks the numbers 0, 13, 26 and 39.
    std::ranges::copy_if(getAllCards(), std::back_inserter(aces), [](int card) { return card % RANKS == 0; });
    return aces;
}

std::vector<int> DataFinishMatch::seatList(const std::string& key) const {
    std::vector<int> seats;
    if (!params_.containsKey(key))
        return seats;
    for (const int seat : *params_.getIntArray(key)) {
        if (isSeatNumber(seat))
            seats.push_back(seat);
        else
            engine::log::warning("Dropped seat {} of \"{}\"", seat, key);
    }
    return seats;
}

std::vector<int> DataFinishMatch::getListBatSap() const {
    return seatList("list_bat_sap");
}

std::vector<int> DataFinishMatch::getListBiSap() const {
    return seatList("list_bi_sap");
}

void FinishMatchModel::setParams(const connection_object& params) {
    // Results of an earlier match go first, even if the new record brings no usable one.
    entries_.clear();
    for (const connection_object& record : params.getObjects("game_result")) {
        // A record without a seat gets -1, which the range check rejects.
        const int seat = record.intOr("seat", -1);
        if (!isSeatNumber(seat)) {
            engine::log::warning("Skipped the result of seat {}", seat);
            continue;
        }
        if (record.getObjects("branch_info").size() != BRANCH_COUNT) {
            engine::log::warning("Skipped the result of seat {}: it has not three branches", seat);
            continue;
        }
        // try_emplace leaves an existing seat untouched, so a second result for it is ignored
        // without a warning. The seat serves both as the map key and as the entry's index.
        entries_.try_emplace(seat, seat, record);
    }
    params_ = params;
}

bool FinishMatchModel::hasMoneyA() const {
    return std::ranges::any_of(entries_ | std::views::values,
                               [](const DataFinishMatch& entry) { return entry.getMoneyAce() != 0; });
}

std::vector<int> FinishMatchModel::getListPlayerLeave() const {
    // Without the key nobody has left. The numbers are passed on as sent, without the range check
    // that seatList makes.
    if (!params_.containsKey("player_leave"))
        return {};
    return *params_.getIntArray("player_leave");
}

} // namespace maubinh
