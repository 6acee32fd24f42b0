/*
 * Fills a panel, loaded from the caller's layout, with either the guide or the log of stakes. init
 * chooses by its flag: the guide's text is written at once, while the log shows a loading row
 * until on_get_log_taixiu replaces it. Each record of that reply goes through createHistoryItem,
 * which returns null for an incomplete one, so a bad record costs its own row and no other.
 */
#include "games/dice/tai_xiu_info_controller.h"

#include "app/app_string.h"
#include "app/app_utils.h"
#include "platform/engine/core/log.h"
#include "ui/view.h"

#include <fmt/core.h>

#include <ctime>

namespace {

// These are the keys that createHistoryItem reads. A key newly read there belongs here as well, or
// it is read without having been checked.
constexpr const char* rowKeys[] = {"session", "gen_date",  "bet_type",     "dice1",    "dice2",
                                   "dice3",   "bet_money", "return_money", "win_money"};

/// Day, month and two-digit year, then on a second line the time of day.
std::string when(std::int64_t milliseconds) {
    // Whole seconds: the division drops the rest, so 1999 milliseconds count as 1 second.
    const auto seconds = static_cast<std::time_t>(milliseconds / 1000);
    std::tm local{};
    localtime_r(&seconds, &local);
    // tm_mon counts from 0 and tm_year from 1900, hence the + 1 and the remainder: 2024 is stored
    // as 124 and printed as 24. The time is in the device's own zone.
    return fmt::format("{:02}/{:02}/{:02}\n{:02}:{:02}:{:02}", local.tm_mday, local.tm_mon + 1,
                       local.tm_year % 100, local.tm_hour, local.tm_min, local.tm_sec);
}

/// The rich text's own line break, twice: the guide's two paragraphs stand apart.
constexpr const char* paragraphBreak = "\\n\\n";

} // namespace

TaiXiu_Info_Controller* TaiXiu_Info_Controller::create(bool log, const std::string& layout) {
    return engine::createAndInit<TaiXiu_Info_Controller>(log, layout);
}

bool TaiXiu_Info_Controller::init(bool log, const std::string& layout) {
    Controller::init();
    setView(ui::load(layout));
    ui::onTap(this, "exit", [this] { ui::close(this); });
    command_handlers.add(cmd::__GET_LOG_TAIXIU__, this, &TaiXiu_Info_Controller::on_get_log_taixiu);
    if (!log) {
        ui::setVisible(this, "guide_taixiu_layout", true);
        ui::setText(this, "taixiu_help_content",
                    app_string::text("config/taixiuhelp.plist", "TAI_XIU_HELP_1") + paragraphBreak +
                        app_string::text("config/taixiuhelp.plist", "TAI_XIU_HELP_2"));
        return true;
    }
    ui::setVisible(this, "history_layout", true);
    engine::Node* list = ui::find(this, "history_list");
    // Rows that the layout brings along go first, so the loading row stands alone.
    list->removeAllChildren();
    list->addChild(ui::buildRow(this, "loading_data"));
    return true;
}

// A reply without the key leaves the list untouched, loading row included. A reply with an empty
// log clears it and leaves no rows.
void TaiXiu_Info_Controller::on_get_log_taixiu(const connection_object& reply) {
    if (!reply.containsKey("log_taixiu")) {
        engine::log::warning("A Tài xỉu log without \"log_taixiu\" is dropped");
        return;
    }
    engine::Node* list = ui::find(this, "history_list");
    list->removeAllChildren();
    for (const connection_object& row : reply.getObjects("log_taixiu")) {
        if (engine::Node* item = createHistoryItem(row))
            list->addChild(item);
    }
}

engine::Node* TaiXiu_Info_Controller::createHistoryItem(const connection_object& row) {
    // Every key is checked before the row is built, so a return here leaves no half-filled node
    // behind.
    for (const char* key : rowKeys) {
        if (!row.containsKey(key)) {
            engine::log::warning("A Tài xỉu log row without \"{}\" is dropped", key);
            return nullptr;
        }
    }
    engine::Node* item = ui::buildRow(this, "history_item");
    const int first = row.getInt("dice1");
    const int second = row.getInt("dice2");
    const int third = row.getInt("dice3");
    // Any type other than 1 is shown as Xỉu.
    const std::string door = row.getInt("bet_type") == 1 ? "TAI" : "XIU";
    ui::setText(item, "phien", fmt::format("#{}", row.getInt("session")));
    ui::setText(item, "thoi_gian", when(row.getLong("gen_date")));
    ui::setText(item, "cua_dat", app_string::text("config/tienlen.plist", door));
    // Dice 3, 4 and 5 read "3-4-5 12", the sum being worked out here and not taken from the reply.
    ui::setText(item, "ket_qua", fmt::format("{}-{}-{} {}", first, second, third, first + second + third));
    ui::setText(item, "dat", app_utils::checkDisplayMoney(row.getMoney("bet_money")));
    ui::setText(item, "tra_lai", app_utils::checkDisplayMoney(row.getMoney("return_money")));
    ui::setText(item, "nhan", app_utils::checkDisplayMoney(row.getMoney("win_money")));
    return item;
}
