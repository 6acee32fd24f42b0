// The Xèng machine's touches: the slots and their bets, the levels and the kind of money, play, auto, the
// halves of the double-up, and the way out.
#include "games/slots/xeng_controller.h"

#include "app/media_cache.h"
#include "games/slots/button_controller.h"
#include "games/slots/xeng_widgets.h"
#include "ui/view.h"
#include "ui/widgets/rich_text.h"

namespace xeng = slots::xeng;

namespace {

/// Presses and lets go of a button as a touch does; true when the touch ends on it.
bool tapped(ButtonController* button, engine::TouchPhase phase) {
    // Cancelled releases the button's picture as Ended does, but gives false, so a touch that is
    // taken away never counts as a tap.
    if (phase == engine::TouchPhase::Began)
        button->touchDown();
    else if (phase == engine::TouchPhase::Cancelled || phase == engine::TouchPhase::Ended)
        button->touchUp();
    return phase == engine::TouchPhase::Ended;
}

} // namespace

// Levels and money

void XengController::touch_choiceBet(engine::Widget* row) {
    const int index = row->tag();
    // The row's tag is its index in levels(). A tag outside that list leaves the chosen level and
    // the stake as they were.
    if (index < 0 || static_cast<size_t>(index) >= levels().size())
        return;
    chosenLevel_ = index;
    stake_ = levels()[static_cast<size_t>(index)];
    // bets_ counts units, not money, so units already placed stay and only their total is worked
    // out again at the new stake.
    totalBet_ = xeng::totalBet(bets_, stake_);
    showTotal();
    highlightRows(index);
}

void XengController::touch_changeType() {
    // The kind of money can change only between rounds. The call just flips between coins and free
    // chips.
    if (state_ == betting)
        changeTypeMoney(type_ == coins ? freeChips : coins);
}

// Bets

void XengController::bet_item(engine::Widget* sender, engine::TouchPhase phase) {
    // Touching a symbol while the double-up is offered gives the offer up. The check below reads
    // the state afresh, so the same touch can go on to place a bet.
    if (state_ == doubleChoice)
        changeState(betting);
    if (state_ != betting)
        return;
    const common_point::id_relavance* linked = get_relevance(sender);
    // A sender that is linked to no slot becomes -1 and is dropped by the range check, before it
    // can index buttons_.
    const int slot = linked ? linked->id : -1;
    if (slot < 0 || slot >= xeng::slotCount)
        return;
    ItemXengButton* button = buttons_[static_cast<size_t>(slot)];
    if (phase == engine::TouchPhase::Began) {
        button->touchDown();
        return;
    }
    // Moves of the finger change nothing; the unit is added once the touch is over.
    if (phase != engine::TouchPhase::Ended && phase != engine::TouchPhase::Cancelled)
        return;
    media_cache::play("XENG_CLICK");
    addUnit(slot);
    button->touchUp();
}

void XengController::addUnit(int slot) {
    if (slot < 0 || slot >= xeng::slotCount)
        return;
    auto& units = bets_[static_cast<size_t>(slot)];
    units += 1;
    counters_[static_cast<size_t>(slot)]->setBet(units);
    totalBet_ = xeng::totalBet(bets_, stake_);
    showTotal();
}

void XengController::add_all_bet(engine::TouchPhase phase) {
    // tapped() stands first in the condition so that the button follows the finger in each state,
    // even in those where the tap itself is ignored.
    if (!tapped(addAll_, phase) || (state_ != betting && state_ != doubleChoice))
        return;
    for (int slot = 0; slot < xeng::slotCount; ++slot)
        addUnit(slot);
}

void XengController::clear_bet(engine::TouchPhase phase) {
    if (!tapped(clear_, phase) || (state_ != betting && state_ != doubleChoice))
        return;
    // Only the units are wiped. The chosen level and its stake stay, so the next unit is priced as
    // before.
    bets_.fill(0);
    for (InfoBetController* counter : counters_)
        counter->setBet(0);
    totalBet_ = 0;
    ui::setText(this, "money-credit", "0");
}

void XengController::touch_play(engine::TouchPhase phase) {
    if (state_ != betting && state_ != doubleChoice)
        return;
    // The end of the touch does not release the button: it stays pressed through the spin until
    // enterResult() calls touchUp().
    if (phase == engine::TouchPhase::Began)
        play_->touchDown();
    else if (phase == engine::TouchPhase::Ended)
        changeState(spinning);
}

void XengController::touch_auto() {
    // The flag is flipped before the state is looked at. In betting or at a double-up offer a spin
    // starts at once, whichever way it was flipped; during a spin only the flag changes, and
    // afterResult() reads it when the light has stopped.
    auto_ = !auto_;
    if (auto_)
        autoButton_->touchDown();
    else
        autoButton_->touchUp();
    if (state_ == betting || state_ == doubleChoice)
        changeState(spinning);
}

void XengController::touch_exit(engine::TouchPhase phase) {
    if (tapped(exit_, phase))
        leave_.close(this);
}

// The double-up

void XengController::bet_side(bool small, engine::TouchPhase phase) {
    if (state_ != doubleChoice)
        return;
    if (phase == engine::TouchPhase::Began) {
        (small ? small_ : big_)->touchDown();
        // The chosen half's range lights up; its text keeps that colour.
        ui::find<CustomRichText>(this, small ? "number_min" : "number_max")->setTextColor(0, engine::white);
    } else if (phase == engine::TouchPhase::Ended) {
        // The two encodings are opposite: the request says 1 for small and 0 for big, while
        // chosenSide_ keeps 0 for small and 1 for big, which is what enterDoubleResult() compares
        // with the drawn half.
        net::sendToRoom(this, cmd::__XENG__, cmd::__XENG_DOUBLE_UP__, {{"type", small ? 1 : 0}});
        changeState(doubleWait);
        chosenSide_ = small ? 0 : 1;
    }
}
