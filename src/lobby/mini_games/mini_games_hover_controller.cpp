/*
 * Runs a draggable icon that unfolds a ring of mini-game buttons. The touch phases of the icon go
 * through onHover(), which tells taps from drags: a tap toggles the ring, a drag moves the icon. A
 * tap on a ring button folds the ring and hands the button's tag, which is the game id, to the
 * opener. update() drives the opener, shows the loading circle while a request is pending and
 * places the icon again. The dragged position lives in hover_position, outside the class, so the
 * next launcher starts where the last one was left.
 */
#include "lobby/mini_games/mini_games_hover_controller.h"

#include "app/app_configuration.h"
#include "app/atlas_cache.h"
#include "app/game_registry.h"
#include "platform/engine/actions/actions.h"
#include "ui/view.h"
#include "ui/widgets.h"

#include <algorithm>
#include <cmath>

namespace act = engine::act;
using engine::TouchPhase;
using engine::Vec2;

namespace {

constexpr float dragDistance = 10;
constexpr float longestTap = 50;

constexpr Vec2 ringCenter{200, 200};
constexpr float ringRadius = 120;
constexpr float radiansPerDegree = 3.14f / 180;
constexpr float swellScale = 1.1f;
constexpr float swellSeconds = 0.2f;
constexpr float settleSeconds = 0.1f;
constexpr float foldedRotation = -180;

/// Where the player last left the icon of any launcher; off the screen until then.
Vec2 hover_position{-100, -100};

// Overshoots to 1.1 in 0.2 seconds, then settles in 0.1. A target of 1 opens the ring and 0 folds
// it, so it also swells briefly before it vanishes.
engine::Action swellThenScaleTo(float scale) {
    return act::sequence({act::scaleTo(swellSeconds, swellScale), act::scaleTo(settleSeconds, scale)});
}

/// The nearest place to `center` at which something of that length stays within the room.
float keepInside(float center, float length, float room) {
    // std::clamp needs its bounds in order, and a room smaller than the icon would reverse them.
    // An icon of 80 in a room of 600 keeps its center within 40 to 560; in a room of 60 the bounds
    // come out as 40 and 20, and are swapped. The braces make std::minmax return copies; with two
    // plain arguments it would return references to temporaries.
    const auto [low, high] = std::minmax({length / 2, room - length / 2});
    return std::clamp(center, low, high);
}

Vec2 keepInside(Vec2 center, const engine::Node* icon, const engine::Node* screen) {
    return {keepInside(center.x, icon->width(), screen->width()),
            keepInside(center.y, icon->height(), screen->height())};
}

/// A game without a picture of its own keeps the template's.
void showPicture(engine::Node* button, int gameId) {
    const game_model::GameRecord* game = game_model::gameRecord(gameId);
    if (game && game->floating.ringPicture)
        ui::find<CustomUIImageView>(button, "image")
            ->setSpriteFrame(
                atlas_cache::getSpriteFrame("pack/mini_games.plist", game->floating.ringPicture));
}

} // namespace

MiniGames_Hover_Controller* MiniGames_Hover_Controller::create() {
    return engine::createAndInit<MiniGames_Hover_Controller>();
}

bool MiniGames_Hover_Controller::init() {
    setView(ui::load("xml/game/mini_games/minigames_hover.xml"));
    ui::onTouch(this, "hover", &MiniGames_Hover_Controller::onHover);
    ui::onTap(this, "icon_touch", &MiniGames_Hover_Controller::icon_touch);

    ring_ = ui::find(this, "buttons_mini_game");
    fillRing();
    ring_->setScale(0);

    engine::Node* icon = ui::find(this, "hover");
    // Until a drag has stored a position, the icon keeps the one from the layout, or the
    // launcher_place that update() finds.
    if (hover_position.x >= 0)
        icon->setPosition(hover_position);
    icon->setOpacity(engine::opaque);

    loading_node = ui::buildCopy(this, "loading_circle");
    loading_node->setPosition({0, 0});
    loading_node->setVisible(false);
    getView()->addChild(loading_node);
    return true;
}

void MiniGames_Hover_Controller::fillRing() {
    const std::vector<int>& games = app_configuration::__LIST_ACTIVE_MINI_GAME__;
    for (size_t i = 0; i < games.size(); ++i) {
        // Spreads the buttons evenly: four games get 0, 90, 180 and 270 degrees. An empty list
        // never gets here, so the division is by at least 1.
        const float degrees = static_cast<float>(i) * 360 / static_cast<float>(games.size());
        const float angle = degrees * radiansPerDegree;
        engine::Node* button = ui::buildRow(this, "icon_minigames");
        button->setVisible(true);
        // The negated cosine puts the first button to the left of the center, at (80, 200). The
        // second of four, at 90 degrees, lands close to (200, 320).
        button->setPosition(ringCenter + Vec2{-std::cos(angle), std::sin(angle)} * ringRadius);
        // icon_touch() reads the game id back from this tag.
        button->setTag(games[i]);
        showPicture(button, games[i]);
        ring_->addChild(button);
    }
    ui::setVisible(this, "empty_ring", games.empty());
}

void MiniGames_Hover_Controller::update(float dt) {
    opener_.update(dt);
    loading_node->setVisible(opener_.isWaiting());
    engine::Node* icon = ui::find(this, "hover");
    // The window may have become lower since the icon was left near its top.
    if (hover_position.x >= 0)
        icon->setPosition(keepInside(hover_position, icon, getView()));
    else if (const engine::Node* place = launcherPlace())
        icon->setPosition(icon->parent()->fromScene(place->toScene({})));
}

// A table whose seats take the right edge names a free spot for the icon, until the player moves it.
const engine::Node* MiniGames_Hover_Controller::launcherPlace() {
    // Searches once, as update() asks again and again until a drag has stored a position. The flag
    // is set only when there is a parent with a view, so calls before that do not use the search
    // up.
    if (!placeSought_ && getParent() && getParent()->getView()) {
        placeSought_ = true;
        place_ = ui::findOptional(getParent(), "launcher_place");
    }
    return place_.get();
}

void MiniGames_Hover_Controller::listen(Observer*, engine::Object* data) {
    opener_.listen(data);
}

void MiniGames_Hover_Controller::onHover(engine::Widget* icon, TouchPhase phase) {
    switch (phase) {
    case TouchPhase::Began:
        is_dragging = false;
        is_tap = true;
        break;
    case TouchPhase::Moved:
        drag(icon);
        break;
    case TouchPhase::Ended:
        // Reads and clears the flag in one go, so one touch toggles the ring at most once.
        if (std::exchange(is_tap, false))
            toggleRing();
        break;
    case TouchPhase::Cancelled:
        is_tap = false;
        if (is_menu_open)
            foldRing();
        break;
    }
}

void MiniGames_Hover_Controller::drag(engine::Widget* icon) {
    const float moved = engine::distance(icon->touchBeganPosition(), icon->touchMovePosition());
    // Both flags latch, and their ranges overlap. A finger that strays by 30 has passed 10 and
    // drags the icon, but is still below 50, so letting go toggles the ring as well. Returning to
    // the start neither ends a drag nor brings back a lost tap.
    is_dragging = is_dragging || moved >= dragDistance;
    is_tap = is_tap && moved < longestTap;
    if (!is_dragging)
        return;
    // Touches come in scene coordinates, while a node's position is relative to its parent.
    const Vec2 finger = icon->parent()->fromScene(icon->touchMovePosition());
    hover_position = keepInside(finger, icon, getView());
    icon->setPosition(hover_position);
}

void MiniGames_Hover_Controller::toggleRing() {
    is_menu_open = !is_menu_open;
    // A fold or unfold that is still running would compete with the new one for the ring's scale.
    ring_->stopAllActions();
    if (is_menu_open)
        ring_->runAction(act::together({swellThenScaleTo(1), act::rotateTo(swellSeconds, 0)}));
    else
        ring_->runAction(act::sequence({swellThenScaleTo(0), act::rotateTo(0, foldedRotation)}));
}

void MiniGames_Hover_Controller::foldRing() {
    is_menu_open = false;
    ring_->runAction(swellThenScaleTo(0));
}

void MiniGames_Hover_Controller::icon_touch(engine::Widget* button) {
    // The buttons stay in the ring while it shrinks, so a late tap on one must not open a game.
    if (!is_menu_open)
        return;
    foldRing();
    // Calls open() and not openWhenIdle(), so choosing another game replaces a request that is
    // still waiting.
    opener_.open(button->tag());
}
