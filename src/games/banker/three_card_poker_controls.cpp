// Three-card poker's buttons and touches: the chips to choose, the ante, the pair plus, the rebet, and play
// or fold.
#include "games/banker/coin_button_controller.h"
#include "games/banker/three_card_poker_controller.h"

#include "net/requests.h"
#include "platform/engine/core/log.h"
#include "table/text_button.h"
#include "ui/view.h"

#include <limits>

namespace key = extparamskey;

// Buttons

void NewThreeCardPokerController::initButtons() {
    const std::pair<const char*, const char*> captions[]{
        {"bt_fold", "BT_FOLD"},          {"bt_play", "BT_PLAY"},          {"bt_rebet", "BT_REBET"},
        {"button_temp1", "button_temp"}, {"button_temp2", "button_temp"}, {"button_temp3", "button_temp"},
        {"button_temp4", "button_temp"},
    };
    for (const auto& [node, caption] : captions)
        ui::drive<ThreeCardPoker_Button_Controller>(this, ui::find(this, node))->setText(text(caption));
}

// Touches

void NewThreeCardPokerController::on_select_coin(int index, bool force, bool clear) {
    // A forced choice stands even when the chip is already chosen. Otherwise a second touch takes
    // the choice back: with chip 2 chosen, index 2 gives -1, while index 3 moves the choice to 3.
    // With clear set and force not, the result is -1 whatever the index.
    if (force)
        selectedCoin_ = index;
    else if (clear || index == selectedCoin_)
        selectedCoin_ = -1;
    else
        selectedCoin_ = index;
    for (int button = 0; button < chipCount; ++button) {
        CoinButtonController* chip = coinButtons_[static_cast<size_t>(button)];
        if (button == selectedCoin_) {
            // Written for a chosen chip alone, so after a choice is taken back it still names the
            // last chip that was up.
            lastCoin_ = button;
            chip->up();
        } else {
            chip->down();
        }
    }
}

std::int64_t NewThreeCardPokerController::chosenAmount() const {
    // The test for -1 comes before the lookup, because -1 cast to size_t would index far outside
    // chipFactors.
    return selectedCoin_ < 0 ? 0 : betUnit_ * chipFactors[static_cast<size_t>(selectedCoin_)];
}

void NewThreeCardPokerController::sendBet(std::int64_t ante, std::int64_t pairPlus) {
    // The request carries 32-bit amounts: one out of their range is not sent at all.
    constexpr std::int64_t most = std::numeric_limits<int>::max();
    // This check is what keeps the casts below exact: 2,147,483,647 is still sent, one more is
    // refused. Either amount out of range drops the whole request.
    if (ante < 0 || pairPlus < 0 || ante > most || pairPlus > most)
        return engine::log::warning("A bet of {} and {} is out of range", ante, pairPlus);
    net::sendToRoom(this, cmd::__GAME__, cmd::__BET_ANTE__,
                    {{key::__MONEY_BET_ANTE__, static_cast<int>(ante)},
                     {key::__MONEY_BET_PAIRMORE__, static_cast<int>(pairPlus)}});
}

void NewThreeCardPokerController::on_bt_bet_ante_touch() {
    if (actionState_ != acting)
        return;
    // The state stays at acting here, so a pair plus can still follow the ante.
    fadeOut("bottom_control_rebet");
    sendBet(chosenAmount(), 0);
}

void NewThreeCardPokerController::on_bt_bet_pair_plus_touch() {
    if (actionState_ != acting)
        return;
    fadeOut("bottom_control_rebet");
    sendBet(0, chosenAmount());
    // Leaving acting makes the ante, the pair plus and the decision return early until the state
    // is acting again.
    actionState_ = asking;
}

void NewThreeCardPokerController::on_bt_rebet_touch() {
    fadeOut("bottom_control_rebet");
    // The ante and the pair plus go as two requests, the ante first, and an amount of zero sends
    // none.
    if (rebetAnte_ > 0)
        sendBet(rebetAnte_, 0);
    if (rebetPairPlus_ > 0)
        sendBet(0, rebetPairPlus_);
}

void NewThreeCardPokerController::decide(bool play) {
    if (actionState_ != acting)
        return;
    net::sendToRoom(this, cmd::__GAME__, cmd::__BET_PLAY__, {{key::__HAS_BET_PLAY__, play ? 1 : 0}});
    // Set right after sending, so a second touch on play or fold stops at the guard above.
    actionState_ = asking;
    fadeOut("bottom_control_play");
}

void NewThreeCardPokerController::showPlayControls() {
    fadeIn("bottom_control_play");
}
