// The lobby's marquee and its jackpot counter.
#include "lobby/home/lobby_controller.h"

#include "app/app_utils.h"
#include "app/navigation.h"
#include "lobby/home/jackpots.h"
#include "net/extparamskey.h"
#include "platform/engine/actions/actions.h"
#include "platform/engine/core/frames.h"
#include "platform/engine/system/desktop.h"
#include "ui/view.h"
#include "ui/widgets.h"

namespace act = engine::act;

namespace {

constexpr std::string_view marqueeJob = "run";
// Layout units a second: a tick of 0.02 seconds moves the text by 2.
constexpr float marqueeSpeed = 100;
constexpr float marqueePauseSeconds = 3;
constexpr float noticeFadeSeconds = 0.25f;

constexpr std::int64_t shortRunUp = 1000;
// The last amount of eight digits. From 100,000,000 on, the other label is used.
constexpr std::int64_t largestPlainJackpot = 99'999'999;

// 20,000 starts at 15,000. 5,000 is not above the long run-up, and starts at 4,000. 800 is shown
// in full at once. The start therefore never falls below zero for a jackpot that is not negative.
std::int64_t counterStart(std::int64_t jackpot) {
    if (jackpot > Jackpot::runUp)
        return jackpot - Jackpot::runUp;
    return jackpot > shortRunUp ? jackpot - shortRunUp : jackpot;
}

} // namespace

void LobbyController::runMarquee(CustomRichText* text) {
    text->schedule(marqueeJob,
                   engine::whileAlive(this, [this, text](float dt) { on_advertise_run(dt, text); }));
}

void LobbyController::on_advertise_run(float dt, CustomRichText* text) {
    engine::wantFrame();
    float& left = text->layoutParameter()->margin.left;
    left -= dt * marqueeSpeed;
    // The text has left on the left side once its margin is below its width and the extra offset
    // together: with a width of 400 and an offset of 20, below -420. It then returns to its
    // starting margin, and the job is removed until the pause is over, when runMarquee schedules
    // it anew.
    if (left < -text->width() - ui::number(text, "offset_margin")) {
        left = ui::number(text, "from_margin");
        text->unschedule(marqueeJob);
        const auto runAgain = engine::whileAlive(this, [this, text] { runMarquee(text); });
        text->runAction(act::sequence({act::delay(marqueePauseSeconds), act::call(runAgain)}));
    }
    // The margin is only a layout parameter, so the text moves when its parent lays itself out
    // again.
    if (auto* strip = dynamic_cast<engine::Layout*>(text->parent()))
        strip->requestLayout();
}

void LobbyController::on_message_title(const connection_object& params) {
    // Kept whole, because a tap on the notice takes its link from here.
    message_params = params;
    const auto notice = params.getString(extparamskey::__ADMIN_MESAGE__);
    for (const char* key : {"advertise_text", "advertise_text_2"}) {
        auto* text = ui::find<CustomRichText>(this, key);
        text->setString(0, *notice);
        text->setVisible(true);
        text->setOpacity(0);
        text->runAction(act::fadeIn(noticeFadeSeconds));
    }
}

void LobbyController::on_advertise_touch() {
    if (!message_params)
        return;
    if (const auto link = message_params->getString(extparamskey::__LINK_AD__); !link->empty())
        engine::openUrl(*link);
}

void LobbyController::setJackpots(std::shared_ptr<const connection_array> list) {
    // An absent or empty list leaves the last known jackpot and its counter as they are.
    if (!list || list->empty())
        return;
    jackpots = std::move(list);
    const std::vector<Jackpot> levels = readJackpots(*jackpots);
    // The amount of the highest bet, which need not be the largest amount in the list.
    topJackpot_ = levels.empty() ? 0 : levels.front().amount;
    jackpot_shown = counterStart(topJackpot_);
    writeJackpot();
}

void LobbyController::updateJackpot() {
    // Asks on every tick until a list with entries turns up; after that, only the server's updates
    // replace it.
    if (!jackpots)
        setJackpots(navigation::jackpotList(this));
    if (jackpot_shown < topJackpot_) {
        // One step a tick, with another frame requested each time, so the frames are kept coming
        // only until the amount is reached.
        ++jackpot_shown;
        writeJackpot();
        engine::wantFrame();
    }
}

void LobbyController::writeJackpot() {
    const std::string amount = app_utils::getSplitMoney3(jackpot_shown);
    // Judged by the number shown, not by the goal, so a counter may change labels while it rolls.
    const bool big = jackpot_shown > largestPlainJackpot;
    // The counter rolls on in every frame: only the label that shows it is written.
    const char* shown = big ? "husao_text_big" : "husao_text";
    ui::setFittedText(this, shown, amount);
    ui::setVisible(this, shown, true);
    ui::setVisible(this, big ? "husao_text" : "husao_text_big", false);
}
