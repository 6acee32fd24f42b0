/*
 * Runs the rounds of the floating Bầu cua window for two boards, coins and free chips, that share
 * one state, countdown and history. Replies from the room are checked before the handlers store
 * them, and the reset methods then rewrite the labels from what was stored. A tap adds a stake to
 * a board's pending and own amounts; confirming sends the pending ones, and the server's answer
 * becomes the confirmed ones. Balances live in the user cache as well as in the boards, and the
 * per-frame update copies them over when the cache has moved.
 */
#include "games/dice/bau_cua_board.h"

#include "app/app_string.h"
#include "app/app_utils.h"
#include "app/game_type.h"
#include "app/user_cache.h"
#include "net/cmd.h"
#include "platform/engine/core/frames.h"
#include "platform/engine/core/log.h"
#include "platform/engine/files/files.h"
#include "screens/core/active_button_controller.h"
#include "ui/view.h"

#include <fmt/core.h>

#include <algorithm>
#include <limits>

namespace {

constexpr char layout[] = "xml/game/tomcuaca/tomcuaca.xml";
constexpr char texts[] = "config/tomcuaca.plist";
constexpr char guideFile[] = "huongdan/tom_cua_ca_guide.txt";
constexpr float balanceRefreshSeconds = 0.5f;

// Indexed by the symbol number, which is also the value of a die, the number of a cell and the
// place in every stake array, so the order must not change.
constexpr const char* symbolFrames[] = {"o_bau.png", "o_tom.png", "o_cua.png",
                                        "o_ca.png",  "o_ga.png",  "o_nai.png"};

// Guards each index into symbolFrames and the per-symbol arrays that comes from a reply.
bool isSymbol(int symbol) {
    return symbol >= 0 && symbol < TomCuaCaController::symbolCount;
}

/// At most six amounts of the list; the rest stay.
void copyAmounts(const std::vector<std::int64_t>& from, TomCuaCaController::Amounts& to) {
    // A list shorter than six leaves the later amounts as they were instead of setting them to
    // zero.
    std::copy_n(from.begin(), std::min(from.size(), to.size()), to.begin());
}

/// Stakes never wrap: they stop at the largest amount.
std::int64_t plus(std::int64_t a, std::int64_t b) {
    // The room left is compared before adding, because signed overflow is undefined in C++. With a
    // at the maximum less 5 and b at 10, a exceeds the maximum less 10, so the result is the
    // maximum.
    const bool overflows = b > 0 && a > std::numeric_limits<std::int64_t>::max() - b;
    return overflows ? std::numeric_limits<std::int64_t>::max() : a + b;
}

TomCuaCaController::Amounts sum(const TomCuaCaController::Amounts& a, const TomCuaCaController::Amounts& b) {
    TomCuaCaController::Amounts both{};
    for (size_t symbol = 0; symbol < both.size(); ++symbol)
        both[symbol] = plus(a[symbol], b[symbol]);
    return both;
}

} // namespace

// The index goes before the suffix: prefix "item_" and index 3 give "item_3_free" on the free chip
// board.
std::string TomCuaCaController::Board::key(std::string_view prefix, int index) const {
    return fmt::format("{}{}{}", prefix, index, suffix);
}

std::string TomCuaCaController::symbolFrame(int symbol) {
    return isSymbol(symbol) ? symbolFrames[symbol] : "";
}

TomCuaCaController* TomCuaCaController::create() {
    return engine::createAndInit<TomCuaCaController>();
}

int TomCuaCaController::gameId() const {
    return game_model::GameType::__BAU_CUA__.id;
}

bool TomCuaCaController::init() {
    GameRoomController::init();
    // Zero is a valid symbol, so the empty places need -1; a zeroed array would show fifteen
    // pictures of the first symbol.
    history_.fill(-1);
    forBoth([](Board& board) {
        board.balance = board.wallet == coins ? game_model::__user_cache__->money
                                              : game_model::__user_cache__->free_chip_money;
    });
    setView(ui::load(layout));
    floating_board::popIn(getView());
    bindHandlers();
    bindTouches();
    forBoth([this](Board& board) {
        engine::Node* bowl = ui::find(this, board.key("bowl"));
        // Read once, before any shake has moved the nodes. playResult puts the plate and lid back
        // here, so reading the positions later could record a place in mid-shake.
        board.plateHome = ui::find(bowl, "content")->position();
        board.lidHome = ui::find(bowl, "bowl")->position();
        ui::drive<ActiveButtonController>(
            this, ui::find(this, board.key(board.wallet == coins ? "coins_tab" : "chips_tab")))
            ->on_active(true);
    });
    const std::optional<std::string> guide = engine::files::read(guideFile);
    if (!guide)
        engine::log::warning("The Bầu cua guide {} is missing", guideFile);
    ui::setText(ui::find(this, "table_guide"), "content", guide.value_or(""));
    // Draws the zero stakes and the cached balances, so the window does not show the layout's own
    // texts until the first snapshot comes.
    reset_table();
    reset_user_money();
    return true;
}

void TomCuaCaController::bindHandlers() {
    using Self = TomCuaCaController;
    // Each handler gets the whole reply and has to check the keys it reads. The log's answer is
    // listed here too, although on_info_touch asks the zone for it and not the room.
    const std::pair<const char*, void (Self::*)(const Reply&)> handlers[]{
        {cmd::__BAUCUA_GET_TABLE_INFO__, &Self::on_table_info},
        {cmd::__BAUCUA_NEW_MATCH__, &Self::on_new_match},
        {cmd::__BAUCUA_UPDATE_MATCH__, &Self::on_update_match},
        {cmd::__BAUCUA_BET__, &Self::on_bet},
        {cmd::__BAUCUA_RESULT_MATCH__, &Self::on_result_match},
        {cmd::__BAUCUA_FINISH_MATCH__, &Self::on_finish_match},
        {cmd::__BAUCUA_LEAVE_ROOM__, &Self::on_leave_room},
        {cmd::__GET_LOG_BAUCUA__, &Self::on_log_baucua},
    };
    for (const auto& [word, handler] : handlers)
        command_handlers.add(word, this, handler);
}

void TomCuaCaController::bindTouches() {
    using Self = TomCuaCaController;
    floating_board::bindDrag(this, "mini_main", {"close_button", "close_button_free"});
    ui::onTap(this, "close", &Self::on_exit);
    ui::onTap(this, "change_type", &Self::on_change_type);
    // Both boards' buttons lead to the same method, which works out the board from showing(). The
    // same holds for the chips and cells below, whose callbacks capture the index alone.
    for (const char* name : {"doicau", "doicau_free"})
        ui::onTap(this, name, &Self::on_doi_cau);
    for (const char* name : {"xacnhan", "xacnhan_free"})
        ui::onTap(this, name, &Self::on_xac_nhan);
    for (const char* name : {"history", "history_free"})
        ui::onTap(this, name, &Self::on_info_touch);
    ui::onTap(this, "ask", &Self::on_guide_touch);
    ui::onTap(this, "close_info", &Self::on_exit_info);
    ui::onTap(this, "close_guide", &Self::on_exit_guide);
    forBoth([this](const Board& board) {
        for (int index = 0; index < symbolCount; ++index) {
            ui::onTap(this, ui::find(this, board.key("coin_button_", index)), "onclick",
                      [this, index] { choose_coin(index); });
            ui::onTap(this, cell(board, index), "onclick", [this, index] { on_bet_item(index); });
        }
    });
}

void TomCuaCaController::onLinked() {
    Listening::onLinked();
    __mini_game_to_top(this);
}

void TomCuaCaController::onRemove() {
    leave_.leave();
    ClosingView::onRemove();
}

engine::Node* TomCuaCaController::cell(const Board& board, int symbol) const {
    return ui::find(this, board.key("item_", symbol));
}

// Reading replies

bool TomCuaCaController::complete(const Reply& reply, std::initializer_list<const char*> keys) const {
    // A null result means that every key is there.
    const char* missing = reply.missingKey(keys);
    if (missing)
        engine::log::warning("A Bầu cua reply without \"{}\" is dropped", missing);
    return !missing;
}

// Has to pass before readHistory or the dice are used, as those dereference the arrays and index
// by symbol without further checks. It changes no state, so a refused reply leaves the board as it
// was.
bool TomCuaCaController::readableDice(const Reply& reply, bool withItems) const {
    if (!complete(reply, {"hs", "ihs"}) || (withItems && !complete(reply, {"items"})))
        return false;
    std::vector<int> symbols;
    for (const connection_object& match : reply.getObjects("hs")) {
        if (!complete(match, {"r"}))
            return false;
        std::ranges::copy(*match.getIntArray("r"), std::back_inserter(symbols));
    }
    if (withItems) {
        const auto items = reply.getIntArray("items");
        // Fewer than three dice would make the reads in on_result_match run past the end; dice
        // after the third are ignored.
        if (items->size() < diceCount) {
            engine::log::warning("A Bầu cua reply with {} dice is dropped", items->size());
            return false;
        }
        symbols.insert(symbols.end(), items->begin(), items->begin() + diceCount);
    }
    if (std::ranges::all_of(symbols, isSymbol))
        return true;
    engine::log::warning("A Bầu cua reply with a die outside the six symbols is dropped");
    return false;
}

// Fills the strip from the last match in the list back to the first, keeping the order of the dice
// within a match. Matches {0,1,2} and {3,4,5} give 3,4,5,0,1,2 and then -1 up to the end.
void TomCuaCaController::readHistory(const Reply& reply) {
    history_.fill(-1);
    size_t filled = 0;
    const std::vector<connection_object> matches = reply.getObjects("hs");
    for (auto match = matches.rbegin(); match != matches.rend() && filled < history_.size(); ++match) {
        for (const int symbol : *match->getIntArray("r")) {
            // The outer condition is tested between matches only, so a match that crosses the
            // fifteenth place has to be cut here.
            if (filled == history_.size())
                break;
            history_[filled++] = symbol;
        }
    }
    // Zeroed first, so that a list shorter than six leaves 0 for the missing symbols and not the
    // old counts.
    counts_.fill(0);
    const auto counts = reply.getIntArray("ihs");
    std::copy_n(counts->begin(), std::min(counts->size(), counts_.size()), counts_.begin());
}

// Replies

void TomCuaCaController::on_table_info(const Reply& reply) {
    if (!complete(reply, {"imp", "m", "free_chip_money", "tr", "unit_bets", "total_bets", "total_bets_free",
                          "bets", "bets_free", "im"}))
        return;
    const bool bettingNow = reply.getBool("imp");
    // The dice are demanded only when betting is over, since only then is this same reply handed
    // on to on_result_match.
    if (!readableDice(reply, !bettingNow))
        return;
    const auto chips = reply.getIntArray("unit_bets");
    const auto own = reply.getMoneyArray("bets");
    const auto ownFree = reply.getMoneyArray("bets_free");
    // Exactly six values are copied from each of these lists below, so shorter ones are refused
    // before anything is stored. The totals may be shorter, because copyAmounts limits itself to
    // what is there.
    if (chips->size() < symbolCount || own.size() < symbolCount || ownFree.size() < symbolCount) {
        engine::log::warning("A Bầu cua snapshot with fewer than six chips or stakes is dropped");
        return;
    }
    readHistory(reply);
    state_ = bettingNow ? betting : result;
    forBoth([&](const Board& board) { setStatusKey(board, bettingNow ? "START" : "RESULT"); });
    takeBalances(reply.getMoney("m"), reply.getMoney("free_chip_money"));
    secondsLeft_ = std::max(0, reply.getInt("tr"));
    forBoth([&](Board& board) {
        std::copy_n(chips->begin(), symbolCount, board.chips.begin());
        copyAmounts(reply.getMoneyArray(board.wallet == coins ? "total_bets" : "total_bets_free"),
                    board.totals);
        std::copy_n((board.wallet == coins ? own : ownFree).begin(), symbolCount, board.confirmed.begin());
        // Stakes tapped before the snapshot are still to be sent, and still show.
        board.own = sum(board.confirmed, board.pending);
    });
    matchNumber_ = reply.getInt("im");
    forBoth([this](const Board& board) {
        ui::setText(this, board.key("order"), fmt::format("#{}", matchNumber_));
    });
    // Comes before the result, because it hides the marks that the reveal will set, and after all
    // the fields that it draws.
    reset_table();
    // Someone who joins between matches sees the last result played; on_result_match also puts the
    // countdown at zero, whatever "tr" held.
    if (state_ == result)
        on_result_match(reply);
}

void TomCuaCaController::on_new_match(const Reply& reply) {
    if (!complete(reply, {"t", "im"}))
        return;
    state_ = betting;
    settled_ = false;
    secondAccumulator_ = 0;
    forBoth([&](Board& board) {
        // Taps that were never confirmed are dropped with the old match and are not carried into
        // the new one.
        board.own = board.pending = board.confirmed = board.totals = {};
        // Stops the turning lights and undoes the dimming of the cells, which reset_table does not
        // do; reset_table then hides the x2 and x3 marks.
        clearMarks(board, false);
        setStatusKey(board, "START");
        ui::setText(this, board.key("order"), fmt::format("#{}", reply.getInt("im")));
    });
    // Stored before reset_table, which writes the countdown label from it.
    secondsLeft_ = std::max(0, reply.getInt("t"));
    matchNumber_ = reply.getInt("im");
    reset_table();
}

void TomCuaCaController::on_update_match(const Reply& reply) {
    if (!complete(reply, {"total_bets", "total_bets_free"}))
        return;
    copyAmounts(reply.getMoneyArray("total_bets"), coins_.totals);
    copyAmounts(reply.getMoneyArray("total_bets_free"), free_.totals);
    reset_total_bets();
}

void TomCuaCaController::on_bet(const Reply& reply) {
    if (!complete(reply, {"is", "type"}))
        return;
    // Any type other than coins goes to the free chip board.
    Board& board = boardOf(reply.getLong("type") == coins ? coins : freeChips);
    if (!reply.getBool("is")) {
        // The server still holds what it confirmed before.
        board.own = board.confirmed;
        // On a refusal the taps made since the request are dropped as well, so that own and
        // confirmed agree again.
        board.pending = {};
        setStatus(board, reply.textOr("r", ""));
    } else {
        if (!complete(reply, {"mr", "bets"}))
            return;
        // Checked before the balance and the stakes are touched, so a short list changes neither.
        const auto bets = reply.getMoneyArray("bets");
        if (bets.size() < symbolCount) {
            engine::log::warning("A Bầu cua stake reply with {} stakes is dropped", bets.size());
            return;
        }
        (board.wallet == coins ? game_model::__user_cache__->money
                               : game_model::__user_cache__->free_chip_money) = reply.getMoney("mr");
        // "bets" is taken as the player's whole stake, not as an addition. If 100 was confirmed,
        // 50 sent and 20 tapped while waiting, an answer of 150 makes own 170 and leaves 20
        // pending.
        std::copy_n(bets.begin(), symbolCount, board.confirmed.begin());
        // What was tapped since the request went out is still to be sent.
        board.own = sum(board.confirmed, board.pending);
        setStatusKey(board, "BET_SUCCESS");
    }
    reset_money_bets();
    // Brings the balance just written to the cache into the boards and their labels.
    copyCachedBalances();
}

void TomCuaCaController::on_result_match(const Reply& reply) {
    // Needed here too, as this handler is reached directly by a reply as well as through
    // on_table_info.
    if (!readableDice(reply, true))
        return;
    readHistory(reply);
    reset_history();
    state_ = result;
    const auto items = reply.getIntArray("items");
    // Copied by value, because the reveal runs from a delayed action when the reply is gone.
    const std::array<int, diceCount> dice{(*items)[0], (*items)[1], (*items)[2]};
    forBoth([&](const Board& board) { playResult(board, dice); });
    secondsLeft_ = 0;
    reset_time();
}

void TomCuaCaController::on_finish_match(const Reply& reply) {
    if (!complete(reply, {"m", "free_chip_money", "mw", "free_chip_win"}))
        return;
    // Also closes betting when no result reply came first: on_bet_item and the countdown both
    // depend on this state.
    state_ = result;
    settled_ = true;
    takeBalances(reply.getMoney("m"), reply.getMoney("free_chip_money"));
    showWin(coins_, reply.getMoney("mw"));
    showWin(free_, reply.getMoney("free_chip_win"));
}

void TomCuaCaController::on_leave_room(const Reply&) {
    ui::close(this);
}

void TomCuaCaController::takeBalances(std::int64_t money, std::int64_t freeChipMoney) {
    // Cache and board are set together, so update() sees no difference and does not copy them
    // again.
    game_model::__user_cache__->money = coins_.balance = money;
    game_model::__user_cache__->free_chip_money = free_.balance = freeChipMoney;
    reset_user_money();
}

void TomCuaCaController::copyCachedBalances() {
    coins_.balance = game_model::__user_cache__->money;
    free_.balance = game_model::__user_cache__->free_chip_money;
    reset_user_money();
}

void TomCuaCaController::setStatus(const Board& board, const std::string& text) {
    ui::setText(ui::find(this, board.key("status")), "text", text);
}

void TomCuaCaController::setStatusKey(const Board& board, std::string_view key) {
    setStatus(board, app_string::text(texts, key));
}

// Touches

void TomCuaCaController::choose_coin(int chip) {
    // Each board remembers its own chip, so switching boards keeps both choices.
    showing().chosenChip = chip;
    forBoth([this](const Board& board) { showChosenChip(board); });
}

void TomCuaCaController::on_bet_item(int symbol) {
    if (state_ != betting)
        return;
    Board& board = showing();
    const std::int64_t chip = board.chips[board.chosenChip];
    if (board.balance < chip)
        return;
    setStatusKey(board, "CONFIRM");
    // The tap shows at once through own, while pending collects what on_xac_nhan will send. Two
    // taps with a chip of 100 on a cell holding 500 give own 700 and pending 200.
    board.own[symbol] = plus(board.own[symbol], chip);
    board.pending[symbol] = plus(board.pending[symbol], chip);
    reset_money_bets();
    reset_user_money();
}

void TomCuaCaController::on_xac_nhan() {
    Board& board = showing();
    if (std::ranges::all_of(board.pending, [](std::int64_t stake) { return stake == 0; })) {
        // With nothing to send, the line tells a player without money apart from one who has not
        // staked yet.
        setStatusKey(board, board.balance <= 0 ? "NOT_MONEY" : "EMPTY");
        return;
    }
    connection_object params;
    // All six amounts go out in symbol order, zeros included, since the position alone says which
    // symbol is meant.
    params.put("bets", std::vector<std::int64_t>(board.pending.begin(), board.pending.end()));
    params.put("type", static_cast<int>(board.wallet));
    net::sendToRoom(this, cmd::__BAUCUA__, cmd::__BAUCUA_BET__, params);
    // Emptied on sending, not on the answer, so a second press does not send the same stakes
    // twice. The cells keep showing them through own until on_bet rebuilds it.
    board.pending = {};
}

void TomCuaCaController::on_change_type() {
    // Only visibility changes; the hidden board goes on receiving totals, stakes and results.
    coinsShowing_ = !coinsShowing_;
    ui::setVisible(this, "game_center", coinsShowing_);
    ui::setVisible(this, "game_center_free", !coinsShowing_);
}

void TomCuaCaController::on_doi_cau() {
    for (const char* view : {"history_1", "history_2"}) {
        engine::Node* node = ui::find(this, showing().key(view));
        // Both nodes are flipped, so they take turns as long as one of them starts hidden.
        node->setVisible(!node->visible());
    }
}

void TomCuaCaController::on_exit() {
    leave_.close(this);
}

// leave_ calls this through the function it was built with; the closing button and onRemove go
// through leave_.
void TomCuaCaController::sendLeave() {
    net::sendToRoom(this, cmd::__BAUCUA__, cmd::__BAUCUA_LEAVE_ROOM__);
}

// The countdown, and the balances that follow the user cache

void TomCuaCaController::update(float dt) {
    if (state_ == betting) {
        secondAccumulator_ += dt;
        if (secondAccumulator_ >= 1) {
            // Subtracting one keeps the fraction: an accumulator at 1.1 goes on from 0.1, so the
            // countdown does not drift with the frame length.
            secondAccumulator_ -= 1;
            secondsLeft_ = std::max(0, secondsLeft_ - 1);
            reset_time();
        }
        // Asks for a frame when the next second falls due; at zero there is nothing left to count.
        if (secondsLeft_ > 0)
            engine::wantFrameIn(1 - secondAccumulator_);
    }
    balanceAccumulator_ += dt;
    // Other code can change the cache, so the balances are compared here and the labels are
    // rewritten only when one has moved.
    const bool cacheMoved = coins_.balance != game_model::__user_cache__->money ||
                            free_.balance != game_model::__user_cache__->free_chip_money;
    if (balanceAccumulator_ >= balanceRefreshSeconds && cacheMoved)
        copyCachedBalances();
}
