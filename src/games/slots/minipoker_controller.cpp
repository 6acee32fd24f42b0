/*
 * Runs a floating five-card slot machine. A lever pull or auto spin reaches `doSpin`, which takes
 * the stake and sends the bet; the server's reply starts the reels, and `onSpinDone` settles the
 * balance and shows the win. `state_` goes from waiting to bet sent to spin and back, and
 * `undoSpin` returns it to waiting after a refusal. `ready_` holds back play until the table's
 * data has come, and `betLock_` freezes mode and level while a bet is open. Balances live in the
 * user cache, and `update` counts the labels toward them.
 */
#include "games/slots/minipoker_controller.h"

#include "app/app_string.h"
#include "app/app_utils.h"
#include "app/atlas_cache.h"
#include "app/game_type.h"
#include "app/media_cache.h"
#include "app/navigation.h"
#include "app/settings.h"
#include "app/user_cache.h"
#include "games/slots/level_label.h"
#include "games/slots/minipoker_effects.h"
#include "games/slots/minipoker_panels.h"
#include "games/slots/spin_frames.h"
#include "platform/engine/actions/actions.h"
#include "platform/engine/core/frames.h"
#include "platform/engine/core/log.h"
#include "platform/engine/text/label.h"
#include "ui/view.h"
#include "ui/widgets/image_view.h"

#include <fmt/core.h>

#include <algorithm>

namespace act = engine::act;
namespace mp = slots::minipoker;

namespace minipoker {
std::string getStringByKey(std::string_view key) {
    return app_string::text("config/minipoker.plist", key);
}
} // namespace minipoker

namespace {

constexpr char atlas[] = "pack/minipoker.plist";
constexpr char buttonSound[] = "SLOT_BUTTON";
// Timers made in advance; `getActionNode` adds more when these are busy.
constexpr int timerNodes = 3;
constexpr float leverPullScale = 0.9f;
constexpr float leverRestScale = 1.0f;
// This and the next are heights above the place that the layout gives the lever, so a drag can
// move it by 25.
constexpr float leverRest = 45;
constexpr float leverPulled = 20;
// A drag shorter than this counts as a tap and gets the full pull animation.
constexpr float leverTapRange = 10;
constexpr float winRise = 40;
/// The coin font is drawn at the size at which it reads.
constexpr float winLabelScale = 1;
constexpr float winSeconds = 1.5f;
constexpr float resultNameSeconds = 2;
constexpr float fiveCardDelay = 1;
constexpr float moneyWinSoundDelay = 0.5f;
// Extra wait after a win before the next automatic spin; a loss goes on without it.
constexpr float autoSpinPause = 1;
constexpr float blinkSeconds = 0.3f;
/// The board light's glow changes thirty times a second, held still between: its strips are drawn again in
/// every other frame of the lobby under the board, and over a still screen it needs thirty frames, not sixty.
constexpr float lightStepsPerSecond = 30;
constexpr float fadeSeconds = 0.1f;
constexpr float modeToastSeconds = 1;
constexpr float moneyToastSeconds = 2;
constexpr float refusalToastSeconds = 1;
constexpr int cardsDealt = 5;

// The picture with the name of a hand, or null for type 0 and for a number that is no hand type,
// so the caller has to test the result.
const char* handPicture(int type) {
    static constexpr const char* pictures[mp::handTypeCount]{nullptr,
                                                             "txt_pairj.png",
                                                             "txt_twopair.png",
                                                             "txt_three.png",
                                                             "txt_straight.png",
                                                             "txt_flush.png",
                                                             "txt_fullhouse.png",
                                                             "txt_four.png",
                                                             "txt_straightflush.png",
                                                             "txt_royalflush.png"};
    return mp::isHandType(type) ? pictures[type] : nullptr;
}

void playSound(const char* key) {
    if (media_cache::getSound())
        media_cache::play(key);
}

/// The reply's cards, when they are five different card numbers.
std::optional<std::vector<int>> dealtCards(const connection_object& reply) {
    std::vector<int> cards;
    for (int card : *reply.getIntArray("cards")) {
        if (card < 0 || card > 51 || std::ranges::count(cards, card) > 0)
            return std::nullopt;
        cards.push_back(card);
    }
    if (cards.size() != cardsDealt)
        return std::nullopt;
    return cards;
}

} // namespace

// The constructor builds the whole view itself, which is why `create` uses `engine::create` and
// not `createAndInit`.
MinipokerController::MinipokerController() {
    init();
}

MinipokerController* MinipokerController::create(const std::string& roomName) {
    auto* machine = engine::create<MinipokerController>();
    // Comes after construction because `init` clears the room name.
    machine->updateRoomName(roomName);
    return machine;
}

int MinipokerController::gameId() const {
    return game_model::GameType::__MINI_POKER__.id;
}

bool MinipokerController::init() {
    CommonGameCardController::init();
    // The view comes first: the steps below look up their nodes in it.
    setView(ui::load("xml/game/minipoker/minipoker.xml", this));
    floating_board::popIn(getView());
    board_ = ui::find(this, "layout_main");
    bindTouches();
    bindHandlers();
    state_ = MiniPokerState::waiting;
    roomName_.clear();
    createGestureHandle();

    engine::Node* winBox = ui::find(this, "bound_win_money");
    engine::TextStyle style;
    style.font = "fontgame/coin_font.fnt";
    style.align = engine::TextAlign::Center;
    winLabel_ = engine::make<engine::Label>("", style);
    winLabel_->setScale(winLabelScale);
    winLabel_->setPosition({winBox->width() / 2, winBox->height() / 2 + 10});
    // Unseen until the first win, when `showEffectMoneyWin` fades it in.
    winLabel_->setOpacity(0);
    winBox->addChild(winLabel_);
    // Kept because the label rises with each win and has to start from here again.
    winLabelHome_ = winLabel_->position();

    moneyShown_ = jackpotTarget_ = jackpotShown_ = 0;
    betLock_ = false;
    reels_ = std::make_unique<SpinController>(getView());
    for (int node = 0; node < timerNodes; ++node) {
        timers_.push_back(engine::make<engine::Node>());
        getView()->addChild(timers_.back());
    }
    effects_ = engine::createAndInit<MinipokerEffects>();
    addSubController(effects_);
    effects_->setupView(getView());
    ui::setVisible(this, "boad_light", false);
    showAutoSpin();
    return true;
}

void MinipokerController::bindTouches() {
    ui::onTap(this, "close", [this] {
        playSound(buttonSound);
        leave_.close(this);
    });
    ui::onTap(this, "click_top_history", [this] { openPanel(MiniPokerTopController::create()); });
    ui::onTap(this, "click_info", [this] { openPanel(MiniPokerHistoryController::create()); });
    ui::onTap(this, "click_help", [this] {
        auto* panel = MiniPokerHelpController::create();
        panel->setModel(model_);
        openPanel(panel);
    });
    ui::onTap(this, "click_change_bet", [this] {
        // The mode decides which balance `cachedMoney` and `setUserMoney` touch. A change during a
        // bet would let `undoSpin` give the stake back to the wrong one. The subtraction swaps the
        // modes 0 and 1.
        if (!betLock_ && ready_)
            setGameMode(1 - model_.getPlayMode(), true);
        playSound(buttonSound);
    });
    ui::onTap(this, "click_toggle_auto", [this] { onClickToggleAuto(); });
    for (int level = 0; level < levelButtons; ++level) {
        ui::onTap(this, fmt::format("touch_bet{}", level + 1), [this, level] {
            // The level stays put while a bet is open, and the tap makes no sound.
            if (betLock_)
                return;
            setSelectedBetIndex(level, false);
            playSound(buttonSound);
        });
    }
    floating_board::bindDrag(this, "layout_main", {"close_button"});
}

void MinipokerController::bindHandlers() {
    using Self = MinipokerController;
    command_handlers.add(cmd::__MINIPOKER_TABLE_INFO__, this, &Self::onResponseJoinedRoom);
    command_handlers.add(cmd::__MINIPOKER_BET__, this, &Self::onResponseBetMoney);
    command_handlers.add(cmd::__MINIPOKER_UPDATE_JACKPOT__, this, &Self::onResponseUpdateJackpot);
    command_handlers.add(cmd::__MINIPOKER_LEAVE_ROOM__, this, &Self::onResponseLeaveRoom);
    // The winners' panel hears of a jackpot won itself.
    command_handlers.add(cmd::__MINIPOKER_WIN_JACKPOT__, [](const connection_object&) {});
    // Accepted without effect; the reels start from the bet's reply.
    command_handlers.add(cmd::__MINIPOKER_PLAY__, [](const connection_object&) {});
}

void MinipokerController::openPanel(Controller* panel) {
    ui::openPopup(this, panel);
    playSound(buttonSound);
}

void MinipokerController::onLinked() {
    Updating<CommonGameCardController>::onLinked();
    // Asks for the stakes, balances and jackpots. Until `onResponseJoinedRoom` has them, `ready_`
    // stays false and a pull of the lever sends no bet.
    send(cmd::__MINIPOKER_TABLE_INFO__);
    checkFirstTime();
    __mini_game_to_top(this);
}

void MinipokerController::onRemove() {
    // The request to leave goes out before the controller and its view are taken down.
    requestLeaveRoom();
    Updating<CommonGameCardController>::onRemove();
    ui::closeView(this);
}

void MinipokerController::send(const char* command, const connection_object& params) {
    net::sendToRoom(this, cmd::__MINIPOKER__, command, params);
}

void MinipokerController::requestLeaveRoom() {
    leave_.leave();
}

// The server's replies

void MinipokerController::onResponseJoinedRoom(const connection_object& reply) {
    model_.onResponseRoomInfo(reply);
    // Without a mode there is nothing to bet with, so `ready_` is left false and the buttons for
    // play do nothing.
    if (!model_.hasMode(MiniPokerModel::coinMode) && !model_.hasMode(MiniPokerModel::freeMode)) {
        engine::log::warning("A mini poker table without play modes leaves the machine waiting");
        return;
    }
    ready_ = true;
    // The table's balances are the server's, so the user cache takes them.
    for (const int mode : {MiniPokerModel::freeMode, MiniPokerModel::coinMode}) {
        if (!model_.hasMode(mode))
            continue;
        // `setUserMoney` writes to the balance of the current mode, so the model has to switch
        // before each write.
        model_.setPlayMode(mode);
        setUserMoney(model_.getUserMoney(mode), false);
    }
    model_.setPlayMode(MiniPokerModel::freeMode);
    // Forced, because the model may already stand at level 0, and the call would then return
    // before drawing the chosen button.
    setSelectedBetIndex(0, true);
    setGameMode(MiniPokerModel::coinMode, false);
}

void MinipokerController::onResponseBetMoney(const connection_object& reply) {
    if (!reply.containsKey("can_bet")) {
        engine::log::warning("A mini poker bet reply without \"can_bet\" is dropped");
        return;
    }
    // Only one reply belongs to a bet. A second one, or one that comes after `undoSpin`, would
    // start the reels without a stake.
    if (state_ != MiniPokerState::betSent) {
        engine::log::warning("A mini poker bet reply that nothing asked for is dropped");
        return;
    }
    const int answer = reply.getInt("can_bet");
    if (answer == 0)
        return undoSpin(reply.textOr("message", ""));
    if (answer != 1)
        return;
    // The fields are checked before anything changes, so that a damaged reply ends as a refusal
    // with the stake returned and not as half a spin.
    for (const char* key : {"card_type", "money_win", "cards", "money"}) {
        if (!reply.containsKey(key)) {
            engine::log::warning("A mini poker bet reply without \"{}\" counts as a refusal", key);
            return undoSpin("");
        }
    }
    const int type = reply.getInt("card_type");
    std::optional<std::vector<int>> cards = dealtCards(reply);
    if (!mp::isHandType(type) || !cards) {
        engine::log::warning("A mini poker bet reply with hand {} or damaged cards counts as a refusal",
                             type);
        return undoSpin("");
    }
    int shownType = type;
    // A test replaces the hand that the reels show, while the win and the balance remain those of
    // the reply.
    if (tests_.enabled()) {
        const MiniPokerTestCase& test = tests_.nextTest();
        shownType = test.handType;
        cards = std::vector<int>(test.cards.begin(), test.cards.end());
    }
    const std::int64_t won = reply.getMoney("money_win");
    // Kept in the model for now. Shown at once, the new balance would give away the win while the
    // reels still turn.
    model_.setSelectedUserMoney(reply.getMoney("money"));
    effects_->stopEffects();
    showEffectSetType(0, 0, false);
    playSound("MINIPOKER_SPIN");
    // The callback carries its own copies of the type and the win, since it runs when the reply is
    // gone.
    reels_->spinWithCallback(shownType, *cards, [this, shownType, won] { onSpinDone(shownType, won); });
    state_ = MiniPokerState::spin;
}

// Takes back everything that `doSpin` did: reels, light, stake, lock and state. It serves refusals
// by the server and replies that cannot be used, which come with an empty message and so show no
// toast.
void MinipokerController::undoSpin(const std::string& message) {
    if (!message.empty())
        navigation::toast(message, refusalToastSeconds);
    state_ = MiniPokerState::waiting;
    reels_->stopSpinWhenCannotBet();
    reels_->cancelSpin();
    showEffectBoard(false);
    // The amount that the request took comes back, on the label and in the user cache.
    setUserMoney(cachedMoney() + staked_, true);
    // Cleared once returned, so that the same stake cannot be added twice. From 50,000 a bet of
    // 1,000 leaves 49,000 in the cache, and the refund makes it 50,000 again.
    staked_ = 0;
    betLock_ = false;
    // Auto spin would otherwise send the refused bet again.
    stopAutoSpin();
}

void MinipokerController::onResponseUpdateJackpot(const connection_object& reply) {
    model_.onResponseUpdateJackpot(reply);
    // The model takes the update as a whole, but the label follows only the jackpot of the chosen
    // level, and it counts there instead of jumping.
    setJackpotMoney(model_.getSelectedJackpotMoney(), false);
}

void MinipokerController::onResponseLeaveRoom(const connection_object&) {
    ui::close(this);
}

// Levels and modes

void MinipokerController::setSelectedBetIndex(int index, bool force) {
    if (!ready_ || index < 0 || index >= levelButtons)
        return;
    // Choosing the current level again changes nothing unless the caller forces a redraw.
    if (index == model_.getSelectedBetIndex() && !force)
        return;
    const int previous = model_.getSelectedBetIndex();
    auto look = [](engine::Node* view, int level, bool chosen) {
        ui::find<CustomUIImageView>(view, fmt::format("bg_bet{}", level + 1))
            ->setSpriteFrame(
                atlas_cache::getSpriteFrame(atlas, chosen ? "btn_betchoice.png" : "btn_bet.png"));
        slots::showChosenLevel(ui::find<CustomRichText>(view, fmt::format("bet{}", level + 1)), chosen);
    };
    // A forced call with the same index skips this, as the button is drawn as chosen right after.
    if (previous >= 0 && previous < levelButtons && previous != index)
        look(getView(), previous, false);
    look(getView(), index, true);
    // The index has to be set before the next line, which reads the jackpot of the selected level.
    model_.setSelectedBetIndex(index);
    setJackpotMoney(model_.getSelectedJackpotMoney(), false);
}

void MinipokerController::setGameMode(int mode, bool withToast) {
    if (mode != MiniPokerModel::freeMode && mode != MiniPokerModel::coinMode)
        return;
    engine::Node* swap = ui::find(this, "swap_game_type");
    swap->stopAllActions();
    swap->runAction(act::sequence({act::scaleTo(0.1f, 0.8f), act::scaleTo(0.1f, 1)}));
    // Automatic spins were started for one balance and must not go on with the other.
    stopAutoSpin();
    // Set before the loop, so that the stakes written on the buttons are read under the new mode.
    model_.setPlayMode(mode);
    for (int level = 0; level < levelButtons; ++level)
        ui::setText(this, fmt::format("bet{}", level + 1), model_.getBetAtIndex(level));
    const bool free = mode == MiniPokerModel::freeMode;
    // `icon_mode_free` shows during coin play and `icon_free` during free play: the first pair
    // tells what a tap would switch to, the second what is in use.
    ui::setVisible(this, "icon_mode_free", !free);
    ui::setVisible(this, "icon_mode_money", free);
    ui::setVisible(this, "icon_free", free);
    ui::setVisible(this, "icon_money", !free);
    if (withToast)
        navigation::toast(minipoker::getStringByKey(free ? "GAME_FREE" : "GAME_MONEY"), modeToastSeconds);
}

// Spinning

void MinipokerController::onClickToggleAuto() {
    playSound(buttonSound);
    if (!ready_ || !ui::findOptional(this, "checkbox_auto"))
        return;
    model_.toggleAutoSpin();
    showAutoSpin();
    // If a spin is under way, nothing starts here; `autoResetState` makes the check when it is
    // over.
    if (state_ == MiniPokerState::waiting && model_.isAutoSpin())
        doCheckAutoSpin();
}

// Draws the switch from the model, so it has to follow each change of the auto spin state.
void MinipokerController::showAutoSpin() {
    const bool on = model_.isAutoSpin();
    ui::setVisible(this, "checkbox_auto", on);
    ui::setVisible(this, "auto_spin", !on);
    ui::setVisible(this, "stop_spin", on);
}

void MinipokerController::stopAutoSpin() {
    model_.stopAutoSpin();
    showAutoSpin();
}

void MinipokerController::doCheckAutoSpin() {
    // One bet at a time: a check that comes while a spin is under way waits for the next.
    if (state_ != MiniPokerState::waiting || betLock_ || !model_.isAutoSpin())
        return;
    // Checked here as well as in `doSpin`, so that the lever does not move for a bet that cannot
    // be paid.
    if (!model_.canBet() || cachedMoney() < model_.getSelectedBetMoney()) {
        navigation::toast(minipoker::getStringByKey("NOT_ENOUGH_MONEY"), moneyToastSeconds);
        return stopAutoSpin();
    }
    if (model_.getAutoSpinTime() < 1)
        return;
    doActionSpin();
    doSpin();
    // Counted when the bet goes out, not when the reels stop. With one spin left the count falls
    // to 0 and auto spin turns off at once, while that last spin runs to its end.
    model_.decreaseAutoSpinTime();
    if (model_.getAutoSpinTime() <= 0)
        stopAutoSpin();
}

// Moves the lever in any state; whether a bet follows is decided in `doSpin`.
void MinipokerController::pullLever() {
    doActionSpin();
    doSpin();
}

void MinipokerController::doSpin() {
    if (!ready_ || state_ != MiniPokerState::waiting || betLock_)
        return;
    const int amount = model_.getSelectedBetMoney();
    const std::int64_t balance = cachedMoney();
    // The cached balance may have changed outside this machine since the last spin, so the model
    // takes it over before it is asked whether it can bet.
    model_.setSelectedUserMoney(balance);
    if (!model_.canBet() || balance < amount) {
        navigation::toast(minipoker::getStringByKey("NOT_ENOUGH_MONEY"), moneyToastSeconds);
        if (model_.isAutoSpin())
            stopAutoSpin();
        return;
    }
    betLock_ = true;
    // Set before the request goes out, because a reply is dropped in any state but this one.
    state_ = MiniPokerState::betSent;
    send(cmd::__MINIPOKER_BET__, {{"type", model_.getPlayMode()}, {"bet_money", amount}});
    // Remembered for `undoSpin`, as the cached balance is lowered on the next line, before the
    // server has agreed.
    staked_ = amount;
    setUserMoney(balance - amount, true);
    playSound("MINIPOKER_BET");
    reels_->preSpin();
    showEffectBoard(true);
    effects_->stopEffects();
    showEffectSetType(0, 0, false);
}

void MinipokerController::onSpinDone(int handType, std::int64_t won) {
    // The bet is settled and the server's balance already accounts for it, so there is nothing
    // left to return.
    staked_ = 0;
    // The server's balance, which includes the win, reaches the label and the user cache now.
    setUserMoney(model_.getSelectedUserMoney(), false);
    showResult(handType, won, resultNameSeconds);
    autoResetState(handType);
    // Level and mode can be changed from here on, but a new spin cannot start yet: `state_` stays
    // at spin until the timer set by `autoResetState` fires.
    betLock_ = false;
}

void MinipokerController::showResult(int type, std::int64_t won, float seconds) {
    showEffectBoard(false);
    if (type == mp::noWin)
        return;
    // The second sound follows the first by half a second. `playSound` asks for the sound setting
    // when it plays, so switching sound off in between silences it.
    after(moneyWinSoundDelay, [] { playSound("MINIPOKER_MONEY_WIN"); });
    playSound("MINIPOKER_WIN");
    // The royal flush shows its effect alone. Other five-card hands let the amount rise first and
    // start the effect a second later; smaller hands show the amount together with the hand's
    // name.
    if (type == mp::royalFlush) {
        effects_->showEffect(type, mp::effectSeconds(type));
    } else if (mp::isFiveCardHand(type)) {
        showEffectMoneyWin(won, winSeconds, true);
        after(fiveCardDelay, [this, type] { effects_->showEffect(type, mp::effectSeconds(type)); });
    } else {
        showEffectMoneyWin(won, winSeconds, true);
        showEffectSetType(type, seconds, true);
    }
}

void MinipokerController::showEffectMoneyWin(std::int64_t amount, float duration, bool show) {
    winLabel_->setVisible(show);
    // The previous win left the label 40 higher.
    winLabel_->setPosition(winLabelHome_);
    if (!show)
        return;
    winLabel_->setText(fmt::format("+ {}", amount));
    winLabel_->stopAllActions();
    // The last run ended fully faded, so the fade-in of no length makes the label visible at once;
    // then it rises and fades over the same time.
    winLabel_->runAction(act::sequence(
        {act::fadeIn(0), act::together({act::fadeOut(duration),
                                        act::moveTo(duration, winLabelHome_ + engine::Vec2{0, winRise})})}));
}

// Shows or hides the name of the hand. A shown name has no timer to remove it: it stays until the
// next spin asks to hide it.
void MinipokerController::showEffectSetType(int type, float, bool show) {
    auto* name = ui::find<CustomUIImageView>(this, "txt_set");
    name->stopAllActions();
    if (!show) {
        name->runAction(act::fadeOut(fadeSeconds));
        return;
    }
    const char* picture = handPicture(type);
    if (!picture)
        return;
    name->setSpriteFrame(atlas_cache::getSpriteFrame(atlas, picture));
    name->runAction(act::fadeIn(fadeSeconds));
}

void MinipokerController::showEffectBoard(bool show) {
    engine::Node* light = ui::find(this, "boad_light");
    // A blink cut short may have left the light dim, which is why the opacity is set again below
    // before a new one starts.
    light->stopAllActions();
    light->setVisible(show);
    if (show) {
        light->setOpacity(255);
        light->runAction(slots::blinking(blinkSeconds, lightStepsPerSecond));
    }
}

// Returns the machine to waiting when the hand's effect is over. After a loss the next automatic
// spin is tried at that moment, after a win one second later. In that second the player may
// already pull the lever; the state check in `doCheckAutoSpin` then prevents a second bet.
void MinipokerController::autoResetState(int type) {
    const bool lost = type == mp::noWin || type == -1;
    engine::Node* timer = getActionNode();
    timer->runAction(act::sequence({act::delay(mp::effectSeconds(type)), act::call([this, lost] {
                                        state_ = MiniPokerState::waiting;
                                        if (lost)
                                            doCheckAutoSpin();
                                    }),
                                    act::delay(autoSpinPause), act::call([this, lost] {
                                        if (!lost)
                                            doCheckAutoSpin();
                                    })}));
}

// Runs a step later on a timer of its own, so that delays which overlap do not disturb each other.
void MinipokerController::after(float seconds, std::function<void()> step) {
    getActionNode()->runAction(act::sequence({act::delay(seconds), act::call(std::move(step))}));
}

// Gives a node with no running action, adding one when the others are busy; nodes are kept for
// reuse. The caller should start its action right away, since until then the next call would get
// the same node.
engine::Node* MinipokerController::getActionNode() {
    for (const auto& timer : timers_) {
        if (timer->runningActionCount() == 0)
            return timer;
    }
    timers_.push_back(engine::make<engine::Node>());
    getView()->addChild(timers_.back());
    return timers_.back();
}

// The lever, the tutorial

void MinipokerController::createGestureHandle() {
    lever_ = ui::find(this, "poll");
    // If the layout puts the lever at 100, it rests at 145 and a drag takes it no lower than 120.
    leverMaxY_ = lever_->position().y + leverRest;
    leverMinY_ = lever_->position().y + leverPulled;
    lever_->setPositionY(leverMaxY_);
    ui::onTouch(this, "touch_poll", [this](engine::Widget* area, engine::TouchPhase phase) {
        // The lever is dead during a spin and under auto spin, whose bets come from
        // `doCheckAutoSpin`.
        if (state_ != MiniPokerState::waiting || model_.isAutoSpin())
            return;
        engine::Node* parent = lever_->parent();
        if (phase == engine::TouchPhase::Began) {
            // Touches come in scene coordinates and the lever moves in those of its parent, so
            // they are converted before the two are compared.
            leverLastY_ = parent->fromScene(area->touchBeganPosition()).y;
        } else if (phase == engine::TouchPhase::Moved) {
            const float y = parent->fromScene(area->touchMovePosition()).y;
            const float leverY = std::clamp(lever_->position().y + y - leverLastY_, leverMinY_, leverMaxY_);
            // Follows the finger even when the lever has reached its limit, so it moves again as
            // soon as the finger turns back.
            leverLastY_ = y;
            lever_->setPositionY(leverY);
            // Shrinks the lever in step with the pull: with limits of 145 and 120, a height of
            // 132.5 gives 0.95 and the lowest point 0.9.
            lever_->setScale(leverRestScale - (leverRestScale - leverPullScale) * (leverMaxY_ - leverY) /
                                                  (leverMaxY_ - leverMinY_));
        } else {
            // A tap or a tiny drag plays the whole pull, while a real drag only springs back from
            // where it was let go. Both then try to spin.
            if (leverMaxY_ - lever_->position().y < leverTapRange) {
                doActionSpin();
            } else {
                lever_->stopAllActions();
                lever_->runAction(
                    act::together({act::easeBackIn(act::moveTo(0.1f, {lever_->position().x, leverMaxY_})),
                                   act::scaleTo(0.1f, leverRestScale)}));
            }
            doSpin();
        }
    });
}

void MinipokerController::doActionSpin() {
    lever_->stopAllActions();
    const float x = lever_->position().x;
    // Here `leverPulled` is a distance down from the rest position: from 145 the lever goes to
    // 125, a little above the lowest point of a drag. This is animation only and sends nothing.
    lever_->runAction(act::sequence({act::moveTo(0.16f, {x, leverMaxY_ - leverPulled}),
                                     act::easeBackIn(act::moveTo(0.1f, {x, leverMaxY_}))}));
}

// Covers the machine with the tutorial on first use and hides the board until it is tapped away.
// Without both tutorial nodes in the layout the machine opens as usual.
void MinipokerController::checkFirstTime() {
    auto* tutorial = ui::findOptional(this, "tutorial");
    auto* layout = ui::findOptional<engine::Widget>(this, "tutorial_layout");
    if (!Settings::getInstance()->isFirsTimeMinipoker() || !tutorial || !layout || !board_)
        return;
    board_->setVisible(false);
    layout->setVisible(true);
    // Taps count only after the fade-in and two more seconds, so that a hasty tap does not skip
    // the text.
    layout->setTouchEnabled(false);
    tutorial->setVisible(true);
    tutorial->setOpacity(0);
    tutorial->runAction(act::sequence(
        {act::fadeIn(0.2f), act::delay(2), act::call([layout] { layout->setTouchEnabled(true); })}));
    ui::onTap(this, "tutorial_click", [this, tutorial, layout] {
        tutorial->stopAllActions();
        tutorial->runAction(act::fadeOut(0.2f));
        layout->setTouchEnabled(false);
        // The layout waits 0.4 seconds before it goes, longer than the fade of 0.2.
        layout->runAction(act::sequence({act::delay(0.4f), act::removeSelf()}));
        board_->setVisible(true);
        // Stored only on this tap; a player who leaves before it sees the tutorial again next
        // time.
        Settings::getInstance()->setFirstTimeMinipoker(false);
    });
}

// The labels

std::int64_t MinipokerController::cachedMoney() const {
    // The play mode picks one of two balances, so a caller that wants a particular one has to set
    // the mode first.
    return model_.getPlayMode() == MiniPokerModel::coinMode ? game_model::__user_cache__->money
                                                            : game_model::__user_cache__->free_chip_money;
}

// Writes the balance of the current mode to the user cache. With `now` the label jumps to the
// amount, as when a stake is taken; without it the old number stays and `update` counts toward the
// new one, as after a win.
void MinipokerController::setUserMoney(std::int64_t amount, bool now) {
    if (model_.getPlayMode() == MiniPokerModel::coinMode)
        game_model::__user_cache__->money = amount;
    else
        game_model::__user_cache__->free_chip_money = amount;
    if (now) {
        moneyShown_ = amount;
        if (ready_)
            ui::setText(this, "lb_money", app_utils::getSplitMoneyByDot(amount));
    }
}

void MinipokerController::setJackpotMoney(std::int64_t amount, bool now) {
    jackpotTarget_ = amount;
    if (now && ready_)
        ui::setText(this, "lb_jackpot", app_utils::getSplitMoneyByDot(amount));
}

void MinipokerController::update(float dt) {
    // Read from the cache in each update, so a balance changed elsewhere, or a switch of mode,
    // also makes the label count.
    const std::int64_t target = cachedMoney();
    if (moneyShown_ != target) {
        moneyShown_ = mp::easeToward(moneyShown_, target, mp::moneySnap);
        if (ready_)
            ui::setText(this, "lb_money", app_utils::getSplitMoneyByDot(moneyShown_));
        // Another frame is asked for only while a number is still moving or the reels spin, so a
        // machine at rest requests none from here.
        engine::wantFrame();
    }
    if (jackpotShown_ != jackpotTarget_) {
        jackpotShown_ = mp::easeToward(jackpotShown_, jackpotTarget_, mp::jackpotSnap);
        if (ready_)
            ui::setText(this, "lb_jackpot", app_utils::getSplitMoneyByDot(jackpotShown_));
        engine::wantFrame();
    }
    // The reels advance even when no label changes; their state is read after the step, so a spin
    // that has just ended asks for no further frame.
    reels_->update(dt);
    if (reels_->getState() == SpinState::spinning)
        engine::wantFrame();
}
