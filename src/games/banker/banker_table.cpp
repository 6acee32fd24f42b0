/*
 * Runs what a banked table shares between games: the seats, the host's registration, the choice of
 * a chip and the lock on leaving during a sale. initCommon builds the controls from the loaded
 * view and has to run before replies are handled, since the handlers use the toast, clock and chip
 * buttons it creates. Handlers such as on_update_host store the host first and end in
 * showRegisterHost, which sets the two registration buttons and then moves the dealer mark. state_
 * is compared with the selling and result states in variant_, so the same code serves tables that
 * number their states differently.
 */
#include "games/banker/banker_table.h"

#include "app/analytics.h"
#include "app/app_string.h"
#include "app/navigation.h"
#include "games/banker/coin_button_controller.h"
#include "net/requests.h"
#include "platform/engine/core/log.h"
#include "screens/core/toast_controller.h"
#include "table/clock_waiting_controller.h"
#include "table/common_effect_controller.h"
#include "table/player_controller.h"
#include "ui/view.h"

#include <fmt/core.h>

namespace key = extparamskey;
using common_game_card::noSeat;
using common_point::atOnce;

namespace {} // namespace

// The index is tested before the array is read, because -1 stands for no choice. With the starting
// values index 2 gives 1000; after a fee of 200 it gives 2000.
std::int64_t BankerTable::chosenValue() const {
    return selectedCoin_ < 0 ? 0 : coinValues_[static_cast<size_t>(selectedCoin_)];
}

void BankerTable::initCommon() {
    state_ = 0;
    lastHost_ = noSeat;
    selectedCoin_ = -1;
    std::vector<common_point::id_relavance> relevance;
    // Every id maps to itself at first: seats 0 to 10, then the bundles 11 and 12, thirteen pairs
    // in all.
    for (int id = 0; id <= landingId; ++id)
        relevance.push_back({id, id});
    set_id_relevance(relevance);
    ui::onTouch(this, "seat_touch", &BankerTable::on_seat_touch);
    // The layout counts chips from 1 and the arrays from 0, so "select_coin_1" passes index 0.
    // With both flags false a tap toggles the chip.
    for (int index = 0; index < chipCount; ++index)
        ui::onTap(this, fmt::format("select_coin_{}", index + 1),
                  [this, index] { on_select_coin(index, false, false); });
    ui::onTap(this, "dk_lam_cai", [this] {
        // Hidden before the request goes out, so the button is gone while the reply is on its way;
        // showRegisterHost is what brings it back.
        ui::setVisible(this, "dklamcai", false);
        send(cmd::__PLAYER_REGISTER_HOST__);
    });
    ui::onTap(this, "huy_lam_cai", [this] {
        ui::setVisible(this, "huydangky", false);
        send(cmd::__PLAYER_CANCEL_HOST__);
    });
    initPlayerInfo();
    initSeats();

    engine::Node* center = ui::find(this, "game_center");
    effects_ = engine::createAndInit<CommonEffectController>();
    ui::attach(this, effects_, center);
    clock_ = engine::createAndInit<ClockWaitingController>();
    ui::attach(this, clock_, center);
    // The link is made only to put the clock in its place at once; it is taken off again on the
    // next line.
    link_node(clock_->getView(), tableId, 6, atOnce);
    un_link_node(clock_->getView());
    toast_ = ToastController::create(false);
    toast_->setView(ui::find(this, "toast"));
    // A layout may do without "toast_place", and then the toast is not moved.
    if (engine::Node* place = ui::findOptional(this, "toast_place"))
        toast_->standAt(place);
    addSubController(toast_);
    for (int index = 0; index < chipCount; ++index) {
        coinButtons_[static_cast<size_t>(index)] =
            ui::drive<CoinButtonController>(this, ui::find(this, fmt::format("coin_button_{}", index + 1)));
        // Until a table fee arrives the buttons show the starting values, 100 to 10000.
        coinButtons_[static_cast<size_t>(index)]->setMoney(coinValues_[static_cast<size_t>(index)]);
    }
    for (const char* hidden : {"dealer", "dklamcai", "huydangky", "user_play_buttons", "cai_buttons"})
        ui::setVisible(this, hidden, false);
    ui::setVisible(this, "viewing", true);
    setUpdateMoneyWithCache(true);
}

// Looks for "player_1" to "player_11" and makes one slot for each widget found; a number the
// layout leaves out is skipped.
void BankerTable::initPlayerInfo() {
    for (int number = 1; number <= seatCount; ++number) {
        if (engine::Node* widget = ui::findOptional(this, fmt::format("player_{}", number))) {
            auto slot = std::make_shared<Slot>();
            slot->controller = ui::drive<PlayerController>(this, widget);
            addPlayerInfo(std::move(slot));
        }
    }
}

void BankerTable::initSeats() {
    for (int number = 1; number <= seatCount; ++number) {
        if (auto* holder = ui::findOptional<engine::Widget>(this, fmt::format("seat_{}", number))) {
            // Names count from 1 and seat ids from 0: "seat_1" is linked to id 0 and "seat_11" to
            // id 10.
            link_node(holder, number - 1, common_game_card::_seat_key, atOnce);
            addSeatNodes(holder);
        }
    }
    refreshSeats();
}

std::string BankerTable::text(std::string_view key) const {
    return app_string::text(variant_.texts, key);
}

// Passes the seat on without a range check. hasHost makes that check when the host is read, so a
// missing host may be given here as noSeat.
void BankerTable::setHost(int seat) {
    seatState()->nameHost(seat);
}

void BankerTable::tableToast(const std::string& text) {
    toast_->toast(text, toastSeconds);
}

// Takes the first point of the seat's play bundle. With no points it returns a default Vec2, since
// front() of an empty list is undefined.
engine::Vec2 BankerTable::playPoint(int seat) {
    const auto points = get_map_points(seat, common_game_card::_player_play_key);
    return points->empty() ? engine::Vec2{} : points->front().position();
}

void BankerTable::send(std::string_view command, const connection_object& params) {
    net::sendToRoom(this, cmd::__GAME__, command, params);
}

void BankerTable::addCommonHandlers() {
    using Self = BankerTable;
    // Registering and cancelling share one handler, as both replies carry a message and a success
    // flag. The replies for table info, sitting down and leaving are not in this list: a game
    // calls those methods from handlers of its own.
    const std::pair<const char*, void (Self::*)(const Reply&)> handlers[]{
        {cmd::__REGISTER_HOST__, &Self::on_register_host},
        {cmd::__PLAYER_REGISTER_HOST__, &Self::on_player_register_host},
        {cmd::__PLAYER_CANCEL_HOST__, &Self::on_player_register_host},
        {cmd::__NEW_PLAYER__, &Self::on_new_player},
        {cmd::__UPDATE_HOST__, &Self::on_update_host},
        {cmd::__NEW_LEVEL__, &Self::on_new_level},
        {cmd::__UPDATE_STATE__, &Self::on_update_state},
        {cmd::__PLAYER_BAN_CUA__, &Self::on_player_ban_cua},
    };
    for (const auto& [command, handler] : handlers)
        command_handlers.add(command, this, handler);
    for (const char* ignored : {cmd::__UPDATE_MONEY__, cmd::__NETWORK_SLOW__})
        command_handlers.add(ignored, [](const Reply&) {});
}

void BankerTable::on_common_table_info(const Reply& reply) {
    const auto players = reply.getObjects(key::__LIST_PLAYERS__);
    setPlayerDatas(players);
    // Eleven listed players give "FULL", ten or fewer give "HAVE_A_SEAT".
    navigation::toast(text(std::ssize(players) >= seatCount ? "FULL" : "HAVE_A_SEAT"));
    setHost(reply.intOr(key::__HOST_ID__, noSeat));
    updateDealer();
    setChipValues(reply.moneyOr(key::__TABLE_FEE__, 0));
}

// A fee of zero or less, which is also how a missing fee is read, keeps the values already set. A
// fee of 200 makes the chips 200, 1000, 2000, 10000 and 20000.
void BankerTable::setChipValues(std::int64_t fee) {
    if (fee <= 0) {
        engine::log::warning("Kept the chips' values for a fee of {}", fee);
        return;
    }
    for (size_t index = 0; index < chipCount; ++index) {
        coinValues_[index] = fee * chipFactors[index];
        coinButtons_[index]->setMoney(coinValues_[index]);
    }
}

// A refusal shows the server's reason and changes nothing. Otherwise playerSeat has to come before
// rearrage and seatedHere, because both of these read the own seat.
bool BankerTable::seatLocalPlayer(const Reply& reply) {
    if (reply.getInt(key::__CAN_SEAT__) != 1) {
        navigation::toast(reply.textOr(key::__DES__, ""));
        return false;
    }
    if (!checkSeat(reply.intOr(key::__SEAT__, noSeat)))
        return false;
    playerSeat(reply);
    rearrage();
    if (seatedHere())
        ui::setVisible(this, "viewing", false);
    // A reply without a host keeps the present one, unlike on_register_host, where a missing id
    // means that nobody banks.
    if (reply.containsKey(key::__HOST_ID__))
        setHost(reply.getInt(key::__HOST_ID__));
    showRegisterHost();
    return seatedHere();
}

// The own seat is looked at only after the removal. False therefore covers both a seat out of
// range and the departure of somebody else.
bool BankerTable::unseat(const Reply& reply) {
    if (!checkSeat(reply.intOr(key::__SEAT__, noSeat)))
        return false;
    removePlayer(reply);
    if (seatedHere())
        return false;
    ui::setVisible(this, "viewing", true);
    ui::setVisible(this, "user_play_buttons", false);
    showRegisterHost();
    return true;
}

void BankerTable::on_register_host(const Reply& reply) {
    setHost(reply.intOr(key::__HOST_ID__, noSeat));
    showRegisterHost();
}

// Only a success hides the two buttons; a refusal leaves them as they are and shows just the
// message.
void BankerTable::on_player_register_host(const Reply& reply) {
    tableToast(reply.textOr(key::__MESSAGE__, ""));
    if (reply.boolOr(key::__IS_SUCCESS__, false)) {
        ui::setVisible(this, "dklamcai", false);
        ui::setVisible(this, "huydangky", false);
    }
}

// The success toast marks a change of host: if the own seat 3 takes over from seat 5 it shows, and
// a second update naming seat 3 shows nothing. lastHost_ must therefore be written after the
// comparison.
void BankerTable::on_update_host(const Reply& reply) {
    setHost(reply.intOr(key::__HOST_ID__, noSeat));
    if (!ownIsHost())
        tableToast(reply.textOr(key::__MESSAGE__, ""));
    else if (hostSeat() != lastHost_)
        tableToast(text("SUCCESS_CAI"));
    lastHost_ = hostSeat();
    showRegisterHost();
}

void BankerTable::on_new_player(const Reply& reply) {
    if (checkSeat(reply.intOr(key::__PLAYER_SEAT__, noSeat)))
        addPlayer(reply);
}

void BankerTable::on_new_level(const Reply& reply) {
    // An empty seat yields no player, and its new level is dropped.
    if (PlayerController* player = playerAt(reply.intOr(key::__SEAT__, noSeat)))
        player->upLevel(reply.getInt(key::__NEW_LEVEL__));
}

void BankerTable::on_update_state(const Reply& reply) {
    updatePlayerState(reply.getObjects(key::__LIST_PLAYER_STATE__));
}

void BankerTable::on_player_ban_cua(const Reply& reply) {
    if (reply.containsKey(key::__MESSAGE__))
        tableToast(*reply.getString(key::__MESSAGE__));
}

void BankerTable::openBets(int state) {
    state_ = state;
    if (!seatedHere() || ownIsHost())
        ui::setVisible(this, "user_play_buttons", false);
    else
        showPlayButtons();
    tableToast(text("DAT_CUA"));
}

void BankerTable::showPlayButtons() {
    ui::setVisible(this, "user_play_buttons", true);
    // Each opening starts from the first chip again, whatever was chosen before.
    on_select_coin(0, true, false);
}

// The state is set first, and from then on mayGo holds seated players. The host is stored before
// the buttons are set, because ownIsHost depends on it. Without a time neither the countdown nor
// its toast starts.
void BankerTable::startSelling(const Reply& reply) {
    state_ = variant_.sellingState;
    if (reply.containsKey(key::__TIME___)) {
        clock_->startCountSorting(reply.getInt(key::__TIME___));
        tableToast(text("DOI_BAN_CUA"));
    }
    if (reply.containsKey(key::__HOST_ID__))
        setHost(reply.getInt(key::__HOST_ID__));
    ui::setVisible(this, "user_play_buttons", false);
    if (ownIsHost())
        ui::setVisible(this, "cai_buttons", true);
    updateDealer();
}

// The relevance turns the touched holder into the id of the seat shown there, which matters once
// the seats have been turned. Only the end of a touch counts, so one touch sends one request.
void BankerTable::on_seat_touch(engine::Widget* holder, engine::TouchPhase phase) {
    const common_point::id_relavance* seat = get_relevance(holder);
    if (phase == engine::TouchPhase::Ended && seat && isValidSeat(seat->id))
        send(cmd::__CHOOSE_SEAT__, {{key::__SEAT__, seat->id}});
}

// select wins over deselect, and with neither the chip toggles: with chip 2 chosen, a tap on 2
// gives -1 and a tap on 4 gives 4. The loop then sets all five buttons, so at most one is up.
void BankerTable::on_select_coin(int index, bool select, bool deselect) {
    if (select)
        selectedCoin_ = index;
    else if (deselect)
        selectedCoin_ = -1;
    else
        selectedCoin_ = selectedCoin_ == index ? -1 : index;
    for (int button = 0; button < chipCount; ++button) {
        CoinButtonController* chip = coinButtons_[static_cast<size_t>(button)];
        if (button == selectedCoin_)
            chip->up();
        else
            chip->down();
    }
}

// A seated player may register while nobody banks and may cancel while banking; when somebody else
// banks, both buttons are hidden. In the result state they keep what they show, but the dealer
// mark is still updated.
void BankerTable::showRegisterHost() {
    if (!seatedHere()) {
        ui::setVisible(this, "dklamcai", false);
        ui::setVisible(this, "huydangky", false);
    } else if (state_ != variant_.resultState) {
        ui::setVisible(this, "dklamcai", !hasHost());
        ui::setVisible(this, "huydangky", ownIsHost());
    }
    updateDealer();
}

void BankerTable::updateDealer() {
    engine::Node* dealer = ui::find(this, "dealer");
    if (!hasHost()) {
        un_link_node(dealer);
        dealer->setVisible(false);
        return;
    }
    // Read before the mark is made visible, or it would be false every time. A mark that was
    // hidden is placed at the host's seat at once, and one already on show is linked without the
    // at-once flag.
    const bool wasHidden = !dealer->visible();
    dealer->setVisible(true);
    link_node(dealer, hostSeat(), dealerKey, wasHidden);
    un_link_node(dealer);
}

// A spectator has no own seat to turn the table around, so the seats stay as they are.
void BankerTable::rearrage() {
    if (ownSeat() >= 0)
        rotateSeats(ownSeat(), std::ssize(tableData_.players), {tableId, landingId});
}

void BankerTable::showRecordedMoney() {
    for (int seat = 0; seat < seatCount; ++seat) {
        // Seats without a player are passed over, so the loop may run over all eleven.
        if (const auto slot = get_player_info_at(seat))
            setPlayerMoney(seat, slot->record->getMoney(key::__MONEY__));
    }
}

void BankerTable::setSeatMoney(int seat, std::int64_t money) {
    if (get_player_info_at(seat))
        setPlayerMoney(seat, money);
}

// Asked for both standing up and leaving. It shows a toast as well as answering, so each refused
// question shows one.
bool BankerTable::mayGo() {
    if (state_ == variant_.sellingState && ownSeat() >= 0) {
        navigation::toast(text("CAN_NOT_LEAVE_WHEN_BAN_CUA"));
        return false;
    }
    return true;
}
