/*
 * Plays the client by taps and turns of the wheel, with a practice server moved along by the same
 * time. Time passes for both only in step(): waitUntil() repeats it until a condition holds,
 * reach() uses that to wait for a node to come to rest, and tap() presses where it did. The ways
 * between screens are built from these and must start on the right one: join() at the room list,
 * leaveTable() at a table.
 */
#include "bench/support/player.h"

#include "bench/support/measures.h"
#include "lobby/home/lobby_controller.h"
#include "lobby/rooms/room_list_controller.h"
#include "platform/engine/input/input.h"
#include "platform/engine/loop/main_loop.h"
#include "platform/engine/loop/window.h"
#include "support/view/shown.h"
#include "table/common_game_card_controller.h"
#include "ui/view.h"

#include <GLES2/gl2.h>

#include <stdexcept>

namespace bench {
namespace {

// Only reached when something is wrong: a wait ends in vain after both this much real time and this much of
// the game's, so that steps of a frame on a busy machine still outlast a half-minute phase of a match.
constexpr double patienceMilliseconds = 30'000;
constexpr float patienceSeconds = 60;

} // namespace

// The server is declared ahead of the application, so it is already constructed when the client is
// launched.
Player::Player(bool logIn, engine::Size window) : application_(window), rig_(window) {
    engine::mainLoop().window()->setPresenting(true);
    rig_.launch(application_);
    if (!logIn)
        return;
    tap("guest_button");
    waitFor<LobbyController>("the lobby");
}

engine::Vec2 Player::reach(const std::string& key) {
    return reach([&] { return test::findShown(key); }, key);
}

engine::Vec2 Player::reach(const std::function<engine::Node*()>& target, const std::string& what) {
    // Nothing can be gone here, so there is always a point to dereference; a wait in vain throws
    // instead.
    return *reachUnless(target, what, [] { return false; });
}

std::optional<engine::Vec2> Player::reachUnless(const std::function<engine::Node*()>& target,
                                                const std::string& what, const std::function<bool()>& gone) {
    // Holds the centre seen at the previous check. A node is at rest when two checks in a row, a
    // frame apart, find the same centre, so a tap does not miss one that is still sliding.
    engine::Vec2 center;
    const auto atRestInReach = [&] {
        engine::Node* node = target();
        return rig_.whyUnreachable(node).empty() &&
               std::exchange(center, node->boundsInScene().center()) == node->boundsInScene().center();
    };
    waitUntil([&] { return gone() || atRestInReach(); }, what);
    // Asked again because the wait ends for either reason, and a node that is gone has no point to
    // give.
    if (gone())
        return std::nullopt;
    return center;
}

void Player::turnWheel(engine::Vec2 point, float notches) {
    gestures_.push_back({point, notches});
    engine::input().turnWheel(point, {0, notches});
}

void Player::press(engine::Vec2 center) {
    taps_.push_back(center);
    gestures_.push_back({center});
    engine::input().beginTouch(center);
    engine::input().endTouch(center);
}

// The server moves before the stopwatch starts, so its work is not counted as the client's;
// glFinish() holds the time open until the picture is drawn.
void Player::step(float dt) {
    server_.step(dt);
    const Stopwatch frame;
    engine::mainLoop().step(dt);
    glFinish();
    lastFrame_ = frame.milliseconds();
    if (watch_)
        watch_();
}

// The condition is checked before the first step, so one that already holds costs no frame. At a
// stride of 0.25 the game's share of the patience takes 241 steps, however slow or fast they are.
void Player::waitUntil(const std::function<bool()>& condition, const std::string& what, float dt) {
    float waited = 0;
    for (const Stopwatch waiting; !condition(); step(dt), waited += dt) {
        if (waiting.milliseconds() > patienceMilliseconds && waited > patienceSeconds) {
            rig_.savePicture("bench_stuck");
            throw std::runtime_error("Waited in vain for " + what + ": see screens/bench_stuck.png");
        }
    }
}

void Player::tap(const std::string& key) {
    tap([&] { return test::findShown(key); }, key);
}

void Player::tap(const std::function<engine::Node*()>& target, const std::string& what) {
    press(reach(target, what));
}

void Player::openTile(const std::string& tile) {
    waitUntil([] { return !test::findShown("loading_game_view"); }, "the games on offer");
    // The lobby's list scrolls once more games are offered than fit.
    if (engine::Node* shown = test::findShown(tile))
        rig_.scrollIntoView(shown);
    tap(tile);
}

void Player::openRoomList(const std::string& tile) {
    openTile(tile);
    waitFor<RoomListController>("the room list");
}

void Player::join(TableNumber number) {
    // Looked up afresh at every check, as the list may not have its rows yet; null keeps the wait
    // going.
    const auto row = [&]() -> engine::Node* {
        for (engine::Node* listed :
             ui::find(controller<RoomListController>(), "table/itemlist")->children()) {
            if (ui::text(listed, "title") == std::to_string(number))
                return listed;
        }
        return nullptr;
    };
    tap(row, "the table's row");
    waitUntil([this] { return controller<CommonGameCardController>() != nullptr; }, "the table",
              test::EngineRig::frameTime);
}

void Player::leaveTable() {
    // One who let every turn run out may be sent away by the table at any moment.
    const auto sentAway = [this] { return controller<CommonGameCardController>() == nullptr; };
    // Being sent away ends the taps early, but the wait for the room list below holds for both
    // ways out.
    for (const std::string key : {"menu_button", "leave_button"}) {
        const auto center = reachUnless([&] { return test::findShown(key); }, key, sentAway);
        if (!center)
            break;
        press(*center);
    }
    waitFor<RoomListController>("the way back to the room list");
}

void Player::leaveRoomList() {
    tap("back_button");
    waitFor<LobbyController>("the way back to the lobby");
}

} // namespace bench
