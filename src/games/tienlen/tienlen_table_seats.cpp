/*
 * Keeps seats, widgets and badges in line with who is at the table, and picks up a match that is
 * under way. Replies first change the shared table data, and the views are then adjusted to it.
 * rotatedSeat_ carries the seat for the bottom over to the next turning of the table. cardCounts_
 * is filled here and lowered by each play.
 */
#include "games/tienlen/tienlen_table.h"

#include "app/media_cache.h"
#include "app/navigation.h"
#include "games/tienlen/fake_cards_controller.h"
#include "platform/engine/core/log.h"
#include "table/player_controller.h"
#include "ui/view.h"

using namespace tldl_namespace;
using common_point::atOnce;
using enum common_game_card::LeaveReason;
namespace key = extparamskey;

namespace {

/// The "state" of a player who holds cards.
constexpr int playing = 1;

// Null means that no notice is shown, as for a player who stood up.
const char* leaveNotice(int reason) {
    switch (reason) {
    case idle:
        return "KHONG_THAO_TAC";
    case outOfMoney:
        return "KHONG_DU_TIEN";
    case weakConnection:
        return "BI_DAY_KHOI_BAN_KET_NOI_YEU";
    default:
        return nullptr;
    }
}

// The cast is unchecked: every slot of this table has to be a tldl_player_info.
FakeCardsController* badgeOf(const common_game_card::player_info& slot) {
    return static_cast<const tldl_player_info&>(slot).badge;
}

// An empty seat has no record, and a record without a state counts as not playing.
bool holdsCards(const common_game_card::player_info& slot) {
    return slot.record && slot.record->intOr(key::__STATE__, 0) == playing;
}

} // namespace

void TienLenTable::on_table_info(const Reply& reply) {
    data_.table_info = reply;
    const auto players = reply.getObjects(key::__LIST_PLAYERS__);
    // Has to come before the badges, which are chosen from the players stored here.
    setPlayerDatas(players);
    showHostMark();
    navigation::toast(text(std::ssize(players) < maxPlayer_ ? "NGOI_XUONG_DE_BAT_DAU" : "BAN_CHOI_DA_DAY"));

    if (!reply.getBool(key::__IS_PLAYING__))
        return hideBadges();
    const bool described = reply.containsKey(key::__MATCH_INFO__);
    // A game that joins at once shows the badges even when the reply does not describe the match.
    // The counts follow in restoreMatch.
    if (described || variant_.joinsAtOnce)
        manageFakeCard();
    if (described)
        restoreMatch(*reply.getObject(key::__MATCH_INFO__));
}

void TienLenTable::restoreMatch(const connection_object& match) {
    const Cards lastPlay = readCards(match, key::__CARD_ON_TABLE__);
    const int lastSeat = match.getInt(key::__LAST_FIGHT_TURN__);
    if (!lastPlay.empty() && checkSeat(lastSeat)) {
        for (int card : lastPlay)
            move_card(card, lastSeat, _card_fight_key_, atOnce);
        layOnPile(lastPlay, 0);
        // As part of the round, the play is veiled by the next one and taken away when a new round
        // starts.
        roundCards_ = tienlen::join(roundCards_, lastPlay);
    }
    for (const connection_object& state : match.getObjects(key::__LIST_PLAYER_STATE__)) {
        // The check comes before the overridable step, so an override of restorePlayer can count
        // on a valid seat.
        if (const int seat = state.getInt(key::__SEAT__); checkSeat(seat))
            setCardCount(seat, restorePlayer(seat, state));
    }
}

int TienLenTable::restorePlayer(int seat, const connection_object& state) {
    movePlayerToPlayingSeat(seat, variant_.joinsAtOnce);
    return state.getInt(key::__NUMBER_RAMAINS_CARDS__);
}

void TienLenTable::on_player_seat(const Reply& reply) {
    if (reply.getInt(key::__CAN_SEAT__) != 1)
        return;
    playerSeat(reply);
    if (!seated())
        return;
    showHostMark();
    // Remembered during a match too, although the views stay put then; the next deal turns them.
    rotatedSeat_ = ownSeat();
    // The table does not turn under a running match.
    if (!reply.getBool(key::__IS_PLAYING__)) {
        reseating(ownSeat());
        media_cache::play("BAT_DAU_GAME");
    }
}

void TienLenTable::on_new_player(const Reply& reply) {
    addPlayer(reply);
    const int seat = reply.getInt(key::__PLAYER_SEAT__);
    if (PlayerController* player = playerAt(seat); player && reply.getInt(key::__HOST_ID__) == seat)
        player->setHost(true);
}

void TienLenTable::on_player_leave(const Reply& reply) {
    const int seat = reply.getInt(key::__SEAT__);
    // Asked before removePlayer, after which the own seat may no longer be known.
    const bool own = isOwnSeat(seat);
    // The widgets outlive the player. Host mark, ring and badge are cleared while the slot is
    // still filled, or the next one to sit there would inherit them.
    if (const auto slot = get_player_info_at(seat)) {
        slot->controller->setHost(false);
        slot->controller->stopPlayTimeAnimation();
        hideBadge(*slot);
    }
    removePlayer(reply);
    if (tableData_.seated.size() < 2)
        stopStartText();
    if (!own)
        return;
    const int reason = reply.getInt(key::__REASON__);
    // In these two cases the player stays on as a watcher, so the hand and the buttons go. Being
    // out of money brings a notice as well.
    if (reason == stoodUp || reason == outOfMoney)
        returnToWatching();
    if (const char* notice = leaveNotice(reason))
        navigation::toast(text(notice));
}

// The cards are lowered while hand_ and selection_ still name them; only then is the hand emptied.
// The plays of the round stay on the table for the watcher.
void TienLenTable::returnToWatching() {
    ui::setVisible(this, "arrow", false);
    visibleAllButtonControl(false);
    cardsUnTouch();
    for (int card : std::exchange(hand_, {}))
        takeAway(cardWithId(card));
    takeAwayCenterCards();
}

void TienLenTable::on_update_host(const Reply& reply) {
    showHostMark();
    // The host has a button to start the match instead.
    if (!reply.getBool(key::__IS_PLAYING__) && isHost())
        stopStartText();
}

void TienLenTable::on_update_money(const Reply& reply) {
    const int seat = reply.getInt(key::__SEAT__);
    if (!playerAt(seat))
        return;
    media_cache::play("AN_BAI_RAC");
    // The new balance replaces the old one, and the difference is only shown. Neither is worked
    // out from the other.
    setPlayerMoney(seat, reply.getMoney(key::__NEW_MONEY__));
    showDeltaMoney(seat, reply.getMoney(key::__DELTA_MONEY__));
}

void TienLenTable::on_update_state(const Reply& reply) {
    updatePlayerState(reply.getObjects(key::__UPDATE_PLAYER_STATE__));
}

void TienLenTable::on_new_level(const Reply& reply) {
    // A negative level is taken as 0.
    if (PlayerController* player = playerAt(reply.getInt(key::__SEAT__)))
        player->upLevel(std::max(reply.getInt(key::__NEW_LEVEL__), 0));
}

void TienLenTable::reseating(int ownSeat) {
    rotateSeats(ownSeat, seatCount, {_center_bundle_});
    rotatedSeat_ = ownSeat;
}

void TienLenTable::movePlayerToSeat(int seat) {
    if (const PlayerController* player = playerAt(seat))
        link_node(player->getView(), seat, common_game_card::_player_view_key, common_point::gliding);
}

// The own seat has a playing point of its own, used only while it is also the rotated seat.
// `force` goes where other calls pass atOnce or gliding.
void TienLenTable::movePlayerToPlayingSeat(int seat, bool force) {
    const int point = isOwnSeat(seat) && seat == rotatedSeat_ ? common_game_card::_player_user_play_key
                                                              : common_game_card::_player_play_key;
    if (const PlayerController* player = playerAt(seat))
        link_node(player->getView(), seat, point, force);
}

// A percentage or time of zero or less stops the ring, which is how stopTimers and on_skip end it.
// An empty seat is ignored.
void TienLenTable::setTimerToPlayer(int seat, float percent, float seconds) {
    PlayerController* player = playerAt(seat);
    if (player && percent > 0 && seconds > 0)
        player->playTimeAnimation(percent, seconds);
    else if (player)
        player->stopPlayTimeAnimation();
}

void TienLenTable::stopTimers() {
    for (int seat = 0; seat < seatCount; ++seat)
        setTimerToPlayer(seat, 0, 0);
}

// Goes through all slots, so that badges left from an earlier state are hidden as well. The own
// seat gets none, as its cards are in view.
void TienLenTable::manageFakeCard() {
    for (const auto& slot : tableData_.players) {
        if (holdsCards(*slot) && !isOwnSeat(slot->seat()))
            showBadge(*slot);
        else
            hideBadge(*slot);
    }
}

// Accepts 0 up to the hand size. With 13 cards, -1 or 14 is logged and the former count stays. The
// count is kept for an empty seat too, where there is no badge to update.
void TienLenTable::setCardCount(int seat, int count) {
    if (count < 0 || count > variant_.handSize)
        return engine::log::warning("Seat {} cannot hold {} cards", seat, count);
    cardCounts_.at(seat) = count;
    if (const auto slot = get_player_info_at(seat))
        badgeOf(*slot)->setNumber(count);
}

void TienLenTable::showBadge(const Slot& slot) {
    badgeOf(slot)->getView()->setVisible(true);
    link_node(badgeOf(slot)->getView(), slot.seat(), _card_remain_key_, atOnce);
}

void TienLenTable::hideBadge(const Slot& slot) {
    badgeOf(slot)->getView()->setVisible(false);
    // The point is shared with the cards dealt to and played by opponents, so a hidden badge must
    // not hold it.
    un_link_node(badgeOf(slot)->getView());
}

void TienLenTable::hideBadges() {
    for (const auto& slot : tableData_.players)
        hideBadge(*slot);
}
