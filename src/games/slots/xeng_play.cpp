// The Xèng machine's play: the spin's request and answer, the run of light round the ring, the result with
// its banner and coins, and the double-up on the small or the big half.
#include "games/slots/xeng_controller.h"

#include "app/media_cache.h"
#include "app/navigation.h"
#include "games/slots/button_controller.h"
#include "games/slots/schedule_label.h"
#include "games/slots/spin_frames.h"
#include "games/slots/xeng_widgets.h"
#include "platform/engine/actions/actions.h"
#include "platform/engine/core/frames.h"
#include "platform/engine/core/log.h"
#include "platform/engine/core/random.h"
#include "platform/engine/render/sprite.h"
#include "ui/view.h"
#include "ui/widgets/rich_text.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>

namespace act = engine::act;
namespace xeng = slots::xeng;

namespace {

constexpr int coinZ = 10;
constexpr float toastSeconds = 1;
/// How high the win banner stands over the number: across it after a spin, when it shows nothing yet; above
/// it after a double-up, so that the number drawn and the half chosen stay in sight.
constexpr float bannerAfterSpin = 32;
constexpr float bannerAfterDoubleUp = 80;
// Least time in seconds between two ticks of the running light.
constexpr double stepSound = 0.165;
constexpr float shortestMark = 0.05f;
constexpr int pulses = 4;
// How long the number flashes at most; on_double_up() shortens this when the answer comes.
constexpr double doubleUpSeconds = 10;
constexpr double leastFlash = 4;
constexpr char dottedNumber[] = "{:02d}";

void sound(const char* key) {
    media_cache::play(key);
}

// One pulse scales to `scale` and back to 1, so it takes twice `seconds`: 0.2 s repeated 4 times
// lasts 1.6 s.
engine::Action pulse(float scale, float seconds, int times) {
    return act::repeat(act::sequence({act::scaleTo(seconds, scale), act::scaleTo(seconds, 1)}), times);
}

} // namespace

// The spin

void XengController::enterSpinning() {
    // A kind without levels has nothing to stake: the machine waits.
    if (!ready_ || stake_ <= 0) {
        // Auto is dropped together with its pressed look, so the machine doesn't stand idle with
        // auto still on. The state is written directly here, without going through changeState().
        auto_ = false;
        autoButton_->touchUp();
        state_ = betting;
        return;
    }
    play_->setDisable();
    for (ItemXengButton* button : buttons_)
        button->setDisable();
    for (ButtonController* button : {clear_, addAll_, small_, big_})
        button->setDisable();
    // Puts out the lamp that the last result left lit with `keep`.
    for (XengItemController* lamp : lamps_)
        lamp->clearMark();
    const auto byId = xeng::betArray(bets_);
    // The bets travel as units beside the stake.
    net::sendToRoom(
        this, cmd::__XENG__, cmd::__XENG_BET__,
        {{"bet_arr", std::vector<int>(byId.begin(), byId.end())}, {"type", type_}, {"bet_money", stake_}});
    // Only the shown figure drops. balance_ keeps the full amount until the server answers, which
    // is what lets refuse() show it again.
    showBalance(balance_ - totalBet_);
    ui::setText(this, "money-bonus", "0");
    // The light starts before the answer is known; on_bet() later tells the run where to end.
    run_.start();
    resultId_ = -1;
    soundTimer_ = 0;
}

void XengController::on_bet(const connection_object& reply) {
    if (state_ != spinning) {
        engine::log::warning("A Xèng bet answer that nothing asked for is dropped");
        return;
    }
    // can_bet is checked alone first, because a refusal need not carry the fields of a result. The
    // rest is demanded only once the bet is accepted.
    if (!complete(reply, {"can_bet"}, "bet answer"))
        return refuse("");
    if (!reply.getBool("can_bet"))
        return refuse(reply.textOr("message", ""));
    if (!complete(reply, {"item_type", "money_win", "money", "show_double_up"}, "bet answer"))
        return refuse("");
    const int drawn = reply.getInt("item_type");
    // A symbol out of range is turned away before any field of the round is changed.
    if (drawn < 0 || drawn >= xeng::symbolCount) {
        engine::log::warning("A Xèng bet answer that draws {} counts as a refusal", drawn);
        return refuse("");
    }
    resultId_ = drawn;
    // A negative win counts as 0.
    won_ = std::max<std::int64_t>(0, reply.getMoney("money_win"));
    balance_ = reply.getMoney("money");
    doubleOffered_ = reply.getInt("show_double_up") == 1;
    // lampOf() gives -1 for a symbol that no lamp shows; the target then becomes lamp 0, and
    // runLight() stops there by position instead of by symbol.
    run_.answer(std::max(0, lampOf(drawn)), engine::random::integer(0, 3));
}

// The common way back to betting after a failed bet or double-up. An empty message shows no toast.
void XengController::refuse(const std::string& message) {
    if (!message.empty())
        navigation::toast(message, toastSeconds);
    auto_ = false;
    autoButton_->touchUp();
    // The balance was shown less the bets; the server kept it whole.
    showBalance(balance_);
    changeState(betting);
}

// Gives the first lamp in ring order that shows the symbol, or -1 when there is none.
int XengController::lampOf(int symbol) const {
    for (size_t lamp = 0; lamp < lamps_.size(); ++lamp) {
        if (lamps_[lamp]->getID() == symbol)
            return static_cast<int>(lamp);
    }
    return -1;
}

void XengController::runLight(float dt) {
    engine::wantFrame();
    soundTimer_ += dt;
    // Frames come faster than steps of the light; until the next step is due only the timers move.
    if (!run_.tick(dt))
        return;
    XengItemController* lamp = lamps_[static_cast<size_t>(run_.current)];
    // A symbol that no lamp shows stops the light on the target lamp.
    const bool shown = lampOf(resultId_) >= 0;
    // Any lamp with the drawn symbol qualifies, not just the target one. Whether the light really
    // stops there is left to the run.
    const bool here = shown ? lamp->getID() == resultId_ : run_.current == run_.target;
    const bool stops = run_.stopsOn(here);
    // Quick steps share a tick: with steps 0.05 s apart the timer reads 0.05, 0.10, 0.15 and 0.20,
    // so only the fourth one sounds.
    if (soundTimer_ > stepSound) {
        sound("XENG_SPIN");
        soundTimer_ = 0;
    }
    if (stops) {
        // The final lamp is kept lit until enterSpinning() clears it for the next round.
        lamp->setMark(0, true);
        run_.advance();
        changeState(result);
        resultItem_->setResult(resultId_);
        return;
    }
    resultItem_->setResult(lamp->getID());
    // A passing lamp stays lit for about as long as the light takes to its next step, but at least
    // 0.05 s so that it can be seen at top speed.
    lamp->setMark(std::max(static_cast<float>(run_.interval), shortestMark), false);
    run_.advance();
}

void XengController::enterResult() {
    play_->touchUp();
    // Ends an earlier pulse along with the afterResult() call waiting at its end, so that only the
    // new sequence moves the machine on.
    resultItem_->getView()->stopAllActions();
    // The symbol pulses for 1.6 s and only then does afterResult() choose the next state.
    resultItem_->getView()->runAction(
        act::sequence({pulse(0.5f, 0.2f, pulses), act::call([this] { afterResult(); })}));
    showSettledBalance();
    // Banner, coins and counting depend on the double-up offer, not on won_.
    if (!doubleOffered_)
        return;
    showBigWin(2, true);
    burstCoins();
    slots::scheduleLabel(ui::find(this, "money-bonus"), {.from = 0, .to = won_, .step = 0.1f, .count = 10});
}

void XengController::showBigWin(int turns, bool afterSpin) {
    engine::Node* light = ui::find(this, "light");
    light->stopAllActions();
    light->setVisible(true);
    if (afterSpin)
        light->setScale(1.75f);
    light->setOpacity(200);
    // The light makes one turn a second, so `turns` is also its time on screen in seconds: 2 after
    // a spin, 3 after a double-up.
    light->runAction(act::sequence({act::repeat(act::rotateBy(1, 360), turns), act::hide()}));
    engine::Node* banner = ui::find(this, "bigwin");
    // Without this the act::hide() of an earlier banner could cut the new one short.
    banner->stopAllActions();
    banner->setPositionY(ui::find(this, "double-result")->position().y +
                         (afterSpin ? bannerAfterSpin : bannerAfterDoubleUp));
    banner->setVisible(true);
    banner->runAction(act::sequence({pulse(0.8f, 0.25f, pulses), act::hide()}));
}

void XengController::afterResult() {
    // The call arrives by a delayed action, so the machine may have left the result state by then.
    if (state_ != result)
        return;
    // Auto comes before the offer: while it is on, an offered double-up is passed over and the
    // next spin starts.
    if (auto_)
        return changeState(spinning);
    if (doubleOffered_) {
        changeState(doubleChoice);
        sound("XENG_WIN");
        return;
    }
    changeState(betting);
    sound("XENG_LOSE");
}

// Throws the coins from the middle of the result window. The sprites are made on the first win and
// then kept in coinPool_ for later ones.
void XengController::burstCoins() {
    engine::Node* center = ui::find(this, "game_center");
    const engine::Vec2 start = center->fromScene(resultItem_->getView()->boundsInScene().center());
    // Read before the pool is filled, since it also chooses the movement further down.
    const bool first = coinPool_.empty();
    if (first) {
        for (int coin = 0; coin < coinCount; ++coin) {
            auto sprite = engine::make<engine::Sprite>("images/coinanimations/coinspin1.png");
            center->addChild(sprite, coinZ);
            coinPool_.push_back(sprite);
        }
    }
    std::vector<std::string> files;
    for (int frame = 2; frame <= 6; ++frame)
        files.push_back(fmt::format("images/coinanimations/coinspin{}.png", frame));
    const slots::Frames frames = slots::fileFrames(files);
    auto spread = [](int reach) {
        // A distance from 0 to reach - 1 with a random sign: spread(700) lies between -699 and
        // 699.
        const int distance = engine::random::integer(0, reach - 1);
        return static_cast<float>(engine::random::integer(0, 1) == 1 ? -distance : distance);
    };
    for (const auto& coin : coinPool_) {
        coin->stopAllActions();
        // The last flight ended in a fade-out, so a reused coin has to be made opaque again.
        coin->setOpacity(255);
        coin->setPosition(start);
        coin->setRotation(10.0f * static_cast<float>(engine::random::integer(0, 35)));
        coin->setScale(0.1f);
        const engine::Vec2 to = start + engine::Vec2{spread(700), spread(400)};
        engine::Action move = act::moveTo(1.2f, to);
        // The first burst starts fast and slows down: halfway through its time a coin has gone
        // about 0.71 of the way. Later bursts move evenly.
        if (first)
            move = act::ease(move, [](double t) { return std::sin(t * M_PI / 2); });
        // Scaling and fading take 0.3 + 0.7 + 0.2 = 1.2 s, the same as the movement, so a coin
        // vanishes as it arrives.
        coin->runAction(act::together(
            {slots::playFrames(frames, 0.2f, false),
             act::sequence({act::scaleTo(0.3f, 1.2f), act::scaleTo(0.7f, 1), act::fadeOut(0.2f)}), move}));
    }
}

// The double-up

void XengController::enterDoubleChoice() {
    play_->setEnable();
    play_->touchUp();
    // The bet buttons come alive here too, because touching one declines the double-up and goes
    // back to betting.
    for (ItemXengButton* button : buttons_)
        button->setEnable();
    // -1 means that no number has been drawn yet; flashNumber() won't finish while it stands.
    drawnNumber_ = -1;
    for (ButtonController* side : {small_, big_}) {
        side->setEnable();
        side->getView()->setVisible(true);
    }
    ui::setVisible(this, "number_min", true);
    ui::setVisible(this, "number_max", true);
}

void XengController::enterDoubleWait() {
    ui::setText(this, "money-bonus", "0");
    // The win is shown as the new bet and taken off the shown balance. balance_ itself is
    // untouched, so a refusal can show it whole.
    setLabel("money-credit", won_);
    showBalance(balance_ - won_);
    sound("XENG_TS_PLAY");
    getView()->runAction(act::sequence({act::delay(1), act::call([] { sound("XENG_TS_PLAY"); })}));
    timer_ = 0;
    duration_ = doubleUpSeconds;
    flashTimer_ = 0;
    // Lets the fades of the flashing number reach its child nodes.
    ui::find(this, "double-result")->setCascadeOpacity(true);
}

void XengController::flashNumber(float dt) {
    engine::Node* number = ui::find(this, "double-result");
    // Ending takes both the time being up and a number from the server. If the time runs out
    // first, the flashing stops and the method waits for on_double_up().
    if (timer_ >= duration_) {
        if (drawnNumber_ < 0)
            return;
        number->stopAllActions();
        number->setOpacity(255);
        ui::setText(this, "double-result", fmt::format(dottedNumber, drawnNumber_));
        return changeState(doubleResult);
    }
    engine::wantFrame();
    timer_ += dt;
    // The flashing slows down as time goes by: the period is 0.2 s up to 0.8 s, 1 s at 4 s and 2 s
    // at 8 s.
    const double period = std::max(0.2, timer_ * 0.25);
    if (flashTimer_ > period) {
        flashTimer_ = 0;
        const auto half = static_cast<float>(period / 2);
        const auto random = static_cast<std::uint32_t>(engine::random::integer(0, INT32_MAX));
        ui::setText(this, "double-result",
                    fmt::format(dottedNumber, xeng::flashNumber(lowest_, highest_, random)));
        // Fading in and out each take half the period, so one number is gone when the next is due.
        number->runAction(act::sequence({act::fadeIn(half), act::fadeOut(half)}));
    } else {
        flashTimer_ += dt;
    }
}

void XengController::on_double_up(const connection_object& reply) {
    if (state_ != doubleWait) {
        engine::log::warning("A Xèng double-up answer that nothing asked for is dropped");
        return;
    }
    // A refusal also stops an auto-spin switched on meanwhile, which would otherwise wait pressed.
    if (!complete(reply, {"can_double_up"}, "double-up answer"))
        return refuse("");
    if (reply.getInt("can_double_up") == 0)
        return refuse(reply.textOr("message", ""));
    if (!complete(reply, {"money_double_up", "money", "result_type", "result_number"}, "double-up answer"))
        return refuse("");
    doubleWon_ = std::max<std::int64_t>(0, reply.getMoney("money_double_up"));
    balance_ = reply.getMoney("money");
    drawnBig_ = reply.getInt("result_type") != 0;
    // Kept at 0 or above, since a negative number would read as not drawn and the wait would never
    // end.
    drawnNumber_ = std::max(0, reply.getInt("result_number"));
    ui::setText(this, "double-result", fmt::format(dottedNumber, drawnNumber_));
    // An answer after 1.5 s lets the number flash on until 4 s; one after 6 s sets the end to 6 s,
    // which the next flashNumber() finds reached.
    duration_ = std::max(timer_, leastFlash);
}

void XengController::enterDoubleResult() {
    small_->touchUp();
    big_->touchUp();
    showSettledBalance();
    engine::Node* number = ui::find(this, "double-result");
    number->stopAllActions();
    number->setOpacity(255);
    ui::setText(this, "double-result", fmt::format(dottedNumber, drawnNumber_));
    timer_ = 0;
    // Won when both sides of the comparison agree: big drawn and big chosen, or small drawn and
    // small chosen. With big drawn and chosenSide_ 0 it is true against false, a loss.
    if (drawnBig_ == (chosenSide_ == 1)) {
        sound("XENG_TS_WIN");
        showBigWin(3, false);
        slots::scheduleLabel(ui::find(this, "money-bonus"),
                             {.from = 0, .to = doubleWon_, .step = 0.1f, .count = 10});
    } else {
        sound("XENG_TS_LOSE");
        ui::setText(this, "money-bonus", "0");
    }
}
