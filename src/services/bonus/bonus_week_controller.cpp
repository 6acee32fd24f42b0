/*
 * Builds the weekly bonus popup from one server message: the board springs up while the background
 * fades in, and one cell is added for each bonus in the list. The position in the list is the
 * day's number, and comparing it with the player's login day decides how the cell looks. Nothing
 * changes afterwards except the sparkle on today's cell, which loops until the popup is closed.
 */
#include "services/bonus/bonus_week_controller.h"

#include "app/app_string.h"
#include "app/app_utils.h"
#include "platform/engine/actions/actions.h"
#include "services/popup.h"
#include "ui/view.h"
#include "ui/widgets.h"

#include <fmt/format.h>

namespace act = engine::act;
namespace key = extparamskey;

namespace {

constexpr const char* atlas = "pack/dailybonus.plist";
constexpr const char* texts = "config/bonus_week.plist";

constexpr float popSeconds = 0.55f;
constexpr float popScale = 0.9f;
constexpr float dimSeconds = 0.25f;

constexpr int sparkleFrames = 13;
constexpr float sparkleSeconds = 0.075f;

void setFrame(engine::Node* image, const std::string& frame) {
    services::showFrame(image, atlas, frame);
}

/// Shows the amount, or takes the group away when there is none.
void showAmount(engine::Node* cell, const char* group, const char* label, int amount) {
    // Amounts below 1 count as none. The group is then removed, not just hidden, so this must run
    // at most once for each group of a cell.
    if (amount >= 1)
        ui::setText(cell, label, app_utils::checkDisplayMoney(amount));
    else
        ui::find(cell, group)->removeFromParent();
}

// Steps through the frames numbered 1 to 13, each after a pause of 0.075 s, so one round takes
// 0.975 s. The steps hold a plain pointer to the node, so the action should run on that same node,
// as it does in `addDay`.
engine::Action sparkle(engine::Node* effect) {
    std::vector<engine::Action> steps;
    for (int frame = 1; frame <= sparkleFrames; ++frame) {
        steps.push_back(act::delay(sparkleSeconds));
        steps.push_back(
            act::call([effect, frame] { setFrame(effect, fmt::format("hieuung ({}).png", frame)); }));
    }
    return act::forever(act::sequence(std::move(steps)));
}

} // namespace

BonusWeekController* BonusWeekController::create(const connection_object& bonus) {
    return engine::createAndInit<BonusWeekController>(bonus);
}

bool BonusWeekController::init(const connection_object& bonus) {
    setView(ui::load("xml/bonus_week/bonus_week.xml"));
    ui::onTap(this, "touch_close", &BonusWeekController::on_exit);

    engine::Node* center = ui::find(this, "center");
    // Starts from nothing and grows to 0.9 of full size, shooting slightly past it on the way
    // because of the easing.
    center->setScale(0);
    center->runAction(act::easeBackOut(act::scaleTo(popSeconds, popScale)));
    engine::Node* dim = ui::find(this, "bg");
    dim->setOpacity(0);
    dim->runAction(act::fadeTo(dimSeconds, 255));

    // Clears whatever the layout file has put there, so that only the server's days are shown.
    ui::find(this, "content")->removeAllChildren();
    const int today = bonus.getInt(key::__NUMBER_DAY_LOGIN__);
    int day = 0;
    // The count goes up before the call, so the first bonus is day 1, matching a login day that
    // counts from 1.
    for (const connection_object& each : bonus.getObjects(key::__ALL_BONUS__))
        addDay(++day, today, each);
    return true;
}

// Adds the cell for one day. With `today` at 3, days 1 and 2 are shown as received, day 3 is lit
// and sparkles, and days 4 and up are still to come. A `today` beyond the end of the list shows
// every day as received.
void BonusWeekController::addDay(int day, int today, const connection_object& bonus) {
    engine::Node* cell = ui::buildRow(this, "item");
    ui::find(this, "content")->addChild(cell);
    ui::setText(cell, "day", fmt::format("{} {}", app_string::text(texts, "DAY"), day));

    const int coins = bonus.getInt(key::__BONUS_MONEY__);
    const int chips = bonus.getInt(key::__BONUS_FREE_CHIP__);
    showAmount(cell, "xu", "xu_text", coins);
    showAmount(cell, "chip", "chip_text", chips);

    engine::Node* icon = ui::find(cell, "icon");
    engine::Node* effect = ui::find(cell, "effect");
    // A day with both coins and chips has a picture of its own. Days already past replace either
    // picture just below.
    setFrame(icon, coins >= 1 && chips >= 1 ? "img_day7.png" : "img_day6.png");
    if (day < today) {
        setFrame(icon, "img_day0.png");
        effect->setVisible(false);
        setFrame(ui::find(cell, "board"), "fr_da_nhan_thuong.png");
    } else if (day == today) {
        setFrame(ui::find(cell, "board"), "fr_duoc_nhan_thuong.png");
        effect->setVisible(true);
        effect->runAction(sparkle(effect));
    } else {
        effect->setVisible(false);
        setFrame(ui::find(cell, "board"), "fr_khong_nhan_thuong.png");
    }
}

void BonusWeekController::on_exit() {
    ui::close(this);
}
