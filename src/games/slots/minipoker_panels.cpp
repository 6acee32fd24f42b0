/*
 * Loads and fills three panels that share one base for their layout and close button. The help
 * panel sets its rules text in init and builds its pay table when it is handed a model, while the
 * history panel adds nothing to the base. The winners panel sends a request and rebuilds its list
 * from the reply. Rows are loaded from a layout of their own, filled, and then added to a list
 * that was emptied first, so a second fill leaves no duplicates.
 */
#include "games/slots/minipoker_panels.h"

#include "app/app_utils.h"
#include "games/slots/minipoker_model.h"
#include "platform/engine/actions/actions.h"
#include "platform/engine/core/log.h"
#include "ui/view.h"
#include "ui/widgets/lists.h"

#include <fmt/core.h>

#include <cmath>

namespace act = engine::act;
namespace mp = slots::minipoker;

// Subclasses call this before they touch a label, since the view that holds the labels is set here
// from the layout given to the constructor.
bool MiniPokerPanel::init() {
    CommonGameCardController::init();
    setView(ui::load(layout_, this));
    ui::onTouch(this, "close", [this](engine::Widget*, engine::TouchPhase phase) {
        if (phase == engine::TouchPhase::Began)
            ui::close(this);
    });
    return true;
}

void MiniPokerPanel::updateText(std::string_view key, std::string_view text, bool relayout) {
    ui::setText(this, key, text);
    if (relayout)
        ui::refresh(1);
}

void MiniPokerPanel::updateText(engine::Node* row, std::string_view key, std::string_view text) {
    ui::setText(row, key, text);
}

// The pay table

MiniPokerHelpController* MiniPokerHelpController::create() {
    return engine::createAndInit<MiniPokerHelpController>();
}

bool MiniPokerHelpController::init() {
    MiniPokerPanel::init();
    updateText("help_content", minipoker::getStringByKey("RULE_CONTENT"), true);
    return true;
}

std::string MiniPokerHelpController::getSetName(int type) {
    // Indexed by hand type, so the order has to follow HandType. Type 0 has an empty name, and
    // isHandType keeps -1 or 10 from reading outside the array.
    static constexpr const char* names[mp::handTypeCount]{
        "",      "Pair J+",    "Two Pair",       "Three of a kind", "Straight",
        "Flush", "Full house", "Four of a kind", "Straight flush",  "Royal flush"};
    return mp::isHandType(type) ? names[type] : "";
}

void MiniPokerHelpController::setModel(const MiniPokerModel& model) {
    if (!model.hasPayTable())
        return;
    for (int level = 0; level < 3; ++level)
        updateText(fmt::format("bet{}", level + 1),
                   app_utils::getSplitMoneyByDot(model.getBetMoneyAtIndex(level)));
    auto* list = ui::find<CustomUIListView>(this, "list_item");
    list->removeAllChildren();
    // Runs from 9 down to 1, which puts the royal flush on top and gives no row to a hand without
    // a win.
    for (int type = mp::royalFlush; type >= mp::pairJacks; --type) {
        engine::Node* row = ui::load("xml/game/minipoker/guide_item.xml");
        updateText(row, "item_name", getSetName(type));
        // The royal flush row gets its name alone, and its value labels keep what the layout gives
        // them.
        if (type != mp::royalFlush) {
            const float factor = model.getFactorSet(type);
            for (int level = 0; level < 3; ++level) {
                const float paid = static_cast<float>(model.getBetMoneyAtIndex(level)) * factor;
                // The fraction is cut off, not rounded: a bet of 5 at a factor of 2.5 is 12.5 and
                // shows as 12.
                updateText(row, fmt::format("item_val{}", level + 1),
                           app_utils::getSplitMoneyByDot(static_cast<std::int64_t>(std::trunc(paid))));
            }
        }
        list->addChild(row);
    }
}

// The history

MiniPokerHistoryController* MiniPokerHistoryController::create() {
    return engine::createAndInit<MiniPokerHistoryController>();
}

// The jackpot winners

MiniPokerTopController* MiniPokerTopController::create() {
    return engine::createAndInit<MiniPokerTopController>();
}

bool MiniPokerTopController::init() {
    MiniPokerPanel::init();
    // The reply handler is registered in init, while the first request waits for onLinked and its
    // delay.
    command_handlers.add(cmd::__MINIPOKER_LOG_JACKPOT__, this, &MiniPokerTopController::onResponseLogJackpot);
    // The content of the win message is not used; it just triggers a fresh request for the whole
    // log.
    command_handlers.add(cmd::__MINIPOKER_WIN_JACKPOT__,
                         [this](const connection_object&) { requestLogJackpot(); });
    return true;
}

void MiniPokerTopController::onLinked() {
    MiniPokerPanel::onLinked();
    getView()->runAction(
        act::sequence({act::delay(requestDelay), act::call([this] { requestLogJackpot(); })}));
}

// Switches the panel to its loading state, which onResponseLogJackpot ends when the list arrives.
void MiniPokerTopController::requestLogJackpot() {
    net::sendToZone(this, cmd::__LOBBY__, cmd::__MINIPOKER_LOG_JACKPOT__);
    ui::setVisible(this, "txt_loading", true);
    ui::setVisible(this, "loaded_content", false);
}

void MiniPokerTopController::onResponseLogJackpot(const connection_object& reply) {
    // Checked before any label changes. A missing key is not the same as an empty array, which is
    // a valid answer and goes on to show "nobody" over an emptied list.
    if (!reply.containsKey("jackpots")) {
        engine::log::warning("A jackpot log without \"jackpots\" is dropped");
        return;
    }
    ui::setVisible(this, "list_item", true);
    ui::setVisible(this, "txt_loading", false);
    ui::setVisible(this, "loaded_content", true);
    const std::vector<connection_object> wins = reply.getObjects("jackpots");
    ui::setVisible(this, "nobody", wins.empty());
    auto* list = ui::find<CustomUIListView>(this, "list_item");
    list->removeAllChildren();
    for (const connection_object& win : wins) {
        engine::Node* row = ui::load("xml/game/minipoker/top_item.xml");
        updateText(row, "time", app_utils::getTimeFromMiliseconds(win.getLong("gen_date")));
        updateText(row, "username", win.textOr("fb_name", ""));
        updateText(row, "bet", app_utils::getSplitMoneyByDot(win.getMoney("bet")));
        updateText(row, "jackpot", app_utils::getSplitMoneyByDot(win.getMoney("money")));
        list->addChild(row);
    }
    ui::refresh(1);
}
