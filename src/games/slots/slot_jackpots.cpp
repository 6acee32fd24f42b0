// The machine's jackpots, who won them, and the paytable.
#include "app/app_string.h"
#include "app/app_utils.h"
#include "app/user_cache.h"
#include "games/slots/rules/jackpots.h"
#include "games/slots/schedule_label.h"
#include "games/slots/slot_controller.h"
#include "games/slots/slot_widgets.h"
#include "games/slots/winner_name.h"
#include "net/requests.h"
#include "platform/engine/actions/actions.h"
#include "platform/engine/core/log.h"
#include "ui/view.h"
#include "ui/widgets.h"

#include <fmt/core.h>

namespace act = engine::act;
using engine::Node;

namespace {

constexpr char stringTable[] = "config/slot.plist";
constexpr float winnerSeconds = 20;
// Twenty steps of 0.2 seconds let a jackpot count up to its new value in about four seconds.
constexpr int jackpotSteps = 20;
constexpr float jackpotStepSeconds = 0.2f;
constexpr size_t leastFactors = 55;
constexpr int paytableRows = 12;

} // namespace

// Replaces the shown jackpots with those of the reply. With count set the labels run from the old
// value to the new one, otherwise they jump. A reply without the list changes nothing, and an
// entry that lacks its bet or its jackpot is passed over while the rest still count.
void SlotController::setJackpots(const Reply& reply, bool count) {
    const auto list = reply.containsKey("arr_jackpot") ? reply.getArray("arr_jackpot") : nullptr;
    if (!list) {
        engine::log::warning("Jackpots without \"arr_jackpot\" are dropped");
        return;
    }
    std::vector<slots::JackpotEntry> entries;
    for (const connection_object& entry : list->objects()) {
        if (entry.containsKey("bet") && entry.containsKey("jackpot"))
            entries.push_back({entry.getMoney("bet"), entry.getMoney("jackpot")});
    }
    // The bet handed on is the one kept in openingBet_, not currentBet_, and only when
    // openingKind_ is real money. Otherwise no bet is fixed.
    const std::optional<std::int64_t> fixed =
        openingKind_ == REAL_MONEY ? std::optional<std::int64_t>(openingBet_) : std::nullopt;
    for (const slots::JackpotUpdate& update : slots::jackpotUpdates(entries, fixed)) {
        // The level becomes an array index below. A negative one would turn into a huge index in
        // the cast, so it has to be dropped first.
        if (update.level < 0 || update.level >= slots::jackpotLevels)
            continue;
        // A reference into the stored values: the label must be given the old value as its start
        // before the assignment at the end of the loop overwrites it. Levels count from 0 but the
        // labels from 1, so level 0 is shown in "moneyjackpot1".
        std::int64_t& shown = jackpotValues_[static_cast<size_t>(update.level)];
        Node* label = ui::find(this, fmt::format("moneyjackpot{}", update.level + 1));
        if (count)
            slots::scheduleLabel(
                label,
                {.from = shown, .to = update.jackpot, .step = jackpotStepSeconds, .count = jackpotSteps});
        else
            ui::setText(this, fmt::format("moneyjackpot{}", update.level + 1),
                        app_utils::getSplitMoney3(update.jackpot));
        shown = update.jackpot;
    }
}

void SlotController::update_jackpot(const Reply& reply) {
    setJackpots(reply, true);
}

// Someone else's jackpot goes on show at once, on the banner of each level that belongs to the
// bet. The player's own is only stored here, and enterShowWin shows it later, so that the banner
// does not give the result away while the reels still turn.
void SlotController::win_jackpot(const Reply& reply) {
    if (const char* key = reply.missingKey({"money_win_jackpot", "nick_name", "bet"}))
        return engine::log::warning("A jackpot without \"{}\" is dropped", key);
    const std::int64_t amount = reply.getMoney("money_win_jackpot");
    winnerNick_ = *reply.getString("nick_name");
    winnerBet_ = reply.getInt("bet");
    const std::vector<std::int64_t> bets(coinBets_.begin(), coinBets_.end());
    const std::vector<int> levels = slots::levelsOfBet(bets, winnerBet_);
    if (winnerNick_ != game_model::__user_cache__->nick_name) {
        for (int level : levels)
            display_win_JP(level, amount, winnerNick_);
        return;
    }
    // One's own shows once the reels have stopped on it.
    ownJackpotMoney_ = amount;
    // Only the first matching level is kept. The value -1 means that nothing is waiting, and
    // enterShowWin sets it again once the banner is up.
    ownJackpotLevel_ = levels.empty() ? -1 : levels.front();
}

void SlotController::display_win_JP(int level, std::int64_t amount, const std::string& name) {
    if (level < 0 || level >= slots::jackpotLevels)
        return;
    Node* banner = ui::find(this, fmt::format("winjp{}", level + 1));
    ui::setText(banner, "nohu_name", slots::winnerName(name));
    ui::setText(banner, "nohutext", app_string::text(stringTable, "win_jackpot"));
    ui::setText(banner, "nohu_money", app_utils::getSplitMoney3(amount));
    // An earlier winner's pending hide would otherwise still run and cut the new banner's twenty
    // seconds short.
    banner->stopAllActions();
    banner->setVisible(true);
    banner->runAction(act::sequence({act::delay(winnerSeconds), act::hide()}));
}

// Puts a single loading row in the emptied list before the request goes out, so the panel has
// something to show until on_jackpot_log replaces it.
void SlotController::open_history() {
    Node* history = ui::find(this, "lich_su_no_hu");
    history->setVisible(true);
    auto* list = ui::find<CustomUIListView>(history, "history_list");
    list->innerContainer()->removeAllChildren();
    list->addChild(ui::buildRow(history, "loading_data"));
    ui::refresh();
    net::sendToZone(this, cmd::__LOBBY__, cmd::__SLOTMACHINE_JACKPOT_LOG__);
}

void SlotController::on_jackpot_log(const Reply& reply) {
    Node* history = ui::find(this, "lich_su_no_hu");
    auto* list = ui::find<CustomUIListView>(history, "history_list");
    // Clears the loading row, and also the rows of an earlier reply, which would otherwise be
    // listed twice. A reply without wins leaves the list empty.
    list->innerContainer()->removeAllChildren();
    for (const connection_object& win : reply.getObjects("jackpots")) {
        Node* row = ui::buildRow(history, "history_item");
        ui::setText(row, "thoi_gian", app_utils::getTimeFromMiliseconds(win.getLong("gen_date")));
        ui::setText(row, "taikhoan", win.textOr("fb_name", ""));
        ui::setText(row, "bet", app_utils::getSplitMoney(win.getInt("bet")));
        ui::setText(row, "thanghusao", app_utils::getSplitMoney(win.getMoney("money")));
        list->addChild(row);
    }
    ui::refresh();
}

void SlotController::close_history() {
    ui::setVisible(this, "lich_su_no_hu", false);
}

void SlotController::fillPaytable(const std::vector<int>& factors) {
    // Checked before a row is touched, so a list that is too short leaves the paytable as it was.
    if (factors.size() < leastFactors) {
        engine::log::warning("A paytable of {} factors, fewer than {}, is not shown", factors.size(),
                             leastFactors);
        return;
    }
    for (int symbol = 0; symbol < paytableRows; ++symbol) {
        // The wild and the bonus symbol are explained in words and read no factors. The other rows
        // show four numbers.
        const bool text = symbol == slots::wildSymbol || symbol == slots::bonusSymbol;
        const char* templateKey = text                              ? "infoItemBig"
                                  : symbol == slots::freeSpinSymbol ? "infoItem2"
                                                                    : "infoItem";
        Node* row = ui::buildRow(this, templateKey);
        row->setVisible(true);
        row->setAnchor({0, 0});
        row->setPosition({0, 0});
        Node* place = ui::find(this, fmt::format("it{}", symbol + 1));
        // Makes a repeated call replace the row instead of stacking a second one on it.
        place->removeAllChildren();
        place->addChild(row);

        auto* info = InfoItemController::create();
        info->setView(row);
        auto* item = SlotItemController::create();
        item->setView(ui::find(row, "item"));
        info->setItem(item);
        info->setIDitem(symbol);
        // Each symbol owns five consecutive factors, of which the first is not shown. Symbol 3 has
        // 15 to 19, so last is 19 and the row gets factors 16, 17, 18 and 19.
        const size_t last = static_cast<size_t>(5 * symbol + 4);
        if (text)
            info->setDes(app_string::text(stringTable, symbol == slots::wildSymbol ? "wild" : "bonus"));
        else
            info->setMoney(factors[last - 3], factors[last - 2], factors[last - 1], factors[last],
                           symbol == slots::freeSpinSymbol);
    }
    ui::refresh(1);
}
