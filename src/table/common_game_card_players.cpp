/*
 * Keeps the player slots in step with the server's records. A full list, a newcomer and the local
 * player's own seating all end in `setPlayerDatas`, which rebuilds `seated`: it first refreshes or
 * frees the slots in use, then gives free slots to the newcomers. The slots in `players` are
 * reused, and one is free exactly while its `record` is null. Changes of money and state go
 * straight to the seated slot's record and widget, without a rebuild.
 */
#include "table/common_game_card_controller.h"

#include "app/user_cache.h"
#include "net/extparamskey.h"
#include "platform/engine/core/log.h"
#include "table/player_controller.h"
#include "table/user_id.h"

#include <algorithm>

using common_game_card::_player_view_key;
using common_game_card::noSeat;
namespace key = extparamskey;

namespace {

// Newcomers from one list open one after another: at 0.05, 0.125, 0.2 seconds and so on.
constexpr float firstOpeningDelay = 0.05f;
constexpr float openingInterval = 0.075f;
constexpr const char* moneyJob = "update_money_with_cache";

/// What "new_player" calls the keys of a player's record.
constexpr std::pair<const char*, const char*> newPlayerKeys[]{
    {key::__PLAYER_SEAT__, key::__SEAT__},     {key::__NAME__, key::__NICK__},
    {key::__PLAYER_MONEY__, key::__MONEY__},   {key::__PLAYER_STATE__, key::__STATE__},
    {key::__PLAYER_AVATAR__, key::__AVATAR__},
};

/// A record that names no seat must not pass for one about seat 0.
int seatIn(const connection_object& record) {
    return record.intOr(key::__SEAT__, noSeat);
}

// Both records must hold the user id as text, since the result of `getString` is used unchecked.
// `setPlayerDatas` converts the ids before it compares any.
bool samePlayer(const connection_object& a, const connection_object& b) {
    return *a.getString(key::__USER_ID__) == *b.getString(key::__USER_ID__);
}

} // namespace

int common_game_card::player_info::seat() const {
    return record ? seatIn(*record) : noSeat;
}

void CommonGameCardController::addPlayerInfo(std::shared_ptr<Slot> slot) {
    tableData_.players.push_back(std::move(slot));
}

std::shared_ptr<CommonGameCardController::Slot>
CommonGameCardController::get_player_info_at(long seat) const {
    const auto found = tableData_.seated.find(static_cast<int>(seat));
    return found == tableData_.seated.end() ? nullptr : found->second;
}

PlayerController* CommonGameCardController::playerAt(int seat) const {
    const auto slot = get_player_info_at(seat);
    return slot ? slot->controller : nullptr;
}

void CommonGameCardController::setPlayerDatas(const std::vector<connection_object>& records) {
    auto listed = records;
    // Records with a seat that the table does not have go first, so none of them can reach
    // `seated` or take up a slot.
    std::erase_if(listed, [this](const auto& record) { return !checkSeat(seatIn(record)); });
    // Players are told apart by it.
    for (connection_object& record : listed)
        common_game_card::keepUserIdAsText(record);

    // Rebuilt as a whole, so that two players can change places in one list.
    tableData_.seated.clear();
    // Slots in use come before newcomers, so that the slots of players who left are free again
    // when `seatNewcomer` looks for one.
    for (const auto& slot : tableData_.players) {
        if (slot->record)
            refreshPlayer(slot, listed);
    }
    float delay = firstOpeningDelay;
    for (const connection_object& record : listed) {
        // Only a player who was really seated uses up a turn; those who already sit cause no pause
        // in the row of openings.
        if (seatNewcomer(record, delay))
            delay += openingInterval;
    }
    refreshSeats();
}

void CommonGameCardController::refreshPlayer(const std::shared_ptr<Slot>& slot,
                                             const std::vector<connection_object>& records) {
    const auto entry = std::find_if(records.begin(), records.end(),
                                    [&](const auto& record) { return samePlayer(record, *slot->record); });
    engine::Node* view = slot->controller->getView();
    view->setVisible(entry != records.end());
    if (entry == records.end()) {
        // Also closes the gap that the widget leaves among the points of its key.
        un_link_node(view);
        slot->record = nullptr;
        return;
    }
    const int earlierSeat = slot->seat();
    setPlayerObject(*slot, *entry);
    // Comes after `setPlayerObject`, because `seat()` reads the record that was just replaced.
    tableData_.seated.emplace(slot->seat(), slot);
    if (slot->seat() != earlierSeat && !get_relevance(view))
        link_node(view, slot->seat(), _player_view_key, common_point::gliding);
}

// True only if the record took a free slot. False if the player already has one, if no slot is
// free, or if the seat is taken.
bool CommonGameCardController::seatNewcomer(const connection_object& record, float delay) {
    std::shared_ptr<Slot> lastFree;
    // Runs through all the slots before using a free one, since the player may already sit in a
    // later slot. Of several free slots the last is taken.
    for (const auto& slot : tableData_.players) {
        if (!slot->record)
            lastFree = slot;
        else if (samePlayer(*slot->record, record))
            return false;
    }
    if (!lastFree)
        return false;
    const int seat = seatIn(record);
    // The first record for a seat wins. The slot has no record yet at this point, so it stays free
    // when the seat is refused.
    if (!tableData_.seated.emplace(seat, lastFree).second) {
        engine::log::warning("Seat {} was given to a second player", seat);
        return false;
    }
    setPlayerObject(*lastFree, record);
    link_node(lastFree->controller->getView(), seat, _player_view_key, common_point::atOnce);
    lastFree->controller->open(delay);
    return true;
}

void CommonGameCardController::addPlayer(connection_object record) {
    for (const auto& [sent, kept] : newPlayerKeys)
        record.copyEntry(sent, kept);
    // `setPlayerDatas` takes whoever is not listed for gone, so the players who already sit have
    // to be listed along with the new one.
    std::vector<connection_object> records;
    for (const auto& slot : tableData_.players) {
        if (slot->record)
            records.push_back(*slot->record);
    }
    records.push_back(record);
    setPlayerDatas(records);
}

// Names the host even when the seat is refused. An accepted reply is completed from the user cache
// into a full player record and then takes the same way as any newcomer.
void CommonGameCardController::playerSeat(connection_object reply) {
    if (reply.containsKey(key::__HOST_ID__))
        seats_->nameHost(reply.getInt(key::__HOST_ID__));
    if (reply.getInt(key::__CAN_SEAT__) == 1 && checkSeat(seatIn(reply))) {
        const game_model::UserCache& user = *game_model::__user_cache__;
        reply.putString(key::__AVATAR__, user.avatar);
        reply.putString(key::__USER_ID__, user.user_id);
        reply.putString(key::__NICK__, user.nick_name);
        // A table of stacks shows what the player brought to it.
        const bool stack = !seatMoneyIsBalance() && reply.containsKey(key::__MONEY_JOIN__);
        reply.put(key::__MONEY__, reply.getMoney(stack ? key::__MONEY_JOIN__ : key::__TOTAL_MONEY__));
        // Must come before `addPlayer`, whose refresh of the holders asks `seated()` to choose
        // between "seat" and "invite".
        seats_->sit(seatIn(reply));
        addPlayer(reply);
    }
    refreshSeats();
}

void CommonGameCardController::removePlayer(const connection_object& record) {
    const int seat = seatIn(record);
    // The seat state hears of it even if no slot is found for the seat, and before the holders are
    // refreshed from it.
    seats_->leave(seat, record.intOr(key::__REASON__, common_game_card::noReason));
    if (const auto slot = get_player_info_at(seat)) {
        tableData_.seated.erase(seat);
        // Frees the slot for a later newcomer; the slot itself stays in `players`.
        slot->record = nullptr;
        un_link_node(slot->controller->getView());
        slot->controller->close();
    }
    refreshSeats();
}

// Records are matched by seat here, not by user id. A seated player without a record in the list
// keeps the earlier state and money.
void CommonGameCardController::updatePlayerState(const std::vector<connection_object>& records) {
    for (const auto& [seat, slot] : tableData_.seated) {
        const auto entry = std::find_if(records.begin(), records.end(),
                                        [seat = seat](const auto& record) { return seatIn(record) == seat; });
        if (entry == records.end())
            continue;
        const std::int64_t money = entry->getMoney(key::__MONEY__);
        slot->record->putInt(key::__STATE__, entry->getInt(key::__STATE__));
        slot->record->put(key::__MONEY__, money);
        slot->controller->setMoney(money);
    }
}

// Fills the slot and its widget but leaves `seated` alone, so the caller has to enter the slot
// there. The record must have a nick name and a user id; a missing avatar is passed on as an empty
// text.
void CommonGameCardController::setPlayerObject(Slot& slot, const connection_object& record) {
    slot.record = std::make_shared<connection_object>(record);
    PlayerController& player = *slot.controller;
    const std::string nick = *record.getString(key::__NICK__);
    player.setName(nick);
    player.setUserName(nick);
    player.setMoney(record.getMoney(key::__MONEY__));
    player.setUserID(*record.getString(key::__USER_ID__));
    player.loadAvatar(record.textOr(key::__AVATAR__, ""));
}

void CommonGameCardController::setPlayerMoney(int seat, std::int64_t money) {
    const auto slot = get_player_info_at(seat);
    if (!slot)
        return;
    // A slot found through `seated` has a record, as slots are entered together with one and taken
    // out when it is cleared.
    slot->record->put(key::__MONEY__, money);
    slot->controller->setMoney(money);
    if (isOwnSeat(seat) && seatMoneyIsBalance())
        game_model::__user_cache__->money = money;
}

void CommonGameCardController::setUpdateMoneyWithCache(bool on) {
    if (!on)
        return getView()->unschedule(moneyJob);
    getView()->schedule(moneyJob, engine::whileAlive(this, [this](float) {
                            // Looked up on each run, so the job follows the local player to
                            // another seat and does nothing while the own seat has no player.
                            PlayerController* own = playerAt(ownSeat());
                            if (own && seatMoneyIsBalance())
                                own->setMoney(game_model::__user_cache__->money);
                        }));
}

void CommonGameCardController::showHostMark() {
    // Goes through all the seated players, so the mark also leaves the earlier host. Seating a
    // player does not set it; call this again afterwards.
    for (const auto& [seat, slot] : tableData_.seated)
        slot->controller->setHost(seat == hostSeat());
}
