/*
 * Runs two variants of one board. In the room a single finish reply starts the shake and settles
 * the match; on the floating board one reply brings the dice and a later one the settlement. Both
 * pass a reply through complete before startShake or settle of the shared TaiXiuBoard sees it, and
 * both mark the settled match by setting phase_ to result. The floating board also takes its money
 * from the user cache, compares it on each update, and can place a stake by itself through on_ok.
 */
#include "games/dice/tai_xiu_controllers.h"

#include "app/analytics.h"
#include "app/app_configuration.h"
#include "app/game_type.h"
#include "app/navigation.h"
#include "app/user_cache.h"
#include "platform/engine/core/frames.h"
#include "ui/view.h"

#include <algorithm>

namespace {

constexpr char miniPrefix[] = "minigame_taixiu_";
constexpr char resultMatch[] = "result_match";
constexpr char betEvent[] = "BET_MINI_GAME_TAIXIU";
/// The automatic stake, and the least that the player must have for it.
constexpr std::int64_t autoStakeAmount = 500'000;

} // namespace

// The room

const TaiXiuBoard::Variant TaiXiu_Controller::variant{
    .screenName = "play_taixiu_screen",
    .layout = "xml/game/taixiu/taixiu.xml",
    .infoLayout = "xml/game/taixiu/taixiu_info.xml",
    .group = cmd::__TAI_XIU__,
    .prefix = "",
    .bowlHome = {8, 73},
    .hideClearsAmounts = false,
};

TaiXiu_Controller* TaiXiu_Controller::create() {
    return engine::createAndInit<TaiXiu_Controller>();
}

bool TaiXiu_Controller::init() {
    TaiXiuBoard::init();
    command_handlers.add(cmd::__FINISH_MATCH__, this, &TaiXiu_Controller::on_finish_match);
    return true;
}

// Dice and settlement come together here. The phase test comes first, so a repeated finish reply
// neither shakes nor settles again. When complete refuses the reply, phase_ keeps its value and a
// later full reply can still end the match.
void TaiXiu_Controller::on_finish_match(const Reply& reply) {
    if (phase_ == result)
        return;
    if (!complete(reply, {"tut", "tux", "tmt", "tmx", "t", "tmb", "mw", "mr", "ml", "m"}, true))
        return;
    startShake(reply);
    phase_ = result;
    settle(reply, "t");
}

void TaiXiu_Controller::leaveAnswered() {
    navigation::showLobby(this);
}

// The floating board

const TaiXiuBoard::Variant MiniTaiXiu_TaiXiu_Controller::variant{
    .screenName = "play_mini_taixiu_screen",
    .layout = "xml/game/mini_tai_xiu/taixiu.xml",
    .infoLayout = "xml/game/mini_tai_xiu/taixiu_info.xml",
    .group = cmd::__MINIGAME_TAIXIU__,
    .prefix = miniPrefix,
    .bowlHome = {0, 78},
    .hideClearsAmounts = true,
};

MiniTaiXiu_TaiXiu_Controller* MiniTaiXiu_TaiXiu_Controller::create() {
    return engine::createAndInit<MiniTaiXiu_TaiXiu_Controller>();
}

bool MiniTaiXiu_TaiXiu_Controller::init() {
    TaiXiuBoard::init();
    command_handlers.add(command(cmd::__FINISH_MATCH__), this,
                         &MiniTaiXiu_TaiXiu_Controller::on_finish_match);
    command_handlers.add(command(resultMatch), this, &MiniTaiXiu_TaiXiu_Controller::on_result_match);
    floating_board::bindDrag(this, "mini_main", {"exit_button"});
    // Zero makes revealDue answer false until a delay above zero is set.
    revealDelay_ = 0;
    floating_board::popIn(getView());
    return true;
}

int MiniTaiXiu_TaiXiu_Controller::gameId() const {
    return game_model::GameType::__TAI_XIU__.id;
}

void MiniTaiXiu_TaiXiu_Controller::onLinked() {
    TaiXiuBoard::onLinked();
    __mini_game_to_top(this);
}

void MiniTaiXiu_TaiXiu_Controller::onRemove() {
    leave_.leave();
    TaiXiuBoard::onRemove();
}

// The snapshot replaces what the board knew of the stakes: an old result goes, the staked door is
// forgotten, and both own stakes are shown anew from the reply.
void MiniTaiXiu_TaiXiu_Controller::onSnapshot(const Reply& reply) {
    hideResult();
    stakedDoor_ = noDoor;
    showOwnStake(true, reply.getMoney("tmbt"));
    showOwnStake(false, reply.getMoney("tmbx"));
}

// Only the cache is written. The next update sees that it differs from money_ and redraws the
// amount.
void MiniTaiXiu_TaiXiu_Controller::onMoney(std::int64_t money) {
    game_model::__user_cache__->money = money;
}

void MiniTaiXiu_TaiXiu_Controller::onAcceptedStake() {
    AppsFlyerManager::trackingEventJNI(betEvent, betEvent);
}

void MiniTaiXiu_TaiXiu_Controller::on_result_match(const Reply& reply) {
    if (complete(reply, {"tut", "tux", "tmt", "tmx"}, true))
        startShake(reply);
}

// The dice came earlier through on_result_match, which does not set phase_ itself; it becomes
// result here, with the settlement.
void MiniTaiXiu_TaiXiu_Controller::on_finish_match(const Reply& reply) {
    if (!complete(reply, {"bt", "tmb", "mw", "mr", "ml", "m"}))
        return;
    phase_ = result;
    settle(reply, "bt");
}

void MiniTaiXiu_TaiXiu_Controller::update(float dt) {
    TaiXiuBoard::update(dt);
    if (phase_ == betting && app_configuration::__AUTO_BET_MINI_TAI_XIU__)
        autoStake(dt);
    // Comparing with the cache catches money changed by other screens too, and showMoney runs only
    // when the amount differs.
    if (game_model::__user_cache__->money != money_) {
        money_ = game_model::__user_cache__->money;
        showMoney(money_);
    }
}

void MiniTaiXiu_TaiXiu_Controller::onNewMatch() {
    if (!app_configuration::__AUTO_BET_MINI_TAI_XIU__)
        return;
    autoStakeArmed_ = true;
    autoStakeTimer_ = autoStakeSeconds;
}

void MiniTaiXiu_TaiXiu_Controller::autoStake(float dt) {
    if (!autoStakeArmed_)
        return;
    autoStakeTimer_ -= dt;
    // The rest of the wait is handed to wantFrameIn: after 1 of the 3 seconds it is 2.
    if (autoStakeTimer_ > 0)
        return engine::wantFrameIn(autoStakeTimer_);
    // Disarmed before the checks below, so a match gets one try. A stake already composed by the
    // player, or too little money, ends it until onNewMatch arms it again.
    autoStakeArmed_ = false;
    if (composed_ != 0 || game_model::__user_cache__->money <= autoStakeAmount)
        return;
    const auto strip = history();
    const auto taiWins = std::ranges::count_if(strip, [](const auto& entry) { return entry.second; });
    // A door needs a strict majority to be Tài: 9 wins in a strip of 16 give 9 > 7 and choose it,
    // while 8 of 16 or an empty strip choose the other door.
    taiSelected_ = taiWins > static_cast<std::ptrdiff_t>(strip.size()) - taiWins;
    composed_ = autoStakeAmount;
    on_ok();
}

void MiniTaiXiu_TaiXiu_Controller::leaveAnswered() {
    hideResult();
    ui::close(this);
}
