/*
 * Runs one Tài xỉu board from the replies of its room: a snapshot or a new match sets the phase,
 * the match number and the clock, and a match's end loads the dice and starts a delay that
 * update() counts down to the reveal. Money is kept apart from its label, so that a settlement can
 * be known while the bowl still hides the result. The stake input composes one amount for one
 * door, sends it, and waits for the room's answer before any balance changes. init() must load the
 * view first, since nearly everything else looks up nodes in it.
 */
#include "games/dice/tai_xiu_board.h"

#include "app/analytics.h"
#include "app/app_string.h"
#include "app/app_utils.h"
#include "app/navigation.h"
#include "games/dice/tai_xiu_info_controller.h"
#include "games/dice/tai_xiu_widgets.h"
#include "platform/engine/core/frames.h"
#include "platform/engine/core/log.h"
#include "table/clock_waiting_controller.h"
#include "table/common_effect_controller.h"
#include "ui/view.h"
#include "ui/widgets/edit_box.h"

#include <fmt/core.h>

#include <algorithm>
#include <charconv>
#include <limits>

namespace {

constexpr char texts[] = "config/tienlen.plist";
constexpr engine::Vec2 diePlace{0, 78};
/// Over the clock's disc, under the bowl.
constexpr int clockZ = 100;
/// The longest countdown that the clock is given, in seconds: any more is a damaged reply.
constexpr int longestCountdown = 60 * 60;

// Clamping comes before the multiplication, so the product stays within an int: -5 gives 0, 90
// gives 90,000, and 5,000 is held to 3,600,000.
int milliseconds(int seconds) {
    return std::clamp(seconds, 0, longestCountdown) * 1000;
}

// Runs parallel to chipValues: bindTouches() pairs the two by index, "Green5_touch" with 5 and
// "Blue1M_touch" with 1,000,000. A chip added to one needs its partner at the same index in the
// other.
constexpr const char* chipDelegates[] = {"Green5_touch",   "Green1K_touch", "Green5K_touch",
                                         "Green10K_touch", "Blue50K_touch", "Blue100K_touch",
                                         "Blue500K_touch", "Blue1M_touch"};

std::string text(std::string_view key) {
    return app_string::text(texts, key);
}

/// Leading blanks, an optional sign, then digits up to the first other character; 0 for none, and for a
/// number beyond 64 bits.
std::int64_t leadingNumber(const std::string& typed) {
    size_t start = typed.find_first_not_of(" \t");
    if (start == std::string::npos)
        return 0;
    // std::from_chars takes a minus sign but no plus, so a plus is stepped over here. "  +250 x"
    // gives 250; a negative number gets through and is stopped by on_ok().
    if (typed[start] == '+')
        ++start;
    std::int64_t value = 0;
    const auto [end, error] = std::from_chars(typed.data() + start, typed.data() + typed.size(), value);
    return error == std::errc() ? value : 0;
}

} // namespace

bool TaiXiuBoard::init() {
    __log_game_screen(variant_.screenName);
    CommonPointController::init();
    setView(ui::load(variant_.layout, this));
    bindTouches();
    bindHandlers();

    clock_ = engine::createAndInit<ClockWaitingController>();
    ui::attach(this, clock_, ui::find(this, "game_center"));
    clock_->getView()->setPosition(ui::find(this, "elip")->position());
    clock_->getView()->setLocalZ(clockZ);
    addDice();

    stakedDoor_ = noDoor;
    composed_ = 0;
    taiSelected_ = true;
    visibleButtonBet(false);

    effects_ = engine::createAndInit<CommonEffectController>();
    ui::attach(this, effects_, ui::find(this, "game_effect"));
    for (const bool isTai : {true, false}) {
        ui::onTextChanged(this, isTai ? "datTai" : "datXiu",
                          [this, isTai](const std::string& typed) { editBoxTextChange(isTai, typed); });
    }
    typing_ = false;
    // Taken while the strip still stands where the layout put it. bowlAction() moves the strip
    // aside and brings it back to this point, so reading it during a shake would make the strip
    // drift.
    stripHome_ = ui::find(this, "history")->position();
    showPlaceholders();
    hideResult();
    return true;
}

void TaiXiuBoard::bindTouches() {
    ui::onTap(this, "close_taixiu", [this] { sendLeave(); });
    ui::onTap(this, "datTai_Touch", [this] { on_door(true); });
    ui::onTap(this, "datXiu_Touch", [this] { on_door(false); });
    ui::onTap(this, "info_touch", [this] { on_info(true); });
    ui::onTap(this, "question_touch", [this] { on_info(false); });
    ui::onTap(this, "numberDifferent_touch", [this] { on_number_different(); });
    ui::onTap(this, "Ok_touch", [this] { on_ok(); });
    ui::onTap(this, "Cancel_touch", [this] { on_cancel(); });
    for (size_t chip = 0; chip < chipValues.size(); ++chip)
        ui::onTap(this, chipDelegates[chip], [this, chip] { on_chip(chipValues[chip]); });
}

// Room replies are bound under the variant's prefix, the same one that send() puts before
// requests. The log reply is bound without it, as on_info() asks the zone for it with the bare
// word.
void TaiXiuBoard::bindHandlers() {
    using Self = TaiXiuBoard;
    const std::pair<const char*, void (Self::*)(const Reply&)> handlers[]{
        {cmd::__GET_TABLE_INFO__, &Self::on_get_table_info},
        {cmd::__LEAVE_ROOM__, &Self::on_tai_xiu_leave_room},
        {cmd::__UPDATE_MATCH__, &Self::on_update_match},
        {cmd::__BET__, &Self::on_bet},
        {cmd::__NEW_MATCH__, &Self::on_new_match},
    };
    for (const auto& [word, handler] : handlers)
        command_handlers.add(command(word), this, handler);
    // The log panel reads its reply itself.
    command_handlers.add(cmd::__GET_LOG_TAIXIU__, [](const Reply&) {});
}

// The dice wait hidden on one spot until showResult() spreads them. Their order in diceViews_ is
// the order of dice_, which showResult() relies on when it matches the two by index.
void TaiXiuBoard::addDice() {
    engine::Node* center = ui::find(this, "game_center");
    for (int die = 0; die < 3; ++die) {
        engine::Node* view = ui::buildRow(this, "dice");
        view->setPosition(diePlace);
        view->setVisible(false);
        center->addChild(view);
        auto* controller = engine::createAndInit<DiceController>();
        addSubController(controller);
        controller->setView(view);
        controller->setValue(1);
        diceViews_.push_back(controller);
    }
}

std::vector<std::pair<int, bool>> TaiXiuBoard::history() const {
    std::vector<std::pair<int, bool>> strip;
    for (const IconController* icon : icons_) {
        // A match number of 0 marks an icon without a result; updateHistory() hides such icons by
        // the same test.
        if (icon->getIdSession() != 0)
            strip.emplace_back(icon->getIdSession(), icon->getValue() == tai);
    }
    return strip;
}

void TaiXiuBoard::send(std::string_view word, const connection_object& params) {
    net::sendToRoom(this, variant_.group, command(word), params);
}

// Stops at the first fault and names it in the log. Handlers call this before they change the
// fields the keys feed, so a dropped reply leaves no half-updated board. With dice set, d1 to d3
// need not be listed in keys: they are checked for presence and range here.
bool TaiXiuBoard::complete(const Reply& reply, std::initializer_list<const char*> keys, bool dice) const {
    if (const char* key = reply.missingKey(keys)) {
        engine::log::warning("A Tài xỉu reply without \"{}\" is dropped", key);
        return false;
    }
    if (!dice)
        return true;
    for (const char* key : {"d1", "d2", "d3"}) {
        if (!reply.containsKey(key) || reply.getInt(key) < 1 || reply.getInt(key) > 6) {
            engine::log::warning("A Tài xỉu reply with a die \"{}\" outside 1 to 6 is dropped", key);
            return false;
        }
    }
    return true;
}

// Changes the known balance and tells the hook, but leaves the label alone. Callers add
// showMoney() when the player may see the new amount; settle() holds it back until the reveal.
void TaiXiuBoard::setMoney(std::int64_t money) {
    money_ = money;
    onMoney(money);
}

void TaiXiuBoard::showMoney(std::int64_t money) {
    ui::setText(this, "PlayerMoneyLabel", app_utils::getSplitMoney(money));
}

void TaiXiuBoard::showCounts(const Reply& reply) {
    ui::setText(this, "numberPlayerLeft", fmt::format("{}", reply.getInt("tut")));
    ui::setText(this, "numberPlayerRight", fmt::format("{}", reply.getInt("tux")));
    ui::setText(this, "TotalBetTai", app_utils::getSplitMoney(reply.getMoney("tmt")));
    ui::setText(this, "TotalBetXiu", app_utils::getSplitMoney(reply.getMoney("tmx")));
}

// Takes the values as they come, so the range has to be checked beforehand, as on_get_table_info()
// does through complete().
void TaiXiuBoard::readDice(const Reply& reply) {
    dice_ = {reply.getInt("d1"), reply.getInt("d2"), reply.getInt("d3")};
}

void TaiXiuBoard::showOwnStake(bool isTai, std::int64_t amount) {
    ui::setText(this, isTai ? "PlayerBetTai" : "PlayerBetXiu", app_utils::getSplitMoney(amount));
}

void TaiXiuBoard::on_get_table_info(const Reply& reply) {
    if (!complete(reply, {"tut", "tux", "tmt", "tmx", "tr", "imp", "m", "im", "hs"}))
        return;
    const bool betting = reply.getBool("imp");
    // The extra keys are asked for outside the betting phase alone, and before onSnapshot(), so
    // that neither the hook nor the fields see a reply that is about to be dropped.
    if (!betting && !complete(reply, {"tf"}, true))
        return;
    onSnapshot(reply);
    const int remaining = reply.getInt("tr");
    if (!betting) {
        phase_ = result;
        readDice(reply);
        won_ = refunded_ = lost_ = 0;
        // Wide enough for any two times that a damaged table info may hold.
        const std::int64_t late = std::int64_t{reply.getInt("tf")} - remaining;
        // With "tf" 15 and "tr" 12 the reveal waits 3 seconds. A difference of 10 is past the
        // limit and becomes 0, so the next update() that finds the reveal due shows the result; a
        // negative difference ends the same way.
        revealDelay_ = late <= lateRevealSeconds ? static_cast<float>(late) : 0;
        revealed_ = false;
        hideStakeInput();
    } else {
        // Within this function the name is the local flag, not the phase. It is true in this
        // branch and converts to 1, which is the value of Phase::betting.
        phase_ = betting;
    }
    setMoney(reply.getMoney("m"));
    showMoney(money_);
    matchNumber_ = reply.getInt("im");
    ui::setText(this, "IM", fmt::format("#{}", matchNumber_));
    clock_->startCountSorting(milliseconds(remaining));
    showCounts(reply);
    for (const connection_object& past : reply.getObjects("hs")) {
        const int match = static_cast<int>(past.getLong("mi"));
        // A result still waiting for its reveal is kept out of the strip, which would otherwise
        // give it away; showResult() adds it later. With no delay left it goes in now, and
        // addNewHistory() then ignores the second entry.
        if (phase_ == result && revealDelay_ > 0 && match == matchNumber_)
            continue;
        addNewHistory(match, past.getInt("t") == tai);
    }
    updateHistory();
}

void TaiXiuBoard::on_update_match(const Reply& reply) {
    if (complete(reply, {"tut", "tux", "tmt", "tmx"}))
        showCounts(reply);
}

// Does the lasting part of showResult(), the strip and the money label, without the dice, the
// blinking door or the flying amounts. Marking the match as revealed also makes pastReveal() true,
// so a settlement arriving for it shows its money at once.
void TaiXiuBoard::filePendingResult() {
    if (revealed_ || !revealDue())
        return;
    revealed_ = true;
    revealedMatch_ = matchNumber_;
    revealDelay_ = 0;
    // Totals over 10 are Tài: 4, 4 and 3 make 11 and count as Tài, 4, 3 and 3 make 10 and count as
    // Xỉu.
    addNewHistory(matchNumber_, dice_[0] + dice_[1] + dice_[2] > 10);
    updateHistory();
    showMoney(money_);
}

void TaiXiuBoard::on_new_match(const Reply& reply) {
    if (!complete(reply, {"t", "im"}))
        return;
    // Has to run before phase_ and matchNumber_ change: whether a reveal is due is by default read
    // from the phase, and the result is filed under the old match number.
    filePendingResult();
    for (const char* door : {"cuaTai", "cuaXiu"}) {
        engine::Node* node = ui::find(this, door);
        // The winning door may still be blinking from showResult(). Stopping it halfway through a
        // fade would leave it partly transparent, hence the full opacity.
        node->stopAllActions();
        node->setOpacity(255);
    }
    hideResult();
    phase_ = betting;
    matchNumber_ = reply.getInt("im");
    ui::setText(this, "IM", fmt::format("#{}", matchNumber_));
    clock_->startCountSorting(milliseconds(reply.getInt("t")));
    for (const char* label : {"PlayerBetTai", "PlayerBetXiu", "TotalBetTai", "TotalBetXiu",
                              "numberPlayerLeft", "numberPlayerRight"})
        ui::setText(this, label, "0");
    showPlaceholders();
    stakedDoor_ = noDoor;
    onNewMatch();
}

void TaiXiuBoard::on_bet(const Reply& reply) {
    if (!complete(reply, {"is"}))
        return;
    // A refusal needs no more than "is", so the remaining keys are checked after this branch; the
    // toast falls back to an empty text when "r" is absent.
    if (!reply.getBool("is")) {
        navigation::toast(reply.textOr("r", ""), toastSeconds);
        return;
    }
    if (!complete(reply, {"tmb", "mr", "t"}))
        return;
    const int door = reply.getInt("t");
    if (door != tai && door != xiu) {
        engine::log::warning("A Tài xỉu stake on door {} is dropped", door);
        return;
    }
    setMoney(reply.getMoney("mr"));
    showMoney(money_);
    showOwnStake(door == tai, reply.getMoney("tmb"));
    // From here until the next match on_door() turns away the other door, while further stakes on
    // this one stay possible.
    stakedDoor_ = door;
    onAcceptedStake();
}

// Arms the countdown without touching phase_: update() counts it down only while revealDue()
// holds.
void TaiXiuBoard::startShake(const Reply& reply) {
    bowlAction();
    showCounts(reply);
    readDice(reply);
    revealDelay_ = revealSeconds;
    revealed_ = false;
    hideStakeInput();
}

void TaiXiuBoard::settle(const Reply& reply, const char* doorKey) {
    won_ = reply.getMoney("mw");
    refunded_ = reply.getMoney("mr");
    lost_ = reply.getMoney("ml");
    const bool isTai = reply.getInt(doorKey) == tai;
    showOwnStake(isTai, reply.getMoney("tmb") - refunded_);
    // Must come before setMoney(), because it needs the balance from before the settlement. With
    // 900 in hand, a refund of 50 and a settled balance of 1,150, the label reads 950 when the
    // refund lands and 1,150 at the reveal.
    effectReturnMoney(isTai, money_ + refunded_);
    setMoney(reply.getMoney("m"));
    // A settlement that comes after its result was shown has no reveal left to show its money.
    if (pastReveal())
        showMoney(money_);
}

void TaiXiuBoard::on_tai_xiu_leave_room(const Reply&) {
    leaveAnswered();
}

void TaiXiuBoard::sendLeave() {
    // An answer lost on the way keeps nobody in.
    if (leave_.overdue())
        return leaveAnswered();
    leave_.leave();
}

void TaiXiuBoard::update(float dt) {
    if (phase_ != betting)
        clock_->stopCounting();
    // revealed_ makes the reveal happen once for each result. The delay is reduced only while the
    // reveal is due, so it stands still when a subclass holds revealDue() back.
    if (revealed_ || !revealDue())
        return;
    revealDelay_ -= dt;
    if (revealDelay_ <= 0)
        showResult();
    else
        engine::wantFrameIn(revealDelay_);
}

// The stake input

void TaiXiuBoard::on_door(bool isTai) {
    // noDoor equals neither side, so a player without a stake may open either door.
    if (phase_ != betting || stakedDoor_ == (isTai ? xiu : tai))
        return;
    taiSelected_ = isTai;
    composed_ = 0;
    // Typing goes off before the boxes are rewritten, so that a text change reported by them
    // cannot alter composed_.
    typing_ = false;
    showPlaceholders();
    // Comes after showPlaceholders(), which writes the door names into both boxes. The blank
    // clears the chosen one, and leadingNumber() skips it if the player types behind it.
    ui::find<CustomUIEditBox>(this, isTai ? "datTai" : "datXiu")->setString(" ");
    visibleButtonBet(true);
}

void TaiXiuBoard::on_chip(std::int64_t value) {
    // Compares against the room left below the maximum, since adding first could overflow a signed
    // number. A chip that does not fit leaves the amount as it was.
    composed_ = composed_ > std::numeric_limits<std::int64_t>::max() - value ? composed_ : composed_ + value;
    changeNumberCuaDat();
}

void TaiXiuBoard::changeNumberCuaDat() {
    ui::find<CustomUIEditBox>(this, taiSelected_ ? "datTai" : "datXiu")
        ->setString(app_utils::getSplitMoney(composed_));
}

void TaiXiuBoard::on_number_different() {
    typing_ = true;
    auto* box = ui::find<CustomUIEditBox>(this, taiSelected_ ? "datTai" : "datXiu");
    box->setTouchEnabled(true);
    box->focus();
}

// The door argument is ignored: the amount belongs to the door picked last in on_door(). Changes
// are taken only in typing mode, which keeps door names and formatted chip sums from being read
// back as stakes.
void TaiXiuBoard::editBoxTextChange(bool, const std::string& typed) {
    if (typing_)
        composed_ = leadingNumber(typed);
}

// An amount of 0 or less sends nothing and just closes the input. The type sent matches Door, 1
// for Tài and 0 for Xỉu. The balance is left alone until on_bet() brings the room's figure, and
// closing clears composed_, so a second tap cannot repeat the stake.
void TaiXiuBoard::on_ok() {
    if (composed_ > 0) {
        connection_object params;
        params.put("money", composed_);
        params.put("type", taiSelected_ ? 1 : 0);
        send(cmd::__BET__, params);
    }
    hideStakeInput();
}

void TaiXiuBoard::on_cancel() {
    hideStakeInput();
}

void TaiXiuBoard::on_info(bool log) {
    auto* panel = TaiXiu_Info_Controller::create(log, variant_.infoLayout);
    // The panel is opened before the log is requested, so it is already there to read the reply.
    ui::openPopup(this, panel);
    if (log)
        net::sendToZone(this, cmd::__LOBBY__, cmd::__GET_LOG_TAIXIU__);
}

void TaiXiuBoard::showPlaceholders() {
    // A box takes a tap only while the player types in it: a tap on it otherwise goes to its door, and the
    // door's name in it is not typed after.
    for (auto* box : {ui::find<CustomUIEditBox>(this, "datTai"), ui::find<CustomUIEditBox>(this, "datXiu")}) {
        box->blur();
        box->setTouchEnabled(false);
    }
    ui::find<CustomUIEditBox>(this, "datTai")->setString(text("DAT_TAI"));
    ui::find<CustomUIEditBox>(this, "datXiu")->setString(text("DAT_XIU"));
}

void TaiXiuBoard::visibleButtonBet(bool show) {
    for (int chip = 0; chip < static_cast<int>(chipValues.size()); ++chip)
        ui::setVisible(this, fmt::format("buttonBet_{}", chip), show);
    for (const char* button : {"numberDifferent_button", "Ok_button", "Cancel_button"})
        ui::setVisible(this, button, show);
}

void TaiXiuBoard::hideStakeInput() {
    composed_ = 0;
    typing_ = false;
    showPlaceholders();
    visibleButtonBet(false);
}
