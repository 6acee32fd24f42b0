// What the Bầu cua boards show: the labels rewritten from the state, the shake and the reveal of a result,
// and the log and the guide.
#include "app/app_string.h"
#include "app/app_utils.h"
#include "app/atlas_cache.h"
#include "app/media_cache.h"
#include "games/dice/bau_cua_board.h"
#include "net/cmd.h"
#include "net/requests.h"
#include "platform/engine/actions/actions.h"
#include "platform/engine/core/log.h"
#include "ui/view.h"
#include "ui/widgets/image_view.h"

#include <fmt/core.h>

namespace act = engine::act;

namespace {

constexpr char atlas[] = "pack/tomcuaca.plist";
constexpr char texts[] = "config/tomcuaca.plist";
constexpr char shakeSound[] = "XOC_DIA_SHUFFLE";
constexpr float chosenScale = 1;
constexpr float otherScale = 0.8f;
constexpr std::uint8_t dimmed = 100;
constexpr std::uint8_t lit = 255;

// The result, from the reply on.
constexpr float shakeDelaySeconds = 0.25f;
// Each wait starts where the step before it ends: 0.25 s of delay, 0.56 s of shaking and 1 s more
// put the reveal 1.81 s after the start. The lid starts back at 5.81 s and the marks are cleared
// at 8.81 s.
constexpr float revealDelaySeconds = 1;
constexpr float revealedSeconds = 4;
constexpr float lidSeconds = 0.5f;
constexpr float clearDelaySeconds = 3;
// An offset from the lid's resting place, not a position.
constexpr engine::Vec2 lidAside{-110, -110};
constexpr float lightTurnSeconds = 1.5f;
constexpr float winDelaySeconds = 3;

/// Three back-and-forth moves of the plate, each group of three coming back to where it started.
std::vector<engine::Action> shake() {
    // Every row is two groups' worth of steps cut across lines, but each three in turn add up to
    // zero: -20, +40 and -20 on both axes for the first. A changed offset must keep that sum, or
    // the plate would drift while it shakes. One group takes 0.14 s.
    constexpr std::pair<float, engine::Vec2> moves[] = {
        {0.035f, {-20, -20}}, {0.07f, {40, 40}},   {0.035f, {-20, -20}}, {0.035f, {-20, 20}},
        {0.07f, {40, -40}},   {0.035f, {-20, 20}}, {0.035f, {20, -20}},  {0.07f, {-40, 40}},
        {0.035f, {20, -20}},  {0.035f, {20, 20}},  {0.07f, {-40, -40}},  {0.035f, {20, 20}},
    };
    std::vector<engine::Action> steps;
    for (const auto& [seconds, offset] : moves)
        steps.push_back(act::moveBy(seconds, offset));
    return steps;
}

/// At the size that the layout gave the picture.
void showSymbol(engine::Node* slot, int symbol) {
    auto* picture = ui::find<CustomUIImageView>(slot, "label");
    // The size is read before the frame is changed and put back afterwards, so a picture of other
    // dimensions cannot alter the slot.
    const engine::Size size = picture->contentSize();
    picture->setSpriteFrame(atlas_cache::getSpriteFrame(atlas, TomCuaCaController::symbolFrame(symbol)));
    picture->setContentSize(size);
}

} // namespace

// View refreshes

void TomCuaCaController::reset_table() {
    // Redraws everything that depends on the match, so callers store the new state first. It does
    // not touch the balances, the status line or the match number.
    reset_history();
    reset_time();
    secondAccumulator_ = 0;
    forBoth([this](const Board& board) {
        for (int symbol = 0; symbol < symbolCount; ++symbol) {
            engine::Node* item = cell(board, symbol);
            // The only place called at a match's start that hides x2 and x3; it does not stop the
            // light's turning, which clearMarks does.
            for (const char* mark : {"light", "border", "x2", "x3"})
                ui::setVisible(item, mark, false);
            ui::setText(item, "total_money", app_utils::checkDisplayMoney(board.totals[symbol]));
            ui::setText(item, "user_money", app_utils::checkDisplayMoney(board.own[symbol]));
            ui::setText(ui::find(this, board.key("coin_button_", symbol)), "value",
                        app_utils::checkDisplayMoney(board.chips[symbol]));
        }
        showChosenChip(board);
    });
}

void TomCuaCaController::reset_total_bets() {
    forBoth([this](const Board& board) {
        for (int symbol = 0; symbol < symbolCount; ++symbol)
            ui::setText(cell(board, symbol), "total_money",
                        app_utils::checkDisplayMoney(board.totals[symbol]));
    });
}

void TomCuaCaController::reset_money_bets() {
    forBoth([this](const Board& board) {
        for (int symbol = 0; symbol < symbolCount; ++symbol)
            ui::setText(cell(board, symbol), "user_money", app_utils::checkDisplayMoney(board.own[symbol]));
    });
}

void TomCuaCaController::reset_time() {
    // Minutes and seconds with two digits each: 75 seconds show as 01:15.
    const std::string shown = fmt::format("{:02}:{:02}", secondsLeft_ / 60, secondsLeft_ % 60);
    forBoth([&](const Board& board) { ui::setText(ui::find(this, board.key("time")), "time", shown); });
}

void TomCuaCaController::reset_user_money() {
    forBoth([this](const Board& board) {
        ui::setText(this, board.key("user_money"), app_utils::getSplitMoney(board.balance));
    });
}

void TomCuaCaController::reset_history() {
    forBoth([this](const Board& board) {
        engine::Node* strip = ui::find(this, board.key("history_1"));
        for (int place = 0; place < historyLength; ++place) {
            engine::Node* slot = ui::find(strip, fmt::format("value_{}", place));
            // An empty place holds -1, which has no picture, so its slot is hidden and its old
            // picture left alone.
            slot->setVisible(history_[place] >= 0);
            if (history_[place] >= 0)
                showSymbol(slot, history_[place]);
        }
        engine::Node* counts = ui::find(this, board.key("history_2"));
        for (int symbol = 0; symbol < symbolCount; ++symbol)
            ui::setText(counts, fmt::format("value_{}", symbol), fmt::format("{}", counts_[symbol]));
    });
}

void TomCuaCaController::showChosenChip(const Board& board) {
    for (int chip = 0; chip < symbolCount; ++chip) {
        engine::Node* button = ui::find(this, board.key("coin_button_", chip));
        // The chosen chip stands at full size and the others at 0.8. All six are set each time, so
        // the previous choice shrinks without being remembered.
        const float scale = chip == board.chosenChip ? chosenScale : otherScale;
        for (const char* part : {"coin", "value"})
            ui::find(button, part)->setScale(scale);
    }
}

// Returns the cells to their plain look. With marksToo false, x2 and x3 stay visible, so after a
// result the doubled symbols remain marked until reset_table runs.
void TomCuaCaController::clearMarks(const Board& board, bool marksToo) {
    for (int symbol = 0; symbol < symbolCount; ++symbol) {
        engine::Node* item = cell(board, symbol);
        item->setOpacity(lit);
        ui::setVisible(item, "border", false);
        engine::Node* light = ui::find(item, "light");
        // The light turns in an endless action, which hiding alone would not end.
        light->stopAllActions();
        light->setVisible(false);
        if (marksToo) {
            ui::setVisible(item, "x2", false);
            ui::setVisible(item, "x3", false);
        }
    }
}

// The result

void TomCuaCaController::playResult(const Board& board, const std::array<int, diceCount>& dice) {
    // Runs for both boards, also for the hidden one, so switching boards in the middle of a result
    // shows it at the same stage.
    engine::Node* bowl = ui::find(this, board.key("bowl"));
    bowl->setVisible(true);
    setStatusKey(board, "RESULT");
    engine::Node* content = ui::find(bowl, "content");
    engine::Node* lid = ui::find(bowl, "bowl");
    // A result that comes while another is still shown starts again from where the plate and lid rest.
    const engine::Vec2 contentHome = board.plateHome;
    const engine::Vec2 lidHome = board.lidHome;
    // The whole sequence of an earlier result runs on this node, so stopping it also cancels that
    // result's reveal and clearing, which would otherwise cut into the new one.
    content->stopAllActions();
    content->setPosition(contentHome);
    lid->stopAllActions();
    lid->setPosition(lidHome);
    std::vector<engine::Action> steps{act::delay(shakeDelaySeconds)};
    // Both boards play the result together; the sound belongs to one of them so that it is not
    // heard twice.
    if (board.wallet == coins)
        steps.push_back(act::call([] { media_cache::play(shakeSound); }));
    for (engine::Action& step : shake())
        steps.push_back(std::move(step));
    steps.push_back(act::delay(revealDelaySeconds));
    steps.push_back(
        act::call(engine::whileAlive(this, [this, &board, dice, content, lid, contentHome, lidHome] {
            // Moves add small rounding errors, so the plate is set exactly to its home before the
            // dice show.
            content->setPosition(contentHome);
            reveal(board, dice, lid, lidHome);
        })));
    steps.push_back(act::delay(revealedSeconds));
    steps.push_back(act::call([lid, lidHome] { lid->runAction(act::moveTo(lidSeconds, lidHome)); }));
    steps.push_back(act::delay(clearDelaySeconds));
    steps.push_back(act::call(engine::whileAlive(this, [this, &board] { clearResult(board); })));
    content->runAction(act::sequence(std::move(steps)));
}

void TomCuaCaController::reveal(const Board& board, const std::array<int, diceCount>& dice, engine::Node* lid,
                                engine::Vec2 lidHome) {
    lid->setPosition(lidHome);
    lid->runAction(act::moveBy(lidSeconds, lidAside));
    // All cells are dimmed first and the loop below lights the rolled ones again; the other way
    // round would darken the winners.
    for (int symbol = 0; symbol < symbolCount; ++symbol)
        cell(board, symbol)->setOpacity(dimmed);
    engine::Node* bowl = ui::find(this, board.key("bowl"));
    std::array<int, symbolCount> shown{};
    for (int die = 0; die < diceCount; ++die) {
        showSymbol(ui::find(bowl, fmt::format("dice_{}", die)), dice[die]);
        engine::Node* item = cell(board, dice[die]);
        // Counts how often this symbol has come up so far. Dice 2, 2, 5 give 1, 2, 1: symbol 2
        // gets x2 and symbol 5 only the border. For 4, 4, 4 the second die shows x2 and the third
        // replaces it with x3.
        const int count = ++shown[dice[die]];
        item->setOpacity(lit);
        ui::setVisible(item, "border", true);
        engine::Node* light = ui::find(item, "light");
        light->setVisible(true);
        // A symbol rolled twice comes here twice; without the stop, two rotations would run on one
        // light and turn it at double speed.
        light->stopAllActions();
        light->runAction(act::forever(act::rotateBy(lightTurnSeconds, 360)));
        if (count >= 2) {
            ui::setVisible(item, "x2", count == 2);
            ui::setVisible(item, "x3", count == 3);
        }
    }
}

// The last step of the sequence, when the lid has long been back in place.
void TomCuaCaController::clearResult(const Board& board) {
    ui::setVisible(this, board.key("bowl"), false);
    clearMarks(board, false);
}

void TomCuaCaController::showWin(const Board& board, std::int64_t won) {
    // A loss or a match without a win leaves the status line as it is.
    if (won <= 0)
        return;
    const std::string line =
        fmt::format("{} {}", app_string::text(texts, "YOU_WIN"), app_utils::getSplitMoney(won));
    // Runs on the view and not on the plate, so a restarted shake does not cancel it. The 3 s wait
    // outlasts the 1.81 s to the reveal, so when both replies arrive together the win is not told
    // before the dice are seen.
    getView()->runAction(act::sequence(
        {act::delay(winDelaySeconds),
         act::call(engine::whileAlive(this, [this, &board, line] { setStatus(board, line); }))}));
}

// The log and the guide

void TomCuaCaController::on_info_touch() {
    engine::Node* panel = ui::find(this, "table_info");
    panel->setVisible(true);
    engine::Node* list = ui::find(panel, "history_list");
    // Old rows go at once and a loading row stands in until on_log_baucua replaces it, so each
    // opening asks for a fresh log.
    list->removeAllChildren();
    list->addChild(ui::buildRow(panel, "loading_data"));
    net::sendToZone(this, cmd::__LOBBY__, cmd::__GET_LOG_BAUCUA__);
}

void TomCuaCaController::on_log_baucua(const Reply& reply) {
    // Tested before the list is emptied, so a reply without the log leaves the present rows
    // standing.
    if (!complete(reply, {"log_baucua"}))
        return;
    engine::Node* panel = ui::find(this, "table_info");
    engine::Node* list = ui::find(panel, "history_list");
    list->removeAllChildren();
    for (const connection_object& row : reply.getObjects("log_baucua")) {
        // One bad row is skipped and the rest of the log is still shown.
        if (!complete(row, {"session", "gen_date", "dice1", "dice2", "dice3", "bet_money", "win_money"}))
            continue;
        const int dice[] = {row.getInt("dice1"), row.getInt("dice2"), row.getInt("dice3")};
        // Checked before the row is built, so no half-filled row has to be taken back.
        if (!std::ranges::all_of(dice, [](int symbol) { return !symbolFrame(symbol).empty(); })) {
            engine::log::warning("A Bầu cua log row with a die outside the six symbols is dropped");
            continue;
        }
        engine::Node* item = ui::buildRow(panel, "history_item");
        ui::setText(item, "phien", fmt::format("{}", row.getInt("session")));
        ui::setText(item, "thoi_gian", app_utils::getTimeFromMiliseconds(row.getLong("gen_date")));
        for (int die = 0; die < diceCount; ++die)
            showSymbol(ui::find(item, fmt::format("dice_{}", die)), dice[die]);
        ui::setText(item, "dat", app_utils::getSplitMoney(row.getMoney("bet_money")));
        ui::setText(item, "nhan", app_utils::getSplitMoney(row.getMoney("win_money")));
        list->addChild(item);
    }
}

void TomCuaCaController::on_exit_info() {
    ui::setVisible(this, "table_info", false);
}

void TomCuaCaController::on_guide_touch() {
    ui::setVisible(this, "table_guide", true);
}

void TomCuaCaController::on_exit_guide() {
    ui::setVisible(this, "table_guide", false);
}
