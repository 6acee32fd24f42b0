/*
 * Runs the roulette table as a state machine: server replies and touches move state_, and state_
 * decides who may open the board, whose chips are seen flying and when a bet may be sent. A touch
 * merely sends a request; money and chips change when the reply comes back. Each bet is booked
 * both in its BaseCell and in seatBets_, which have to agree because returns are paid out from
 * seatBets_. A result sends chips home, slides the table aside and starts the wheel, which update
 * then turns frame by frame until stopWheel brings the table back.
 */
#include "games/banker/roulette_controller.h"

#include "app/analytics.h"
#include "app/atlas_cache.h"
#include "app/media_cache.h"
#include "games/banker/coin_button_controller.h"
#include "games/banker/roulette_cell.h"
#include "games/banker/roulette_cells.h"
#include "platform/engine/actions/actions.h"
#include "platform/engine/core/frames.h"
#include "platform/engine/core/log.h"
#include "platform/engine/core/random.h"
#include "table/clock_waiting_controller.h"
#include "ui/view.h"
#include "ui/widgets.h"

#include <cmath>
#include <limits>
#include <numbers>
#include <utility>

namespace key = extparamskey;
namespace act = engine::act;
using common_game_card::noSeat;

const BankerTable::Variant RouletteController::variant{
    .screenName = "play_roulette_screen",
    .layout = "xml/game/roulettedata/roulette.xml",
    .texts = "config/xocdia.plist",
    .resultState = spinning,
    .sellingState = selling,
};

namespace {

constexpr float openScale = 1;
constexpr float closedScale = 0.8f;
constexpr int openZ = 1001;
constexpr int closedZ = 1;
constexpr float openY = 40;
constexpr float closedY = -10;
constexpr float slideSeconds = 0.5f;
constexpr float beforeTheWheel = 1;
constexpr float lightFade = 0.5f;
constexpr int ballZ = 2;
/// Where the board's own origin lies in its node: the columns' boxes reach a little left of it.
constexpr engine::Vec2 boardOrigin{6, 0};

float radians(float degrees) {
    return degrees * std::numbers::pi_v<float> / 180;
}

} // namespace

// The order matters: the view has to be loaded before its nodes are looked up, and the rectangles
// read and the bet cells created before controlTableNumber walks over them.
bool RouletteController::init() {
    __log_game_screen(variant_.screenName);
    CommonGameCardController::init();
    cells_ = roulette::readCells();
    setView(ui::load(variant_.layout, this));
    bindHandlers();
    initCommon();
    betPanel_ = ui::find(this, "player_bet");
    numberBoard_ = ui::find(this, "tableNumbers");
    countdownLight_ = ui::find(this, "countdown_light");
    betPanel_->setVisible(false);
    countdownLight_->setVisible(false);
    createWheel();
    createCells();
    ui::setVisible(this, "cai_buttons", false);
    controlTableNumber(false);
    scheduleUpdate();
    return true;
}

void RouletteController::bindHandlers() {
    using Self = RouletteController;
    const std::pair<const char*, void (Self::*)(const Reply&)> handlers[]{
        {cmd::__GET_TABLE_INFO__, &Self::on_table_info},
        {cmd::__PLAYER_BET__, &Self::on_player_bet},
        {cmd::__BET__, &Self::on_bet},
        {cmd::__RE_BET__, &Self::on_dat_lai},
        {cmd::__FINISH_MATCH__, &Self::on_finish_match},
        {cmd::__RESET_MATCH__, &Self::on_reset_match},
        {cmd::__BAN_CUA__, &Self::on_ban_cua},
        {cmd::__PLAYER_SEAT__, &Self::on_player_seat},
        {cmd::__NEW_MATCH__, &Self::on_new_match},
        {cmd::__BEGIN_BET__, &Self::on_begin_bet},
        {cmd::__PLAYER_LEAVE__, &Self::on_player_leave},
    };
    for (const auto& [command, handler] : handlers)
        command_handlers.add(command, this, handler);
    // Told, and shown nowhere.
    for (const char* ignored : {cmd::__UPDATE_BET_MONEY__, cmd::__UPDATE_HISTORY__})
        command_handlers.add(ignored, [](const Reply&) {});
    addCommonHandlers();
    ui::onTouch(this, "bet", &Self::on_bet_touch);
    ui::onTap(this, "back_to_table", [this] { on_back_to_table(); });
    ui::onTap(this, "dat_lai", [this] { on_touch_dat_lai(); });
}

void RouletteController::createWheel() {
    wheel_ = ui::find(this, "wheel");
    auto* ball = CustomUIImageView::create();
    ball->setSpriteFrame(atlas_cache::getSpriteFrame("pack/roulette.plist", "ball.png"));
    ball->setVisible(false);
    // As a child of the wheel the ball turns with the wheel's picture, and update places it in the
    // wheel's own space.
    wheel_->addChild(ball);
    ball->setLocalZ(ballZ);
    ballView_ = ball;
}

void RouletteController::createCells() {
    // One light per rectangle, in the same order, so cellButtons_[k] belongs to cells_[k];
    // highlight depends on that.
    for (const roulette::Cell& cell : cells_) {
        engine::Node* light = ui::buildCopy(this, "light");
        light->setContentSize({cell.width, cell.height});
        // A light is placed by the middle of its rectangle: with x 0 and width 40 it stands at 26,
        // the origin's 6 included.
        light->setPosition(boardOrigin + engine::Vec2{cell.x + cell.width / 2, cell.y + cell.height / 2});
        light->setVisible(false);
        numberBoard_->addChild(light);
        cellButtons_.push_back(light);
    }
    // Cells are created in key order, which lets cell() take the index that roulette::indexOf
    // gives.
    for (int index = 0; index < roulette::keyCount; ++index) {
        BaseCell* cell = BaseCell::createBaseCell();
        if (const auto point = roulette::chipPoint(index, cells_))
            cell->setStackPoint({point->x, point->y});
        // With every cell at the board's origin, board coordinates serve unchanged as cell
        // coordinates, and any one cell can convert for all of them.
        cell->setPosition(boardOrigin);
        numberBoard_->addChild(cell);
        betCells_.push_back(cell);
    }
}

// Replies

void RouletteController::on_table_info(const Reply& reply) {
    on_common_table_info(reply);
    // The first chip value becomes the unit by which each key splits its money into chips.
    for (BaseCell* cell : betCells_)
        cell->setcoinInGroupButton(chipValues()[0]);
}

void RouletteController::on_player_seat(const Reply& reply) {
    if (seatLocalPlayer(reply) && state_ == betting)
        showPlayButtons();
}

void RouletteController::on_player_leave(const Reply& reply) {
    // When the own player leaves, the board closes and its cells go back to showing everybody's
    // money.
    if (isOwnSeat(reply.intOr(key::__SEAT__, noSeat))) {
        betPanel_->setVisible(false);
        controlTableNumber(false);
        // A watcher bets on nothing.
        if (state_ == boardOpen)
            state_ = betting;
    }
    unseat(reply);
}

void RouletteController::on_new_match(const Reply&) {
    state_ = preparing;
    reset_every_thing();
    ui::setVisible(this, "cai_buttons", false);
    showRegisterHost();
}

void RouletteController::on_begin_bet(const Reply& reply) {
    startCountTimeParticle(reply.intOr(key::__TIME___, 0));
    openBets(betting);
}

void RouletteController::on_player_bet(const Reply& reply) {
    if (!reply.boolOr(key::__IS_SUCCESS__, false))
        return tableToast(reply.textOr(key::__REASON__, ""));
    media_cache::play("XOC_DIA_MONEY_BET");
    setSeatMoney(reply.intOr(key::__SEAT__, noSeat), reply.getMoney(key::__MONEY_REMAIN__));
}

// While the board is closed for betting all flights are seen, on the open board just the own ones,
// and in other states none. Hidden chips still fly, since the landing of a bet's last chip redraws
// the stack.
bool RouletteController::showsFlights(int seat) const {
    return state_ == betting || (state_ == boardOpen && isOwnSeat(seat));
}

void RouletteController::on_bet(const Reply& reply) {
    if (!reply.boolOr(key::__IS_SUCCESS__, false))
        return tableToast(reply.textOr(key::__REASON__, ""));
    const int seat = reply.intOr(key::__SEAT__, noSeat);
    // A bet is named either by a type or by its numbers, so a missing type has to stay distinct
    // from type 0.
    const std::optional<int> type =
        reply.containsKey(key::__TYPE__) ? std::optional{reply.getInt(key::__TYPE__)} : std::nullopt;
    const std::vector<int> numbers =
        reply.containsKey(key::__BET_NUMBER__) ? *reply.getIntArray(key::__BET_NUMBER__) : std::vector<int>{};
    const std::string placed = roulette::keyOf(reply.intOr(key::__BET_TYPE__, 0), type, numbers);
    const std::int64_t money = reply.getMoney(key::__BET_MONEY__);
    // Checked before anything is booked: the seat indexes seatBets_, and an empty key has no cell
    // to go to.
    if (!checkSeat(seat) || placed.empty() || money <= 0) {
        engine::log::warning("Dropped a bet of seat {} on \"{}\"", seat, placed);
        return;
    }
    // The index has to lie on the board, as cell() looks it up with at(), which throws for any
    // other.
    const int index = roulette::indexOf(placed);
    const auto target = roulette::chipPoint(index, cells_);
    cell(index)->effectMoneyBet(seat, showsFlights(seat), money, seatPointInCell(seat),
                                target ? boardToCell(*target) : engine::Vec2{});
    // This redraws at once from amounts that already hold the new bet, so on the open board an own
    // bet stands on the stack before its chips land.
    if (state_ == boardOpen)
        cell(index)->showOneSeat(ownSeat());
    // Bets on the same key add up: 100 and then 50 leave 150, the amount that a later return hands
    // to the cell.
    seatBets_[static_cast<size_t>(seat)][placed] += money;
    setSeatMoney(seat, reply.getMoney(key::__MONEY__));
}

// Takes back all bets of one seat. Unlike the bet replies, one without a success flag counts as
// granted.
void RouletteController::on_dat_lai(const Reply& reply) {
    // A refusal takes nothing back.
    if (!reply.boolOr(key::__IS_SUCCESS__, true))
        return tableToast(reply.textOr(key::__REASON__, ""));
    const int seat = reply.intOr(key::__SEAT__, noSeat);
    if (!checkSeat(seat))
        return;
    auto& bets = seatBets_[static_cast<size_t>(seat)];
    for (const auto& [placed, amount] : bets)
        cell(roulette::indexOf(placed))
            ->createEffectReturnCoin(seat, showsFlights(seat), seatPointInCell(seat), amount);
    // Cleared after the loop, which walks this very map. Without it a later return or result would
    // send the same chips home again.
    bets.clear();
    if (state_ == boardOpen) {
        for (BaseCell* each : betCells_)
            each->showOneSeat(ownSeat());
    }
    setSeatMoney(seat, reply.getMoney(key::__MONEY__));
}

// Sends the chips of the listed seats home, visible to everybody, and then starts the wheel. Bets
// of seats that the list leaves out remain in seatBets_ until the next reset.
void RouletteController::on_finish_match(const Reply& reply) {
    state_ = spinning;
    ui::setVisible(this, "cai_buttons", false);
    ui::setVisible(this, "user_play_buttons", false);
    for (const connection_object& record : reply.getObjects(key::__LIST_PLAYERS_RESULT__)) {
        const int seat = record.intOr(key::__SEAT__, noSeat);
        if (!checkSeat(seat))
            continue;
        auto& bets = seatBets_[static_cast<size_t>(seat)];
        for (const auto& [placed, amount] : bets)
            cell(roulette::indexOf(placed))
                ->createEffectReturnCoin(seat, true, seatPointInCell(seat), amount);
        bets.clear();
    }
    const int pocket = reply.intOr(key::__RESULT_NUMBER__, -1);
    // wheelRun uses the pocket as an index into wheelOrder, so a missing or impossible number ends
    // here and the wheel stays where it is.
    if (pocket < 0 || pocket >= roulette::pocketCount) {
        engine::log::warning("No pocket {} on the wheel", pocket);
        return;
    }
    wheelRun(pocket);
}

void RouletteController::on_reset_match(const Reply&) {
    reset_every_thing();
    state_ = waiting;
    ui::setVisible(this, "user_play_buttons", false);
    ui::setVisible(this, "cai_buttons", false);
}

void RouletteController::on_ban_cua(const Reply& reply) {
    betPanel_->setVisible(false);
    controlTableNumber(false);
    startSelling(reply);
}

// Empties the cells and seatBets_ together. If one were left, the stacks and the amounts to be
// returned would no longer match.
void RouletteController::reset_every_thing() {
    for (BaseCell* each : betCells_)
        each->clearCoins();
    for (auto& bets : seatBets_)
        bets.clear();
    showRecordedMoney();
}

// The board

std::string RouletteController::keyAtScene(engine::Vec2 point) const {
    // Undoes the shift that createCells gives the lights and cells: 46 on the node is 40 on the
    // board.
    const engine::Vec2 onBoard = numberBoard_->fromScene(point) - boardOrigin;
    return roulette::keyAt({onBoard.x, onBoard.y});
}

// On a closed board a finished touch only opens it, and places no bet. On the open one a finger
// that is down lights the numbers its key covers, and lifting it sends the bet.
void RouletteController::on_bet_touch(engine::Widget* board, engine::TouchPhase phase) {
    using engine::TouchPhase;
    if (phase == TouchPhase::Cancelled)
        return unVisibleAllCells();
    if (state_ == betting) {
        // Watchers and the host cannot open the board, and so never reach the betting part below.
        if (phase == TouchPhase::Ended && seatedHere() && !ownIsHost()) {
            state_ = boardOpen;
            controlTableNumber(true);
            betPanel_->setVisible(true);
        }
        return;
    }
    if (state_ != boardOpen)
        return;
    const engine::Vec2 at = phase == TouchPhase::Began   ? board->touchBeganPosition()
                            : phase == TouchPhase::Moved ? board->touchMovePosition()
                                                         : board->touchEndPosition();
    const std::string touched = keyAtScene(at);
    // The lights go out on each event before new ones come on, so a finger moving to another key
    // leaves no trail.
    unVisibleAllCells();
    if (phase != TouchPhase::Ended)
        return highlight(roulette::indexOf(touched));
    const std::int64_t money = chosenValue();
    if (touched.empty() || money <= 0)
        return;
    // The amount is sent as an int, so anything above 2147483647 is refused rather than cut short.
    if (money > std::numeric_limits<int>::max()) {
        engine::log::warning("A chip of {} is beyond what a bet can carry", money);
        return;
    }
    const roulette::BetFields fields = roulette::fieldsOf(roulette::indexOf(touched));
    connection_object params{{key::__BET_TYPE__, fields.betType}};
    // Type and numbers exclude each other in the request, just as on_bet expects either of them in
    // the reply.
    if (fields.type)
        params.put(key::__TYPE__, *fields.type);
    else
        params.put(key::__BET_NUMBER__, fields.numbers);
    params.put(key::__BET_MONEY__, static_cast<int>(money));
    // Nothing is booked or drawn yet; the chips fly when on_bet receives the server's answer.
    send(cmd::__BET__, params);
}

void RouletteController::on_back_to_table() {
    // Without this check a tap during the spin or the selling would put the table back into
    // betting.
    if (state_ != boardOpen)
        return;
    state_ = betting;
    betPanel_->setVisible(false);
    controlTableNumber(false);
}

void RouletteController::on_touch_dat_lai() {
    // Allowed with the board open or closed. The bets stay in place until on_dat_lai gets the
    // reply.
    if ((state_ == boardOpen || state_ == betting) && seatedHere() && !ownIsHost())
        send(cmd::__RE_BET__, {{key::__SEAT__, ownSeat()}});
}

// Changes the look alone: size, depth, height and whose money the stacks show. state_ is left to
// the callers, which have to keep it in step.
void RouletteController::controlTableNumber(bool open) {
    numberBoard_->setScale(open ? openScale : closedScale);
    numberBoard_->setLocalZ(open ? openZ : closedZ);
    numberBoard_->setPosition({numberBoard_->position().x, open ? openY : closedY});
    ui::setVisible(this, "back_button", open);
    for (BaseCell* each : betCells_) {
        if (open)
            each->showOneSeat(ownSeat());
        else
            each->updateTotalCoin();
    }
}

void RouletteController::unVisibleAllCells() {
    for (engine::Node* light : cellButtons_)
        light->setVisible(false);
}

void RouletteController::highlight(int index) {
    for (int number : roulette::covered(index)) {
        // Every rectangle with a covered number lights up, so the whole list is searched instead
        // of stopping at the first match.
        for (size_t k = 0; k < cells_.size(); ++k) {
            if (cells_[k].number == number)
                cellButtons_[k]->setVisible(true);
        }
    }
}

engine::Vec2 RouletteController::boardToCell(roulette::Point point) const {
    // The cells lie at the board's origin.
    return {point.x, point.y};
}

engine::Vec2 RouletteController::seatPointInCell(int seat) const {
    const engine::Vec2 onTable = const_cast<RouletteController*>(this)->playPoint(seat);
    // The way leads from the game centre through the scene into cell space. The first cell stands
    // for all, as they share one position, so createCells must have run.
    return betCells_.front()->fromScene(ui::find(this, "game_center")->toScene(onTable));
}

// The countdown and the wheel

void RouletteController::startCountTimeParticle(int milliseconds) {
    // Whole seconds only: 14900 ms give a run of 14 s, and a negative time gives 0.
    const int seconds = std::max(milliseconds / 1000, 0);
    // A run still under way has to end first. The move is relative, so the light must start from
    // -400 to finish at 400, and a fade cut short would leave it partly transparent.
    countdownLight_->stopAllActions();
    countdownLight_->setPosition({-lightRun / 2, countdownLight_->position().y});
    countdownLight_->setOpacity(engine::opaque);
    countdownLight_->setVisible(true);
    countdownLight_->runAction(
        act::sequence({act::moveBy(static_cast<float>(seconds), {lightRun, 0}), act::fadeOut(lightFade),
                       act::callWithNode([](engine::Node& light) {
                           light.setPosition({-lightRun / 2, light.position().y});
                           light.setVisible(false);
                       })}));
}

void RouletteController::wheelRun(int pocket) {
    engine::log::info("SpinResult:{} {}", pocket, roulette::wheelOrder[static_cast<size_t>(pocket)]);
    // One wheel at a time: a second result would slide the table away twice.
    if (std::exchange(spinning_, true))
        return;
    engine::Node* center = ui::find(this, "game_center");
    // The result stays in view for one second, then the board closes and the table slides away.
    // Only after that, 1.5 s in, are the cells cleared and the ball thrown.
    center->runAction(act::sequence({act::delay(beforeTheWheel), act::call([this] {
                                         betPanel_->setVisible(false);
                                         controlTableNumber(false);
                                     }),
                                     act::moveBy(slideSeconds, {slide, 0}), act::call([this, pocket] {
                                         for (BaseCell* each : betCells_)
                                             each->clearCoins();
                                         motion_.throwInto(pocket, engine::random::real(-360, 360));
                                         // Taken from the picture, so that the wheel goes on from
                                         // where it was last shown without a jump.
                                         wheelAngle_ = wheel_->rotation();
                                         wheelShownFor_ = 0;
                                         ballView_->setVisible(true);
                                         // spinning_ has been set since the result arrived,
                                         // turning_ only from here on; until then update leaves
                                         // wheel and ball alone.
                                         turning_ = true;
                                     })}));
}

void RouletteController::update(float dt) {
    BankerTable::update(dt);
    if (!turning_)
        return;
    engine::wantFrame();
    using Phase = roulette::BallMotion::Phase;
    // Noted before the step, so that the one frame in which the ball stops can be told from those
    // after it.
    const bool rolled = motion_.phase() != Phase::stopped;
    // Kept within a turn: at 60 degrees a second, a frame of 1/60 s takes 359.5 to 0.5.
    wheelAngle_ = std::fmod(wheelAngle_ + wheelSpeed_ * dt, 360.0f);
    motion_.step(dt);
    // The ball comes to rest where the wheel is shown as it is, and then turns with its picture.
    wheelShownFor_ += dt;
    // The picture follows every 1/30 s, and also in the frame where the ball stops. The lag drops
    // to 0 there, so an outdated picture would make the ball jump.
    if (wheelShownFor_ >= wheelShownEvery || (rolled && motion_.phase() == Phase::stopped)) {
        wheel_->setRotation(wheelAngle_);
        wheelShownFor_ = 0;
    }
    // A rolling ball leads the wheel's picture by as much as the picture lags behind the wheel.
    const float lag = motion_.phase() == Phase::stopped ? 0 : wheelAngle_ - wheel_->rotation();
    const engine::Size size = wheel_->contentSize();
    // A wrapped wheel angle needs no correction: with the wheel at 0.5 and its picture at 359.5
    // the lag is -359, which points the same way as 1.
    const float angle = radians(motion_.angle() + lag);
    // Sine goes to x and cosine to y, so angle 0 points along y from the wheel's centre and 90
    // degrees along x.
    ballView_->setPosition({size.width / 2 + motion_.radius() * std::sin(angle),
                            size.height / 2 + motion_.radius() * std::cos(angle)});
    // The wheel keeps its full speed while the ball rolls, and slows down once the ball lies
    // still.
    if (motion_.phase() != Phase::stopped)
        return;
    // From 60 degrees a second, losing 30 each second, the wheel needs about two seconds to come
    // to rest.
    wheelSpeed_ -= wheelSlowing * dt;
    if (wheelSpeed_ <= 0)
        stopWheel();
}

int RouletteController::pocketUnderBall() const {
    // The ball's angle is measured on the wheel itself, so the wheel's own rotation does not enter
    // here.
    return roulette::pocketAt(motion_.angle());
}

// Restores the speed for the next spin and slides the table back by the distance it went. A result
// arriving right now may start a new run: its one second of delay outlasts the half second of this
// slide, so the two moves do not overlap.
void RouletteController::stopWheel() {
    turning_ = false;
    spinning_ = false;
    motion_.reset();
    wheelSpeed_ = wheelRestSpeed;
    ui::find(this, "game_center")->runAction(act::moveBy(slideSeconds, {-slide, 0}));
}
