/*
 * Runs a betting table from the server's replies: each reply moves state_ or the doors' money, and
 * the view follows. Touches on the doors and buttons send requests, and the chips move only when a
 * reply comes. A round goes from shaking through betting and selling to the result, whose steps
 * are queued as delayed actions on the view. Resetting the table stops those actions, clears the
 * doors and brings the bowl down again. Door changes pass through add_coin_to_table, which keeps
 * doorMoney_, the totals that the later steps of a result read back.
 */
#include "games/banker/xoc_dia_controller.h"

#include "app/analytics.h"
#include "app/app_utils.h"
#include "app/atlas_cache.h"
#include "app/media_cache.h"
#include "app/navigation.h"
#include "net/requests.h"
#include "platform/engine/actions/actions.h"
#include "platform/engine/core/log.h"
#include "platform/engine/core/random.h"
#include "screens/core/yes_no_dialog_controller.h"
#include "table/clock_waiting_controller.h"
#include "table/common_effect_controller.h"
#include "table/player_controller.h"
#include "ui/view.h"
#include "ui/widgets.h"

#include <fmt/core.h>

#include <algorithm>

namespace key = extparamskey;
namespace act = engine::act;
using common_game_card::noSeat;
using common_point::atOnce;
using xocdia::doorOrder;
using xocdia::doors;

const BankerTable::Variant XocDiaController::variant{
    .screenName = "play_xocdia_screen",
    .layout = "xml/game/xocdia/xoc_dia.xml",
    .texts = "config/xocdia.plist",
    .resultState = result,
    .sellingState = selling,
};

namespace {

constexpr char atlas[] = "pack/xocdia.plist";
constexpr int effectTag = 0;

// The course of a result, from its arrival.
constexpr float returnsAt = 1;
// The bowl starts to rise at 3 seconds and needs 0.5, so it is up at 3.5, before the winners are
// marked at 4. The returned bets have left the doors by then, and the payout at 7 empties what
// remains.
constexpr float revealAt = 3;
constexpr float marksAt = 4;
constexpr float payoutAt = 7;

constexpr float bowlSeconds = 0.3f;
constexpr float liftSeconds = 0.5f;
constexpr float settleSeconds = 0.1f;
constexpr float shakePause = 0.25f;
/// Each step of the shake: where to, and how long it takes. They end where they began.
constexpr std::array<std::array<float, 3>, 12> shakeSteps{{{-10, -10, 0.035f},
                                                           {20, 20, 0.07f},
                                                           {-10, -10, 0.035f},
                                                           {-10, 10, 0.035f},
                                                           {20, -20, 0.07f},
                                                           {-10, 10, 0.035f},
                                                           {10, -10, 0.035f},
                                                           {-20, 20, 0.07f},
                                                           {10, -10, 0.035f},
                                                           {10, 10, 0.035f},
                                                           {-20, -20, 0.07f},
                                                           {10, 10, 0.035f}}};
/// Under the counters and the bowl, which share its point.
constexpr int plateZ = 200;
/// A seat's result stands a little below the seat's point, over its own avatar and name, so that its picture
/// clears the plate of the seat above in the side columns.
constexpr float outcomeDrop = 15;
/// A seat's result fades in, stays, and fades out.
constexpr float outcomeFade = 0.45f;
// With the two fades a result lives 0.45 + 2.5 + 0.25 = 3.2 seconds.
constexpr float outcomeHold = 2.5f;
constexpr float outcomeLeave = 0.25f;

/// The game states of "match_info", and the table's for each.
int stateOfGame(int gameState, int current) {
    // A number outside 2 to 5 leaves the table's state as it was. That covers a reply without a
    // state too, which the caller reads as 0.
    switch (gameState) {
    case 2:
        return XocDiaController::shaking;
    case 3:
        return XocDiaController::betting;
    case 4:
        return XocDiaController::selling;
    case 5:
        return XocDiaController::result;
    default:
        return current;
    }
}

/// The server's list under `key`, one entry per door in its order. A list with too few or too many entries
/// says nothing sure of any door: it is dropped with a warning.
std::vector<std::int64_t> doorList(const connection_object& record, const std::string& key) {
    if (!record.containsKey(key)) {
        engine::log::warning("A result without \"{}\"", key);
        return {};
    }
    std::vector<std::int64_t> list = record.getMoneyArray(key);
    // The callers use a position in this list as an index into doorOrder, so a longer list would
    // read past its end. An empty list makes their loops do nothing.
    if (list.size() != xocdia::doorCount) {
        engine::log::warning("Dropped \"{}\" with {} entries for {} doors", key, list.size(),
                             xocdia::doorCount);
        return {};
    }
    return list;
}

} // namespace

// The order matters: the view must be set before the handlers, doors and coins look up their nodes
// in it. The bowl and the plate are then put in place at once, without a movement.
bool XocDiaController::init() {
    __log_game_screen(variant_.screenName);
    CommonGameCardController::init();
    setView(ui::load(variant_.layout, this));
    bindHandlers();
    initCommon();
    initDoors();
    hideCoins();
    for (const char* hidden : {"chan_result_bg", "le_result_bg"})
        ui::setVisible(this, hidden, false);
    link_node(ui::find(this, "bat"), tableId, bowlKey, atOnce);
    un_link_node(ui::find(this, "bat"));
    restPlate(atOnce);
    return true;
}

void XocDiaController::bindHandlers() {
    using Self = XocDiaController;
    const std::pair<const char*, void (Self::*)(const Reply&)> handlers[]{
        {cmd::__GET_TABLE_INFO__, &Self::on_table_info},
        {cmd::__PLAYER_BET__, &Self::on_player_bet},
        {cmd::__DAT_LAI__, &Self::on_dat_lai},
        {cmd::__FINISH_MATCH__, &Self::on_finish_match},
        {cmd::__RESET_MATCH__, &Self::on_reset_match},
        {cmd::__BAN_CUA__, &Self::on_ban_cua},
        {cmd::__UPDATE_BET_MONEY__, &Self::on_update_bet_money},
        {cmd::__PLAYER_SEAT__, &Self::on_player_seat},
        {cmd::__NEW_MATCH__, &Self::on_new_match},
        {cmd::__BEGIN_BET__, &Self::on_begin_bet},
        {cmd::__PLAYER_LEAVE__, &Self::on_player_leave},
        {cmd::__UPDATE_HISTORY__, &Self::on_update_history},
    };
    for (const auto& [command, handler] : handlers)
        command_handlers.add(command, this, handler);
    addCommonHandlers();

    // A door: its bet touch, and the question of its sale.
    const std::pair<const char*, const char*> touches[]{
        {"dat_chan_1x2", "ASK_BAN_CHAN"}, {"dat_le_1x2", "ASK_BAN_LE"},     {"dat_1x15_1", "ASK_BAN_SMALL"},
        {"dat_1x15_2", "ASK_BAN_SMALL"},  {"dat_1x3.5_1", "ASK_BAN_SMALL"}, {"dat_1x3.5_2", "ASK_BAN_SMALL"},
    };
    // The position in touches is the door number used to index doors, so the rows must keep the
    // order of that table.
    for (size_t door = 0; door < std::size(touches); ++door) {
        const auto [delegate, question] = touches[door];
        ui::onTap(this, delegate, [this, door, question] {
            on_dat_or_sell(doors[door].type, doors[door].cua, chosenValue(), text(question));
        });
    }
    // The three sale buttons pass zero money, so a touch during betting sends no bet; they work
    // only through the selling branch of on_dat_or_sell.
    ui::onTap(this, "cai_ban_chan",
              [this] { on_dat_or_sell(xocdia::parity, xocdia::even, 0, text("ASK_BAN_CHAN")); });
    ui::onTap(this, "cai_ban_le",
              [this] { on_dat_or_sell(xocdia::parity, xocdia::odd, 0, text("ASK_BAN_LE")); });
    ui::onTap(this, "cai_can", [this] { on_dat_or_sell(xocdia::parity, 2, 0, text("ASK_CAN_HET")); });
    ui::onTap(this, "dat_lai", [this] { on_touch_dat_lai(); });
}

void XocDiaController::on_table_info(const Reply& reply) {
    on_common_table_info(reply);
    if (!reply.containsKey(key::__MATCH_INFO__))
        return;
    const connection_object match = *reply.getObject(key::__MATCH_INFO__);
    state_ = stateOfGame(match.intOr(key::__GAME_STATE__, 0), state_);
    // The changed door is -1, which matches none, so every door is redrawn without a flight. The
    // own bets start from zero, as the reply is read for totals only.
    showDoors(match, -1, 0, {}, noSeat, true);
    // The remaining time is counted in seconds here and turned into milliseconds for the clock: 15
    // becomes 15,000. The times of a new match and of the betting are passed on as they come.
    if (const int seconds = match.intOr(key::__TIME_REMAIN__, 0); seconds > 0)
        clock_->startCountSorting(seconds * 1000);
}

// A player who sits down while bets are open gets the buttons at once, since the opening of the
// bets has already passed.
void XocDiaController::on_player_seat(const Reply& reply) {
    if (seatLocalPlayer(reply) && state_ == betting)
        showPlayButtons();
}

void XocDiaController::on_player_leave(const Reply& reply) {
    if (!unseat(reply))
        return;
    // Each door is given its present total again, so the stacks stay as they are and only the own
    // bets go to zero.
    for (int door : doorOrder)
        add_coin_to_table(0, doorMoney_[static_cast<size_t>(door)].total, {}, door, noSeat, false, true);
}

void XocDiaController::on_new_match(const Reply& reply) {
    state_ = shaking;
    reset_every_thing();
    engine::Node* bowl = ui::find(this, "bat");
    // The shake begins when the bowl has come down. The counters are hidden at that moment, when
    // it covers them.
    link_node(bowl, tableId, bowlKey, false, {}, bowlSeconds, [this, bowl] {
        hideCoins();
        shake(bowl);
        shake(ui::find(this, "dia"));
    });
    un_link_node(bowl);
    clock_->startCountSorting(reply.intOr(key::__TIME___, 0));
    showRegisterHost();
}

// Queues the pause, the sound and the moves on one node. The bowl and the plate each run the same
// steps, so they move together: 0.25 seconds of pause, then 0.56 of shaking. The moves are
// relative to where the node stands.
void XocDiaController::shake(engine::Node* node) {
    std::vector<engine::Action> steps{act::delay(shakePause),
                                      act::call([] { media_cache::play("XOC_DIA_SHUFFLE"); })};
    for (const auto& [x, y, seconds] : shakeSteps)
        steps.push_back(act::moveBy(seconds, {x, y}));
    steps.push_back(act::call([this, node] {
        // The plate ends through restPlate, which also gives it back its depth under the bowl; the
        // bowl only settles on its point.
        if (node == ui::find(this, "dia"))
            return restPlate(false);
        link_node(node, tableId, bowlKey, false, {}, settleSeconds);
        un_link_node(node);
    }));
    node->runAction(act::sequence(std::move(steps)));
}

void XocDiaController::restPlate(bool force) {
    engine::Node* plate = ui::find(this, "dia");
    link_node(plate, tableId, bowlKey, force, {}, settleSeconds);
    un_link_node(plate);
    // It shares the bowl's point, and lies under the bowl and the counters.
    plate->setLocalZ(plateZ);
}

void XocDiaController::on_begin_bet(const Reply& reply) {
    clock_->startCountSorting(reply.intOr(key::__TIME___, 0));
    openBets(betting);
}

// One touch has two meanings, chosen by the state: a bet while betting, if a chip is chosen, or
// the question of a sale while selling, if the own player is the host. In other cases, and for
// someone without a seat, nothing happens.
void XocDiaController::on_dat_or_sell(int type, int cua, std::int64_t money, const std::string& question) {
    if (!seatedHere())
        return;
    if (state_ == betting && money > 0) {
        send(cmd::__BET__, {{key::__TYPE__, type}, {key::__CUA__, cua}, {key::__MONEY__, money}});
    } else if (state_ == selling && ownIsHost()) {
        auto* dialog = YesNoDialogController::create(
            [this, type, cua](bool yes, bool) {
                // A refusal leaves the sale buttons in place for another choice; a yes hides them
                // and sends the request.
                if (!yes)
                    return;
                ui::setVisible(this, "cai_buttons", false);
                send(cmd::__PLAYER_BAN_CUA__, {{key::__TYPE__, type}, {key::__CUA__, cua}});
            },
            question, false);
        ui::openPopup(this, dialog);
    }
}

void XocDiaController::on_touch_dat_lai() {
    // The host holds the bank and places no bets, so there is nothing to repeat for that seat.
    if (state_ == betting && seatedHere() && !ownIsHost())
        send(cmd::__DAT_LAI__, {{key::__SEAT__, ownSeat()}});
}

// Sets all doors from the totals in one reply, while at most one of them gets a change. With door
// 3 and 500, chips fly to door 3 and the other doors are redrawn. A total missing from the reply
// counts as zero and clears its door.
void XocDiaController::showDoors(const Reply& totals, int changed, std::int64_t change, engine::Vec2 from,
                                 int seat, bool reset_own) {
    for (int door : doorOrder) {
        const std::string total{doors[static_cast<size_t>(door)].totalKey};
        add_coin_to_table(door == changed ? change : 0, totals.moneyOr(total, 0), from, door, seat, false,
                          reset_own);
    }
}

void XocDiaController::on_player_bet(const Reply& reply) {
    if (!reply.boolOr(key::__IS_SUCCESS__, false))
        return tableToast(reply.textOr(key::__REASON__, ""));
    const int seat = reply.getInt(key::__SEAT__);
    const int door = xocdia::key_from_cua(reply.getInt(key::__CUA__), reply.getInt(key::__TYPE__));
    // Both values are checked before use, because the door indexes the table of totals and the
    // seat gives the point the chips start from. A negative door means that no door fits the pair
    // of numbers in the reply.
    if (!checkSeat(seat) || door < 0) {
        engine::log::warning("Dropped a bet of seat {} on door {}", seat, door);
        return;
    }
    media_cache::play("XOC_DIA_MONEY_BET");
    showDoors(reply, door, reply.getMoney(key::__MONEY_BET__), playPoint(seat), seat, false);
    // The seat's money is taken from the reply, not worked out from the bet, so it stays in step
    // with the server.
    setSeatMoney(seat, reply.getMoney(key::__MONEY_REMAIN__));
}

void XocDiaController::on_dat_lai(const Reply& reply) {
    const int seat = reply.getInt(key::__SEAT__);
    if (!checkSeat(seat))
        return;
    const std::vector<std::int64_t> returned = doorList(reply, key::__LIST_MONEY_RETURN__);
    for (size_t index = 0; index < returned.size(); ++index) {
        // The list follows the order of doorOrder, not the door numbers, so each position is
        // translated first.
        const int door = doorOrder[index];
        const std::string total{doors[static_cast<size_t>(door)].totalKey};
        // The list holds returns as positive amounts, and chips that leave a door are a negative
        // change: 500 is passed as -500. For the own seat the own bet is cleared as well.
        add_coin_to_table(-returned[index], reply.moneyOr(total, 0), {}, door, seat, true, isOwnSeat(seat));
    }
    setSeatMoney(seat, reply.getMoney(key::__MONEY__));
}

void XocDiaController::on_update_bet_money(const Reply& reply) {
    // The own bets are not reset, but add_coin_to_table still cuts them to the new total: an own
    // bet of 500 on a door now holding 300 becomes 300.
    showDoors(reply, -1, 0, {}, noSeat, false);
}

void XocDiaController::on_ban_cua(const Reply& reply) {
    startSelling(reply);
}

void XocDiaController::on_reset_match(const Reply&) {
    // The reset leaves state_ alone, so each caller sets its own: waiting here, shaking for a new
    // match.
    reset_every_thing();
    state_ = waiting;
    ui::setVisible(this, "user_play_buttons", false);
    ui::setVisible(this, "cai_buttons", false);
}

void XocDiaController::reset_every_thing() {
    ui::setVisible(this, "chan_result_bg", false);
    ui::setVisible(this, "le_result_bg", false);
    // The counters of the last result stay in sight until the bowl has come down over them.
    engine::Node* bowl = ui::find(this, "bat");
    link_node(bowl, tableId, bowlKey, false, {}, common_point::byDistance, [this] { hideCoins(); });
    un_link_node(bowl);
    // Doors 0 and 1 have no box of their own to frame; their marks are the two result backgrounds
    // hidden above.
    for (int door = 2; door < xocdia::doorCount; ++door)
        setDoorFrame(door, "normal_frame");
    // Drops the steps of a result that are still queued on the view. Otherwise a late return or
    // payout would move chips on doors already cleared for the next round.
    getView()->stopAllActions();
    for (int door : doorOrder)
        add_coin_to_table(0, 0, {}, door, noSeat, false, true);
    showRecordedMoney();
}

void XocDiaController::on_finish_match(const Reply& reply) {
    state_ = result;
    ui::setVisible(this, "user_play_buttons", false);
    ui::setVisible(this, "cai_buttons", false);
    clock_->stopCounting();
    if (reply.containsKey(key::__HOST_ID__))
        setHost(reply.getInt(key::__HOST_ID__));
    updateDealer();

    const int white = reply.intOr(key::__SMALL_RESULT__, -1);
    const int big = reply.intOr(key::__BIG_RESULT__, -1);
    engine::Node* view = getView();
    // The delayed steps run on the view rather than on the nodes they change, so one
    // stopAllActions in the reset cancels them together.
    view->runAction(act::sequence({act::delay(revealAt), act::call([this] {
                                       media_cache::play("XOC_DIA_OPEN_DISK");
                                       engine::Node* bowl = ui::find(this, "bat");
                                       link_node(bowl, tableId, liftedBowlKey, false, {}, liftSeconds);
                                       un_link_node(bowl);
                                   })}));
    // The counters are laid out right away, two seconds or more before their use in markWinners,
    // because the bowl still covers them until the reveal.
    showCoins(white);
    view->runAction(
        act::sequence({act::delay(marksAt), act::call([this, big, white] { markWinners(big, white); })}));

    for (const connection_object& record : reply.getObjects(key::__LIST_PLAYERS_RESULT__)) {
        const int seat = record.intOr(key::__SEAT__, noSeat);
        if (!checkSeat(seat))
            continue;
        std::string userId;
        std::int64_t oldMoney = -1;
        // The player's id is kept from the moment of the result, so that giveBack can tell whether
        // the same player still sits there when its time comes.
        if (const auto slot = get_player_info_at(seat)) {
            userId = slot->record->textOr(key::__USER_ID__, "");
            oldMoney = slot->record->getMoney(key::__MONEY__);
            // The record takes the final money now, while the seat shows it in two steps. With
            // 1,000 before, 200 returned and 1,700 at the end, the seat reads 1,200 after one
            // second and 1,700 after seven.
            slot->record->put(key::__MONEY__, record.getMoney(key::__MONEY__));
        }
        view->runAction(act::sequence(
            {act::delay(returnsAt), act::call([=, this] { giveBack(record, false, userId, oldMoney); })}));
        view->runAction(act::sequence(
            {act::delay(payoutAt), act::call([=, this] { giveBack(record, true, userId, oldMoney); })}));
    }
}

void XocDiaController::hideCoins() {
    for (int number = 1; number <= xocdia::coinCount; ++number)
        ui::setVisible(this, fmt::format("hat_{}", number), false);
}

void XocDiaController::showCoins(int white) {
    // The random key picks one of the coinsKeys arrangements, numbered on from firstCoinsKey.
    const int arrangement = firstCoinsKey + engine::random::integer(0, coinsKeys - 1);
    std::vector<engine::Node*> coins;
    for (int number = 1; number <= 4; ++number) {
        engine::Node* coin = ui::find(this, fmt::format("hat_{}", number));
        coin->setVisible(true);
        link_node(coin, tableId, arrangement, atOnce);
        coins.push_back(coin);
    }
    // No coin is unlinked before all four are linked: each link takes a point of the same
    // arrangement, and a point freed early could be taken by the next coin. Afterwards the points
    // are free for the next result.
    for (auto coin = coins.rbegin(); coin != coins.rend(); ++coin)
        un_link_node(*coin);
    // A Fisher-Yates shuffle: each place from the last down to the second is swapped with a random
    // one at or before it. The dark coins are then simply the first in the list, yet lie at random
    // points.
    for (size_t i = coins.size(); i > 1; --i)
        std::swap(coins[i - 1],
                  coins[static_cast<size_t>(engine::random::integer(0, static_cast<int>(i) - 1))]);
    // The count given is of the white coins: with four coins, 3 white leaves 1 dark. A count
    // outside the range, such as the -1 of a missing result, leaves none dark.
    const int dark = white >= 0 && white <= xocdia::coinCount ? xocdia::coinCount - white : 0;
    for (int i = 0; i < std::ssize(coins); ++i) {
        if (auto* image = dynamic_cast<CustomUIImageView*>(coins[static_cast<size_t>(i)])) {
            const engine::Size size = image->contentSize();
            image->setSpriteFrame(
                atlas_cache::getSpriteFrame(atlas, i < dark ? "den-to.png" : "trang-to.png"));
            image->setContentSize(size);
        }
    }
}

void XocDiaController::markWinners(int big, int white) {
    ui::setVisible(this, big == xocdia::odd ? "le_result_bg" : "chan_result_bg", true);
    // Two white coins have no door of exact count, so only the even or odd side is marked then.
    // The range check keeps key_from_cua to counts that can occur.
    if (white != 2 && white >= 0 && white <= xocdia::coinCount)
        setDoorFrame(xocdia::key_from_cua(white, xocdia::exactCount), "red_frame");
}

void XocDiaController::setDoorFrame(int door, const char* attribute) {
    static constexpr std::array<const char*, xocdia::doorCount> boxes{"",        "",        "small_0",
                                                                      "small_4", "small_3", "small_1"};
    // Valid from door 2 on, since the first two names are empty. The frame names are read from the
    // box's own attributes in the layout.
    auto* box = ui::find<CustomUILayout>(this, boxes[static_cast<size_t>(door)]);
    box->setCustomBackground(
        atlas_cache::getSpriteFrame(ui::attribute(box, "frame_atlas"), ui::attribute(box, attribute)));
}

// Runs twice for each player of a result. The first pass returns bets and lowers the totals, the
// second pays out and leaves every listed door at zero. Chips fly in both passes even when the
// seat has changed hands, because the doors must empty; the money and the outcome are shown only
// if the player is still the same.
void XocDiaController::giveBack(const connection_object& record, bool payout, const std::string& userId,
                                std::int64_t oldMoney) {
    const int seat = record.getInt(key::__SEAT__);
    const auto slot = get_player_info_at(seat);
    const bool counts = slot && slot->record->textOr(key::__USER_ID__, "") == userId;
    const std::int64_t change = record.getMoney(key::__MONEY_CHANGE__);
    const std::vector<std::int64_t> amounts =
        doorList(record, payout ? key::__LIST_MONEY_WIN__ : key::__LIST_MONEY_RETURN__);
    std::int64_t sum = 0;
    bool returned = false;
    for (size_t index = 0; index < amounts.size(); ++index) {
        const int door = doorOrder[index];
        const std::int64_t amount = amounts[index];
        if (counts && !payout) {
            sum += amount;
            returned |= amount > 0;
        }
        // Returns are taken from the total as the previous player left it: with 1,000 on a door,
        // returns of 300 and 200 leave 700 and then 500.
        const std::int64_t total = payout ? 0 : doorMoney_[static_cast<size_t>(door)].total - amount;
        // On a payout the flying number is shown only when the change is zero, as showOutcome then
        // shows nothing; otherwise the outcome tells the sum.
        add_coin_to_table(-amount, total, {}, door, seat, !payout || change == 0, payout);
    }
    if (!counts)
        return;
    if (!payout) {
        // The old money plus the returns, not the record's money: the record already holds the
        // final sum, which would give away the result before the bowl rises.
        slot->controller->setMoney(oldMoney + sum);
        if (returned)
            media_cache::play("XOC_DIA_MONEY_BACK");
        return;
    }
    setPlayerMoney(seat, slot->record->getMoney(key::__MONEY__));
    showOutcome(seat, change);
}

void XocDiaController::showOutcome(int seat, std::int64_t change) {
    const PlayerController* player = playerAt(seat);
    // An empty seat and a change of zero show no result at all.
    if (!player || change == 0)
        return;
    const engine::Vec2 at = player->getView()->position() - engine::Vec2{0, outcomeDrop};
    const bool won = change > 0;
    // Builds a fresh action for each call, because the picture and the number each run their own
    // with a different final size.
    const auto grow = [](float scale) {
        return act::sequence({act::together({act::fadeIn(outcomeFade), act::scaleTo(outcomeFade, scale)}),
                              act::delay(outcomeHold), act::fadeOut(outcomeLeave), act::removeSelf()});
    };
    engine::Node* picture = effects_->showTextImage("pack/effects.plist", won ? "thang.png" : "thua.png", at,
                                                    Align::Bottom, effectTag, grow(0.75f));
    picture->setOpacity(0);
    // The minus is written by hand and the amount is made positive first: a change of -500 is "-"
    // followed by the text for 500. A win carries no plus.
    const std::string amount =
        won ? app_utils::checkDisplayMoney(change) : "-" + app_utils::checkDisplayMoney(-change);
    TextNumber* number = effects_->showNumber(
        effectTag, at, Align::Top, won ? TextNumber::NumberType::Yellow : TextNumber::NumberType::Dark,
        amount, grow(1.25f));
    number->setOpacity(0);
    // The number hangs over the seat's name: the name steps aside while it shows, so that the two never read
    // as one.
    if (engine::Node* name = ui::find(player->getView(), "name")) {
        // A fade still running on the name would mix with the new one, so it is stopped first. The
        // new one lasts the same 3.2 seconds as the number.
        name->stopAllActions();
        name->runAction(
            act::sequence({act::fadeOut(outcomeFade), act::delay(outcomeHold), act::fadeIn(outcomeLeave)}));
    }
    // The own seat hears both a win and a loss; for other seats only a win has a sound.
    if (isOwnSeat(seat))
        media_cache::play(won ? "XOC_DIA_WIN" : "XOC_DIA_LOSE");
    else if (won)
        media_cache::play("XOC_DIA_MONEY_BACK");
}

void XocDiaController::on_update_history(const Reply& reply) {
    engine::Node* container = ui::find(this, "history_container");
    const auto& children = container->children();
    // All marks are hidden first, so a shorter history leaves none of the old ones, and a reply
    // without a list leaves the bar blank.
    for (const auto& child : children)
        child->setVisible(false);
    if (!reply.containsKey(key::__LIST_HISTORY__))
        return;
    const std::vector<int> history = *reply.getIntArray(key::__LIST_HISTORY__);
    ui::setVisible(this, "history_bar", !history.empty());
    const size_t shown = std::min(history.size(), children.size());
    // When the list is longer than the row of marks, its end is shown: 50 entries and 36 marks
    // start at entry 14. A shorter list starts at 0 and fills the first marks.
    const size_t first = history.size() - shown;
    for (size_t k = 0; k < shown; ++k) {
        auto* child = dynamic_cast<CustomUIImageView*>(children[k].get());
        if (!child)
            continue;
        const int value = history[first + k];
        const engine::Size size = child->contentSize();
        // The values 1 and 3, the odd counts, take the red mark; any other value takes the black
        // one.
        child->setSpriteFrame(atlas_cache::getSpriteFrame(
            atlas, value == 1 || value == 3 ? "red-elip-to.png" : "black-elip-to.png"));
        child->setContentSize(size);
        child->setVisible(true);
    }
}
