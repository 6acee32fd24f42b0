/*
 * Plays a spin whose outcome the server has already decided. `init` reads the segments and the
 * prize, looks up the prize's place on the wheel, and `spin` turns the wheel by the angle that
 * brings this place under the pointer. All animations start together and are matched by delays
 * alone, so a change to one duration must be checked against the others. Then the chain goes on by
 * callbacks: `lightResult` flashes the result, `reveal` moves the wheel aside, and `showNotice`
 * names the prize.
 */
#include "services/bonus/lucky_wheel_controller.h"

#include "app/app_string.h"
#include "app/app_utils.h"
#include "app/media_cache.h"
#include "platform/engine/actions/actions.h"
#include "services/popup.h"
#include "ui/transitions.h"
#include "ui/view.h"
#include "ui/widgets.h"

#include <algorithm>
#include <fmt/format.h>

namespace act = engine::act;
namespace key = extparamskey;

namespace {

constexpr const char* atlas = "pack/lucky_wheel.plist";
constexpr const char* texts = "config/lucky_wheel.plist";
constexpr int coins = 1;

// The wheel. Segment k lies at -30k degrees; the spin ends with the won one at -15, under the pointer.
constexpr double segmentDegrees = 30;
// Each segment further makes the spin 0.35 s longer; `spin` adds the same extra time to the lights
// and the result.
constexpr double secondsPerSegment = 0.35;
// Must stay a multiple of 360, here 12 turns, or the wheel would stop at another segment.
constexpr float wholeTurns = 4320;
constexpr float swing = 15;

constexpr float entrance = 0.5f;
constexpr float growSeconds = 0.5f;
constexpr float dimSeconds = 0.5f;
constexpr std::uint8_t dimness = 222;
constexpr float windUpSeconds = 0.4f;
constexpr float windUpEasing = 1.25f;
constexpr float spinSeconds = 4.2f;
constexpr float spinEasing = 3;
constexpr float settleSeconds = 0.8f;

constexpr float lightStep = 15;
constexpr float lightSeconds = 0.075f;
// Counted from the start of the animation for a win in segment 0, as is `resultAt`.
constexpr float lightsOutAt = 6;
constexpr float lightsOutSeconds = 0.25f;

constexpr float resultAt = 6;
constexpr int firstFlash = 2;
constexpr int lastFlash = 12;
constexpr float flashSeconds = 0.075f;
constexpr int blinks = 3;
constexpr float blinkSeconds = 0.25f;
constexpr std::uint8_t blinkDimness = 100;

constexpr float asideAfter = 2;
constexpr float asideSeconds = 0.5f;
constexpr float asideEasing = 1.2f;
constexpr float asideBy = -250;
constexpr float noticeFadeSeconds = 0.25f;

constexpr int backgroundFrames = 4;

std::string iconOf(int type) {
    return type == coins ? "icon_xu_plus.png" : "icon_chip_plus.png";
}

engine::Action after(float seconds, engine::Action action) {
    return act::sequence({act::delay(seconds), std::move(action)});
}

void setFrame(engine::Node* image, const std::string& frame) {
    services::showFrame(image, atlas, frame);
}

} // namespace

LuckyWheelController* LuckyWheelController::create(const connection_object& bonus) {
    return engine::createAndInit<LuckyWheelController>(bonus);
}

// Finds the first segment equal to the prize, so of two equal ones the earlier is chosen. Without
// a match the answer is 0, and the wheel stops at the first segment.
int LuckyWheelController::wonIndex(const std::vector<Prize>& segments, const Prize& prize) {
    const auto found = std::ranges::find(segments, prize);
    return found == segments.end() ? 0 : static_cast<int>(found - segments.begin());
}

bool LuckyWheelController::init(const connection_object& bonus) {
    setView(ui::load("xml/lucky_wheel/lucky_wheel.xml"));
    ui::onTap(this, "touch_close", &LuckyWheelController::on_exit);

    // The order of the list is the order on the wheel: the index becomes the angle in
    // `buildSegments` and the target in `spin`.
    for (const connection_object& segment : bonus.getObjects(key::__ALL_BONUS__))
        segments_.push_back({segment.getInt(key::__AMOUNT__), segment.getInt(key::__TYPE__)});
    prize_ = {bonus.getInt(key::__AMOUNT__), bonus.getInt(key::__TYPE__)};
    const int won = wonIndex(segments_, prize_);

    engine::Node* dim = ui::find(this, "bg");
    dim->setOpacity(0);
    // The background waits until the wheel starts to grow, so both appear together.
    dim->runAction(after(entrance, act::fadeTo(dimSeconds, dimness)));
    buildSegments();
    spin(won);
    return true;
}

void LuckyWheelController::buildSegments() {
    engine::Node* frags = ui::find(this, "frags");
    frags->removeAllChildren();
    for (size_t k = 0; k < segments_.size(); ++k) {
        engine::Node* frag = ui::buildRow(this, "wheel_frag");
        frags->addChild(frag);
        // Anchored at its middle and placed at the centre of the wheel, each piece turns about the
        // hub when rotated.
        frag->setAnchor({0.5f, 0.5f});
        frag->setPosition({frags->width() / 2, frags->height() / 2});
        frag->setRotation(static_cast<float>(-segmentDegrees * static_cast<double>(k)));
        // Four backgrounds take turns: segments 0 to 3 get numbers 1 to 4, and segment 4 starts
        // again at 1.
        setFrame(ui::find(frag, "wheel_frag_bg"), fmt::format("manh{}.png", k % backgroundFrames + 1));
        setFrame(ui::find(frag, "wheel_frag_icon"), iconOf(segments_[k].type));
        ui::setText(frag, "wheel_frag_text", app_utils::checkDisplayMoney(segments_[k].amount));
    }
}

// Starts all the timed animations for a win at index `won`. For index 3, `extra` is 1.05 s and
// `turn` is 90 degrees.
void LuckyWheelController::spin(int won) {
    const auto extra = static_cast<float>(secondsPerSegment * won);
    const auto turn = static_cast<float>(segmentDegrees * won);

    // The wheel swings back 15 degrees, spins, and settles back 15 more. For index 3 that is -15 +
    // (90 + 4320 + 15) - 15 = 4395 degrees; the segment began at -90, so it ends at 4305, which is
    // 12 turns less 15 degrees. The wheel comes to rest 6.4 s plus `extra` after the start.
    ui::find(this, "big_wheel")
        ->runAction(act::sequence(
            {act::delay(entrance), act::easeBackOut(act::scaleTo(growSeconds, 1)),
             act::easeOut(act::rotateBy(windUpSeconds, -swing), windUpEasing),
             act::call([] { media_cache::play("LUCKY_WHEEL_SPIN"); }),
             act::easeInOut(act::rotateBy(spinSeconds + extra, turn + wholeTurns + swing), spinEasing),
             act::easeBackOut(act::rotateBy(settleSeconds, -swing))}));

    engine::Node* lights = ui::find(this, "load_wheel");
    // A turn without duration followed by a pause makes the lights jump by 15 degrees instead of
    // gliding, once around in 24 steps or 1.8 s.
    lights->runAction(act::forever(act::sequence({act::rotateBy(0, lightStep), act::delay(lightSeconds)})));
    // Runs beside the endless turning. The entrance has already passed when the second delay
    // begins, so it is subtracted to reach `lightsOutAt` plus `extra` from the start.
    lights->runAction(
        act::sequence({act::delay(entrance), act::show(), act::delay(lightsOutAt + extra - entrance),
                       act::fadeTo(lightsOutSeconds, 0)}));

    ui::find(this, "knob")->runAction(after(entrance, act::easeBackOut(act::scaleTo(growSeconds, 1))));
    lightResult(resultAt + extra);
}

// Shows the result light at `at` seconds and runs it through frames 2 to 12. Eleven steps and a
// last pause of 0.075 s each take 0.9 s, so `reveal` comes 6.9 s plus `extra` after the start,
// half a second after the wheel has come to rest. If it came sooner, the blinking would begin over
// a wheel still turning.
void LuckyWheelController::lightResult(float at) {
    engine::Node* result = ui::find(this, "load_result");
    std::vector<engine::Action> steps{act::delay(at), act::show()};
    for (int frame = firstFlash; frame <= lastFlash; ++frame) {
        steps.push_back(act::delay(flashSeconds));
        steps.push_back(act::call([result, frame] { setFrame(result, fmt::format("load{}.png", frame)); }));
    }
    steps.push_back(act::delay(flashSeconds));
    // The popup can be closed in the middle of the show, so the callback is bound to the
    // controller's lifetime.
    steps.push_back(act::call(engine::whileAlive(this, [this] { reveal(); })));
    result->runAction(act::sequence(std::move(steps)));
}

void LuckyWheelController::reveal() {
    // Three blinks of 0.5 s each end after 1.5 s, before the wheel begins to move aside at 2 s.
    const engine::Action blink = act::repeat(
        act::sequence({act::fadeTo(blinkSeconds, blinkDimness), act::fadeTo(blinkSeconds, 255)}), blinks);
    engine::Node* arrow = ui::find(this, "load_arrow");
    arrow->setVisible(true);
    arrow->runAction(blink);
    ui::find(this, "load_result")->runAction(blink);

    // Knob and wheel get the same movement, so they slide left as one. Only the wheel's sequence
    // carries the callback, so the notice opens once, after the slide.
    const engine::Action aside = act::sequence(
        {act::delay(asideAfter), act::easeOut(act::moveBy(asideSeconds, {asideBy, 0}), asideEasing)});
    ui::find(this, "knob")->runAction(aside);
    ui::find(this, "big_wheel")->runAction(act::sequence({aside, act::call(engine::whileAlive(this, [this] {
                                                              showNotice();
                                                          }))}));
}

void LuckyWheelController::showNotice() {
    // Names the prize as the server sent it, not the segment under the pointer, so the text is
    // right even if no segment matched.
    ui::setText(this, "noti_money",
                fmt::format("{} {}", app_utils::checkDisplayMoney(prize_.amount),
                            app_string::text(texts, prize_.type == coins ? "XU" : "CHIP")));
    setFrame(ui::find(this, "noti_money_icon"), iconOf(prize_.type));
    // The parts are revealed one by one, so a part added to the notice must be listed here too.
    for (const char* part : {"noti_board", "noti_text", "noti_money", "noti_button", "noti_money_icon"})
        ui::reveal(ui::find(this, part), act::fadeIn(noticeFadeSeconds));
    media_cache::play("BONUS_WIN");
}

void LuckyWheelController::on_exit() {
    ui::close(this);
}
