/*
 * Lifts a cover off the loading screen, waits until the configuration is loaded or ten seconds
 * have passed, then lowers the cover and runs the callback.
 */
#include "screens/core/loading_view_controller.h"

#include "app/analytics.h"
#include "app/app_configuration.h"
#include "platform/engine/actions/actions.h"
#include "platform/engine/core/frames.h"
#include "ui/view.h"

namespace act = engine::act;

namespace {

constexpr float fadeSeconds = 0.5f;
constexpr float longestWait = 10;

} // namespace

bool LoadingViewController::init() {
    setView(ui::load("xml/loading.xml"));
    engine::Node* cover = ui::find(this, "over");
    cover->setOpacity(engine::opaque);
    cover->runAction(act::fadeOut(fadeSeconds));
    return true;
}

void LoadingViewController::update(float dt) {
    if (done_)
        return;
    elapsed_ += dt;
    // While waiting, it asks for a frame when the limit runs out: with 4 s elapsed, in 6 s.
    if (elapsed_ < longestWait && !app_configuration::__CONFIG_LOADED__)
        return engine::wantFrameIn(longestWait - elapsed_);
    // Set before the fade starts, so that later updates cannot start it again.
    done_ = true;
    engine::Node* cover = ui::find(this, "over");
    cover->stopAllActions();
    cover->runAction(act::sequence({act::fadeIn(fadeSeconds), act::call([this] { finish(); })}));
}

void LoadingViewController::finish() {
    __log_game_screen("login_screen");
    if (onDone_)
        onDone_();
}
