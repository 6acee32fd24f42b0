// The bet button and its raise board, the chips that fly in, and the clock of the betting and opening phases.
#include "games/phom_maubinh_bacay/bacay_controller.h"

#include "app/app_configuration.h"
#include "app/app_utils.h"
#include "app/media_cache.h"
#include "net/cmd.h"
#include "net/extparamskey.h"
#include "net/requests.h"
#include "platform/engine/actions/actions.h"
#include "platform/engine/core/frames.h"
#include "platform/engine/core/log.h"
#include "platform/engine/core/random.h"
#include "platform/engine/widgets/widget.h"
#include "table/betting_model.h"
#include "table/betting_widgets.h"
#include "table/felt_chips.h"
#include "ui/view.h"

#include <fmt/core.h>

#include <limits>

using namespace bacay_namespace;
using common_point::atOnce;
namespace act = engine::act;
namespace key = extparamskey;

namespace {

constexpr float chipFlightSeconds = 0.15f;
constexpr float chipPeakScale = 1.8f;
constexpr float chipRestScale = 1.3f;
/// The automatic bet goes this many seconds before the end of the betting phase, at random.
constexpr float autoBetEarliest = 8;
constexpr float autoBetLatest = 4;
/// The clock stops with this much of each phase left.
constexpr float betClockStops = 0.3f;
constexpr float openClockStops = 0.15f;

} // namespace

// The first tap opens the raise board, and the next one sends the amount chosen on it and folds it
// again. The master has no bet to place, so his taps end here.
void BacayController::betClick(engine::Widget*, engine::TouchPhase phase) {
    if (phase != engine::TouchPhase::Ended || !seatedAndPlaying() || ownSeat() == master_seat)
        return;
    if (raise_board_open)
        sendBet(ownSeat(), raise_board.amount());
    raise_board_open = !raise_board_open;
    showRaiseBoard(raise_board_open);
}

void BacayController::showRaiseBoard(bool open) {
    if (open)
        raise_board.open(bet_min, bet_max);
    else
        raise_board.fold();
}

void BacayController::raiseTouch(engine::Widget* sender, engine::TouchPhase phase) {
    if (raise_board_open)
        raise_board.drag(sender, phase);
}

// bet_sent keeps updateTimeBoard from adding an automatic bet to this one. on_start_bet_money
// clears it for the next betting phase.
void BacayController::sendBet(int seat, std::int64_t amount) {
    bet_sent = true;
    net::sendToRoom(this, cmd::__GAME__, cmd::__BET_MASTER__,
                    {{key::__SEAT__, seat}, {key::__BET_MONEY__, wireAmount(amount)}});
}

// A missing "can bet" counts as a refusal. The chips move on this reply and not when sendBet runs,
// so the table shows the amount that came back.
void BacayController::on_bet_master(const Reply& reply) {
    if (reply.intOr(key::__CAN_BET__, 0) != 1)
        return;
    const int seat = reply.intOr(key::__SEAT__, common_game_card::noSeat);
    if (!checkPlayer(seat, "bet_master"))
        return;
    betMoney(seat, reply.getMoney(key::__BET_MONEY__));
}

// This only draws the bet and sends nothing. on_start_bet_money and on_table_info use it too, for
// minimum bets and for bets placed before the player came.
void BacayController::betMoney(int seat, std::int64_t amount) {
    media_cache::play("POST_BET");
    const auto landed = [this, seat](engine::Node* chip) {
        // Each landed chip swells to 1.8 and settles at 1.3, 0.15 seconds apiece, so it is hidden
        // and unlinked 0.3 seconds after landing.
        chip->runAction(
            act::sequence({act::scaleTo(chipFlightSeconds, chipPeakScale),
                           act::scaleTo(chipFlightSeconds, chipRestScale), act::call([this, seat, chip] {
                               chip->setVisible(false);
                               un_link_node(chip);
                               // The last chip to land stays, as the one that rests at the seat.
                               if (!felt_chips::anyInPlay(table_data.coin_stacks[seat])) {
                                   chip->setVisible(true);
                                   link_node(chip, seat, _coin, atOnce);
                               }
                           })}));
    };
    felt_chips::fly(*this, table_data.coin_stacks[seat], {seat, _coin_win}, {seat, _coin}, chipFlightSeconds,
                    std::nullopt, landed);
    LabelController* label = table_data.bet_labels[seat];
    label->setText(app_utils::checkDisplayMoney(amount));
    label->getView()->setVisible(true);
}

// Mode 0 is the betting clock and 1 the opening clock. Each call starts the elapsed time from
// zero, also one that hides the board.
void BacayController::showTimeBoard(bool visible, int mode) {
    time_board->setVisible(visible);
    time_board_mode = mode;
    time_elapsed = 0;
}

void BacayController::updateTimeBoard(float dt) {
    if (!time_board->visible())
        return;
    time_elapsed += dt;
    const bool betting = time_board_mode == 0;
    const float length = betting ? bet_time : show_card_time;
    // With a length of 15 and 5 seconds gone, 10 remain and the bar is two thirds of its full
    // width. A length of zero or the -1 set by resetMatch leaves too little and returns below,
    // before the division by length.
    const float remaining = length - time_elapsed;
    if (remaining < (betting ? betClockStops : openClockStops))
        return;
    // Asked for only while the clock runs. Near the end the return above also stops these
    // requests, and the last text stays.
    engine::wantFrame();
    if (time_progress)
        time_progress->setContentSize({remaining / length * progress_width, time_progress->height()});
    ui::setText(this, "lbTime",
                fmt::format("{} {} {}", getString(betting ? "TIME_BET" : "TIME_OPEN_CARD"),
                            static_cast<int>(remaining), getString("UNIT_TIME")));
    if (!betting || bet_sent)
        return;
    // Zero or less means that no moment is drawn yet. For a bet_time of 15 the draw lies between 7
    // and 11 elapsed seconds; in a very short phase a draw of zero or less is simply repeated on
    // the next update.
    if (auto_bet_at <= 0)
        auto_bet_at = engine::random::real(bet_time - autoBetEarliest, bet_time - autoBetLatest);
    if (seatedAndPlaying() && ownSeat() != master_seat && app_configuration::__AUTO_BET_BACAY__ &&
        time_elapsed >= auto_bet_at) {
        // The automatic bet is the highest allowed. sendBet sets bet_sent, which ends this branch
        // for the phase, and the -1 has a new moment drawn next time.
        sendBet(ownSeat(), bet_max);
        auto_bet_at = -1;
    }
}
