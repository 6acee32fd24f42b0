// What the machine does after a spin: the reels, the win, the bonus boxes, the free spins and the lines.
#include "app/app_utils.h"
#include "app/media_cache.h"
#include "app/navigation.h"
#include "app/user_cache.h"
#include "games/slots/button_controller.h"
#include "games/slots/rules/bonus_boxes.h"
#include "games/slots/schedule_label.h"
#include "games/slots/slot_controller.h"
#include "games/slots/slot_easings.h"
#include "games/slots/slot_widgets.h"
#include "games/slots/spin_frames.h"
#include "platform/engine/actions/actions.h"
#include "platform/engine/core/frames.h"
#include "platform/engine/core/log.h"
#include "platform/engine/core/random.h"
#include "platform/engine/effects/particle_effect.h"
#include "platform/engine/render/segments.h"
#include "ui/view.h"
#include "ui/widgets.h"

#include <cmath>
#include <fmt/core.h>

namespace act = engine::act;
using engine::Node;

namespace {

constexpr float winSeconds = 3;
constexpr float lineSeconds = 2;
constexpr float cycleStartSeconds = 1;
constexpr float snapSeconds = 0.75f;
constexpr float blinkSeconds = 0.5f;
constexpr float lightBlinkSeconds = 0.3f;
/// The board light's glow changes thirty times a second, where the reels under it are not drawn again.
constexpr float lightStepsPerSecond = 30;
constexpr float lightFadeSeconds = 0.2f;
constexpr float designHeight = 675;
// Fifteen steps of 0.1 seconds: a win counts up in about 1.5 seconds.
constexpr int winSteps = 15;
constexpr float winStepSeconds = 0.1f;
constexpr float balanceDelay = 2;
constexpr float burstSeconds = 2;
constexpr float volcanoHeights[] = {-140, -70, 0};
constexpr float volcanoBase = 40;

// Adds a burst that removes itself after the given seconds, so callers keep no pointer to it and
// have nothing to clean up.
void addBurst(Node* parent, engine::Vec2 at, int z, float seconds) {
    auto* burst = engine::create<engine::ParticleEffect>("graphics/effects/volcano.plist");
    burst->setPosition(at);
    burst->setLocalZ(z);
    parent->addChild(burst);
    burst->runAction(act::sequence({act::delay(seconds), act::removeSelf()}));
}

} // namespace

// Drives the machine by its state. READY, SPINNING, SHOW_WIN and SHOW_LINES have work here; BONUS
// has none, because the player's picks move it on and closeBonus ends it.
void SlotController::update(float dt) {
    followPageDots();
    // Another screen may have changed the coins, a recharge for one. Not in the bonus game, whose boxes are
    // still to be paid out.
    if (typeMoney_ == REAL_MONEY && (state_ == READY || state_ == SHOW_LINES) && numFreeSpin_ == 0 &&
        game_model::__user_cache__->money != money_) {
        money_ = game_model::__user_cache__->money;
        coinMoney_ = money_;
        showBalance(money_);
    }
    switch (state_) {
    case READY:
        showTotalBet();
        break;
    case SPINNING:
        moveReels(dt);
        break;
    case SHOW_WIN:
        updateShowWin(dt);
        break;
    case SHOW_LINES:
        updateShowLines(dt);
        break;
    case BONUS:
        break;
    }
}

// Sets the state before running its entry code, because that code may change the state again:
// enterBonus goes straight on to SHOW_LINES when there is no bonus. For the same reason nothing
// may follow the entry call, as it would run after the nested change.
void SlotController::changeState(SlotState state) {
    state_ = state;
    ++stateChanges_;
    switch (state) {
    case READY:
        return enterReady();
    case SPINNING:
        return enterSpinning();
    case SHOW_WIN:
        return enterShowWin();
    case BONUS:
        return enterBonus();
    case SHOW_LINES:
        return enterShowLines();
    }
}

// The play button follows the argument alone. The bet and line controls also stay off for as long
// as free-spin credit is in use. The auto button is not touched here.
void SlotController::enableControls(bool enable) {
    enable ? playButton_->setEnable() : playButton_->setDisable();
    // Spins on the house keep the lines they were granted at.
    for (ButtonController* button : {maxButton_, oneLineButton_})
        enable && !isFreeSpinMode_ ? button->setEnable() : button->setDisable();
    ui::find<engine::Widget>(this, "list_line")->setTouchEnabled(enable && !isFreeSpinMode_);
    ui::find<engine::Widget>(this, "list_bet")->setTouchEnabled(enable && !isFreeSpinMode_);
}

void SlotController::enterReady() {
    if (isFreeSpinMode_)
        navigation::toast(fmt::format("Bạn có {} lượt quay miễn phí", freeSpinCount_), toastSeconds);
    Node* light = ui::find(this, "board-light");
    light->stopAllActions();
    light->runAction(act::fadeOut(lightFadeSeconds));
    releaseLines();
    enableControls(true);
    // In auto mode entering READY is what starts the next spin: updateShowLines comes here once
    // the last result has been shown. With a request still out no second one is sent.
    if (isAuto_) {
        if (!requestOut_) {
            waiting_ = true;
            spin();
        }
        if (numFreeSpin_ == 0) {
            autoButton_->touchDown();
            showAutoMark(true);
        } else {
            showAutoMark(false);
        }
    } else if (!requestOut_) {
        // With a request still out the flag keeps its value, since the machine is then still
        // waiting for an answer.
        waiting_ = false;
    }
}

// Starts the reels, which moveReels then advances on every update. The controls go off here and
// come back in enterShowLines, after the win and the bonus game.
void SlotController::enterSpinning() {
    Node* light = ui::find(this, "board-light");
    light->stopAllActions();
    light->runAction(slots::blinking(lightBlinkSeconds, lightStepsPerSecond));
    media_cache::play("SLOT_SPIN");
    getView()->runAction(
        act::sequence({act::delay(reelSpinSoundSeconds), act::call([] { media_cache::play("SLOT_SPIN"); })}));
    enableControls(false);
    if (isAuto_) {
        autoButton_->touchDown();
        // playNextFreeSpin lowers the count before it comes here, so the mark is already back
        // during the last free spin.
        showAutoMark(numFreeSpin_ == 0);
    }
    releaseLines();
    reelSet_->start();
}

// Copies the result onto the strips. The result is indexed by row first and the strips by reel
// first, hence the swapped indices.
void SlotController::writeResult() {
    for (int reel = 0; reel < slots::reelCount; ++reel) {
        auto& cells = reels_[static_cast<size_t>(reel)];
        for (int row = 0; row < slots::rowCount; ++row) {
            // The first row of a result is the top one, the last cell of the strip.
            cells[static_cast<size_t>(slots::stripLength - 1 - row)]->setID(
                result_.rows[static_cast<size_t>(row)][static_cast<size_t>(reel)]);
        }
    }
}

// Advances the reels by one frame and places their cells. When the reel set reports that all is
// done, the machine goes on to SHOW_WIN.
void SlotController::moveReels(float dt) {
    engine::wantFrame();
    const slots::ReelSet::Frame frame = reelSet_->step(dt);
    // The symbols are exchanged before the cells are placed, so this frame already shows them in
    // their new positions.
    if (frame.writeResult)
        writeResult();
    const float row = reelSet_->rowHeight();
    for (int reel = 0; reel < slots::reelCount; ++reel) {
        const slots::ReelStep step = frame.reels[static_cast<size_t>(reel)];
        // Only reels that move or have stopped in this very frame need placing. The others keep
        // their position, and a running settle animation is left alone.
        if (step != slots::ReelStep::moving && step != slots::ReelStep::stopped)
            continue;
        const float offset = reelSet_->reel(reel).offset;
        for (int cell = 0; cell < slots::stripLength; ++cell) {
            Node* view = reels_[static_cast<size_t>(reel)][static_cast<size_t>(cell)]->getView();
            const float y = slots::stripCellY(cell, offset, row);
            // A moving cell is simply put in its place. On the stopping frame a cell above its
            // resting place slides down to it in 0.75 seconds with a slight overshoot, while one
            // at or below it is set directly, so no cell travels upwards.
            if (step == slots::ReelStep::moving) {
                view->setPositionY(y);
            } else if (view->position().y > y) {
                view->runAction(act::easeBackOut(act::moveTo(snapSeconds, {view->position().x, y})));
            } else {
                view->setPositionY(y);
            }
        }
        if (step == slots::ReelStep::stopped)
            media_cache::play("SLOT_STOP_SPIN");
    }
    if (frame.done)
        changeState(SHOW_WIN);
}

// Picks the caption by the size of the win against stake_, the bet of the spin on show, which may
// differ from the bet now selected. The order of the captions has to match the values of winSize.
// The light goes out and the last win is written after 0.5 + 3 × 0.75 = 2.75 seconds, and the
// caption has faded half a second later.
void SlotController::showWinSize(std::int64_t win) {
    const char* const texts[] = {"text_win", "text_bigwin", "text_superwin", "text_megawin"};
    Node* text = ui::find(this, texts[static_cast<int>(slots::winSize(win, stake_))]);
    text->stopAllActions();
    text->setVisible(true);
    // The last run ended faded out, or was stopped at some point in between, so opacity and scale
    // have to be put back.
    text->setOpacity(255);
    text->setScale(1);
    text->runAction(act::sequence({act::scaleTo(0.5f, 1.05f), act::scaleTo(0.75f, 1),
                                   act::scaleTo(0.75f, 0.8f), act::scaleTo(0.75f, 1), act::call([this, win] {
                                       ui::setVisible(this, "light", false);
                                       ui::setText(this, "last_win", app_utils::getSplitMoney3(win));
                                   }),
                                   act::fadeOut(0.5f), act::hide()}));
}

// Shows the win and adds it to money_. This is the only place where the win of a spin, paid or
// free, is added while the results are played through; the bonus is added separately by
// closeBonus.
void SlotController::enterShowWin() {
    if (ownJackpotLevel_ >= 0) {
        display_win_JP(ownJackpotLevel_, ownJackpotMoney_, game_model::__user_cache__->nick_name);
        ownJackpotLevel_ = -1;
    }
    const std::int64_t win = result_.win;
    // Without a win the timer is zero, so the next update goes on to the bonus check without a
    // pause.
    if (win <= 0) {
        showBalance(money_);
        lineTimer_ = 0;
        return;
    }
    lineTimer_ = winSeconds;
    engine::wantFrameIn(lineTimer_);
    media_cache::play("SLOT_RESULT");
    for (int line : lineWins_)
        showLine(line, false, true);

    const bool jackpot = jackpotMark_;
    Node* label = ui::find(this, "lbwin");
    label->stopAllActions();
    label->setVisible(true);
    label->setOpacity(0);
    label->setScale(1);
    slots::scheduleLabel(label, {.from = 0,
                                 .to = win,
                                 .step = winStepSeconds,
                                 .count = winSteps,
                                 .plus = true,
                                 .format = slots::LabelFormat::commas});
    // The label stays for 0.25 + 4.5 + 0.25 = 5 seconds with a jackpot, and for 0.2 + 2.5 + 0.5 =
    // 3.2 seconds otherwise.
    label->runAction(jackpot ? act::sequence({act::fadeIn(0.25f), act::delay(4.5f), act::fadeOut(0.25f)})
                             : act::sequence({act::fadeIn(0.2f), act::delay(2.5f), act::fadeOut(0.5f)}));
    // Has to come before money_ is raised, as it takes the old balance as its start. With 1000 and
    // a win of 250 the label runs from 1000 to 1250, and then money_ becomes 1250; the other way
    // round it would run from 1250 to 1500.
    slots::scheduleLabel(balanceLabel(), {.from = money_,
                                          .to = money_ + win,
                                          .step = winStepSeconds,
                                          .count = winSteps,
                                          .firstDelay = balanceDelay});
    money_ += win;
    media_cache::play("SLOT_SUPER_WIN");
    Node* light = ui::find(this, "light");
    light->stopAllActions();
    light->setVisible(true);
    light->setRotation(0);
    if (jackpot) {
        // Cleared once used, so that the next ordinary win does not set off the jackpot effect
        // again.
        jackpotMark_ = false;
        jackpotEffect_->startEffect();
        jackpotEffect_->getView()->runAction(act::sequence({act::delay(4), act::hide()}));
        light->runAction(act::sequence({act::rotateBy(4, 360), act::hide(), act::call([this, win] {
                                            ui::setText(this, "last_win", app_utils::getSplitMoney3(win));
                                        })}));
    } else {
        light->runAction(act::rotateBy(3, 360));
        showWinSize(win);
    }
    Node* center = ui::find(this, "game_center");
    // With the base of 40 the three bursts stand at heights -100, -30 and 40.
    for (const float height : volcanoHeights)
        addBurst(center, {0, volcanoBase + height}, 4, burstSeconds);
}

void SlotController::updateShowWin(float dt) {
    lineTimer_ -= dt;
    if (lineTimer_ <= 0)
        changeState(BONUS);
    else
        engine::wantFrameIn(lineTimer_);
}

// The bonus game

void SlotController::buildBonusBoard() {
    Node* content = ui::find(this, "content_bonus");
    content->removeAllChildren();
    // These entries point to the boxes just removed, so they must go along with them.
    boxButtons_.clear();
    const engine::Size size = content->contentSize();
    // Four columns and three rows, twelve boxes, placed as fractions of the board. The columns run
    // from about 0.18 to 0.82 of the width, the rows from about 0.18 to 0.62 of the height.
    for (int across = 0; across < 4; ++across) {
        for (int down = -1; down <= 1; ++down) {
            auto* box = dynamic_cast<engine::Widget*>(ui::buildRow(this, "boxbonus"));
            if (!box)
                continue;
            box->setTouchEnabled(true);
            box->setAnchor({0.5f, 0.5f});
            box->setPosition({((static_cast<float>(across) - 1.5f) / 4.75f + 0.5f) * size.width,
                              (static_cast<float>(down) / 4.5f + 0.4f) * size.height});
            content->addChild(box);
            boxButtons_.emplace_back(box, ui::drive<ButtonController>(this, ui::find(box, "box")));
        }
    }
    Node* keyRow = ui::find(this, "keys");
    keys_.clear();
    // The keys stand 30 apart, the first shifted by 14 and the last by 434.
    for (int key = 0; key < 15; ++key) {
        Node* made = ui::buildRow(this, "key");
        made->setPosition(made->position() + engine::Vec2{30.0f * static_cast<float>(key) + 14, 22});
        keyRow->addChild(made);
        keys_.push_back(made);
    }
}

void SlotController::resetBonusBoard() {
    ui::setText(this, "total_money_bonus", "0");
    bonusShown_ = 0;
    for (auto& [box, button] : boxButtons_) {
        // A box that still takes touches has not been opened and needs no reset. touchBox switches
        // the touch off, and that is the mark of an opened box.
        if (box->touchEnabled())
            continue;
        box->setTouchEnabled(true);
        button->touchUp();
        ui::setVisible(box, "khung", false);
        ui::setVisible(box, "money", false);
    }
}

// Prepares the bonus game, or passes straight on to SHOW_LINES when the result holds no bonus. The
// number of picks is not sent separately but counted from the bonus symbols on the reels.
void SlotController::enterBonus() {
    if (result_.bonus <= 0)
        return changeState(SHOW_LINES);
    // The timer has just run out in updateShowWin, so it is slightly below zero and this leaves a
    // little under a second. At -0.016 it becomes 0.984: the board waits 0.484 seconds, then
    // another 0.5, and fades in over 0.1. The bonus symbols play their effect meanwhile.
    lineTimer_ += 1;
    bonusShown_ = 0;
    numBonus_ = 0;
    for (auto& reel : reels_) {
        for (int cell = slots::rowCount; cell < slots::stripLength; ++cell) {
            SlotItemController* item = reel[static_cast<size_t>(cell)];
            if (item->getID() != slots::bonusSymbol)
                continue;
            // Every bonus symbol found plays its effect, even those beyond the limit of picks.
            item->effect();
            if (numBonus_ < slots::mostPicks)
                ++numBonus_;
        }
    }
    // One key for each pick: with four picks keys 0 to 3 are visible.
    for (size_t key = 0; key < keys_.size(); ++key)
        keys_[key]->setVisible(static_cast<int>(key) < numBonus_);
    resetBonusBoard();
    bonusPool_ = result_.bonus;
    bonusClosing_ = false;
    Node* board = ui::find(this, "bonusboard");
    board->stopAllActions();
    // closeBonus shrank the board to nothing, so its size must be restored before it can be seen
    // again.
    board->setScale(1);
    // Once the board is in, it hides the machine: the board light's blink would only be drawn under it.
    board->runAction(act::sequence({act::delay(std::max(lineTimer_ - 0.5f, 0.0f)), act::fadeTo(0, 1),
                                    act::delay(0.5f), act::fadeIn(0.1f), act::call([this] {
                                        Node* light = ui::find(this, "board-light");
                                        light->stopAllActions();
                                        light->setOpacity(0);
                                    })}));
}

// Opens one box for one pick. The prizes only add up on the board's own total; the balance stays
// as it is until closeBonus pays the bonus.
void SlotController::touchBox(engine::Widget* box) {
    if (state_ != BONUS || numBonus_ <= 0 || !box || !box->touchEnabled())
        return;
    const auto found =
        std::ranges::find_if(boxButtons_, [box](const auto& each) { return each.first == box; });
    if (found == boxButtons_.end())
        return;
    media_cache::play("SLOT_COIN_FLY");
    addBurst(ui::find(this, "content_bonus"), box->position(), 5, 1);
    box->setTouchEnabled(false);
    found->second->touchDown();
    ui::setVisible(box, "khung", true);
    ui::setVisible(box, "money", true);
    // Takes away the last key still visible, which keeps the number of keys equal to the number of
    // picks.
    for (auto key = keys_.rbegin(); key != keys_.rend(); ++key) {
        if ((*key)->visible()) {
            (*key)->setVisible(false);
            break;
        }
    }
    // Lowered before the prize is worked out, because boxPrize is given the picks that remain
    // after this one. With three picks left it gets 2, then 1, and 0 for the last box.
    --numBonus_;
    const std::int64_t prize = slots::boxPrize(
        bonusPool_, numBonus_, static_cast<std::uint64_t>(engine::random::integer(0, 1 << 30)));
    ui::setText(box, "money", app_utils::getSplitMoney3(prize));
    slots::scheduleLabel(ui::find(this, "total_money_bonus"),
                         {.from = bonusShown_, .to = bonusShown_ + prize, .step = 0.075f, .count = 3});
    bonusShown_ += prize;
}

void SlotController::closeBonus() {
    // The board can be closed only when every pick has been used.
    if (state_ != BONUS || numBonus_ > 0 || bonusClosing_)
        return;
    bonusClosing_ = true;
    Node* board = ui::find(this, "bonusboard");
    board->stopAllActions();
    board->runAction(act::sequence({act::fadeOut(0.1f), act::scaleTo(0.1f, 0)}));
    media_cache::play("SLOT_BONUS");
    // Starts from the old balance, so it comes before the addition, as in enterShowWin. What is
    // paid is the whole bonus of the result, not the sum shown on the board.
    slots::scheduleLabel(balanceLabel(),
                         {.from = money_, .to = money_ + result_.bonus, .step = 0.1f, .count = 5});
    money_ += result_.bonus;
    changeState(SHOW_LINES);
}

// Showing the lines, and the free spins

void SlotController::enterShowLines() {
    // If a request is out, its reply is still awaited and the flag has to stay.
    if (!requestOut_)
        waiting_ = false;
    Node* light = ui::find(this, "board-light");
    light->stopAllActions();
    light->runAction(act::fadeOut(lightFadeSeconds));
    lineTimer_ = cycleStartSeconds;
    // The value -1 stands for the pause before the cycle. updateShowLines then first looks for
    // free spins to replay, and then for auto mode, before it shows single lines.
    lineIndex_ = -1;
    releaseLines();
    enableControls(true);
    playButton_->touchUp();
    playPressed_ = false;
}

// Replays the next stored free spin as if it had just been spun: takes its result and enters
// SPINNING. The caller makes sure that numFreeSpin_ is above zero.
void SlotController::playNextFreeSpin() {
    const int results = freeSpinResults_ ? static_cast<int>(freeSpinResults_->size()) : 0;
    // More spins than results would make the index below negative. If there are no results at all
    // the count drops to zero and the line cycle goes on at its next step, so past this point the
    // list exists.
    if (numFreeSpin_ > results) {
        numFreeSpin_ = results;
        if (numFreeSpin_ == 0)
            return;
    }
    // True only for the first spin of the series, so the icon starts to blink once and goes on
    // until updateShowLines hides it.
    if (numFreeSpin_ == results) {
        Node* icon = ui::find(this, "icon_freespins");
        icon->stopAllActions();
        icon->setVisible(true);
        icon->setOpacity(255);
        icon->runAction(slots::blinking(blinkSeconds));
    }
    ui::setText(this, "lbfreespine", fmt::format("{}", numFreeSpin_));
    // The results are played from the front while the count runs down: with five results a count
    // of 5 takes entry 0 and a count of 1 takes entry 4.
    const auto entry = freeSpinResults_->getObject(static_cast<size_t>(results - numFreeSpin_));
    // Lowered before the entry is read, so a damaged one is skipped. The index stays at -1 after
    // such a skip, and the next spin is tried when the line timer runs out.
    --numFreeSpin_;
    std::optional<Result> result;
    if (entry)
        result = readResult(*entry, "money_win_when_free_spin", "money_bonus_when_free_spin",
                            "arr_line_win_when_free_spin");
    if (!result) {
        engine::log::warning("A free spin that cannot be shown is skipped");
        return;
    }
    takeResult(std::move(*result));
    Node* banner = ui::find(this, "text_freespins");
    banner->stopAllActions();
    banner->setVisible(true);
    const float x = banner->position().x;
    // The banner starts half a screen below, at -337.5, rises to 50 in 0.2 seconds, rests for 0.75
    // and leaves through the top.
    banner->setPositionY(-designHeight / 2);
    banner->runAction(
        act::sequence({act::ease(act::moveTo(0.2f, {x, 50}), slots::sineOut), act::delay(0.75f),
                       act::ease(act::moveTo(0.2f, {x, designHeight / 2 + banner->height()}), slots::sineIn),
                       act::hide()}));
    changeState(SPINNING);
}

// Takes one step of the cycle each time the timer runs out. With three winning lines index -1 is
// the opening pause, 0 to 2 show one line each, 3 shows all together and 4 starts over. Without
// winning lines index 0 already counts as the joint step, which then draws nothing.
void SlotController::updateShowLines(float dt) {
    showTotalBet();
    if (lineTimer_ > 0) {
        lineTimer_ -= dt;
        if (lineTimer_ > 0) {
            engine::wantFrameIn(lineTimer_);
            return;
        }
    }
    lineTimer_ = lineSeconds;
    engine::wantFrameIn(lineTimer_);
    const int wins = static_cast<int>(lineWins_.size());
    if (lineIndex_ == -1) {
        ui::find(this, "lbwin")->setOpacity(0);
        if (numFreeSpin_ > 0)
            return playNextFreeSpin();
        Node* icon = ui::find(this, "icon_freespins");
        icon->stopAllActions();
        icon->setVisible(false);
        lineIndex_ = 0;
        // Overrides the two seconds set above, so that the first line appears on the next update.
        lineTimer_ = 0;
        engine::wantFrame();
        // Auto mode leaves before single lines are shown, and entering READY starts the next spin.
        if (isAuto_)
            changeState(READY);
    } else if (lineIndex_ == wins) {
        for (int line : lineWins_)
            showLine(line, false, true);
        ++lineIndex_;
    } else if (lineIndex_ > wins) {
        // Entering the same state again resets the index to -1 and clears the drawn lines, which
        // starts the next round.
        changeState(SHOW_LINES);
        if (isFreeSpinMode_)
            navigation::toast(fmt::format("Bạn có {} lượt quay miễn phí", freeSpinCount_), toastSeconds);
    } else {
        // lineWins_ and lineCounts_ run in parallel: the same index gives a line and its count, so
        // both must have the same length.
        const slots::LineWin win{lineWins_[static_cast<size_t>(lineIndex_)],
                                 lineCounts_[static_cast<size_t>(lineIndex_)]};
        media_cache::play("SLOT_RESULT");
        // Unlike the joint step, this one passes true for clear, so that each line is seen alone.
        showLine(win.line, true, true);
        // Cells are numbered across the visible board. Each is turned into a reel and a cell of
        // its strip to find the symbol to animate.
        for (int cell : slots::winningCells(win)) {
            SlotItemController* item = reels_[static_cast<size_t>(slots::reelOf(cell))]
                                             [static_cast<size_t>(slots::stripCellOf(slots::rowOf(cell)))];
            item->effect();
            item->setLine(win.line);
        }
        ++lineIndex_;
    }
}
