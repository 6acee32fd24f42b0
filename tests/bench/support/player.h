#pragma once

#include "bench/support/program.h"
#include "shell/app_delegate.h"
#include "shell/root_view_controller.h"
#include "support/engine/engine_rig.h"

#include <functional>
#include <optional>

namespace bench {

/// The whole client in this process, in a window of its usual size, and somebody who taps their way through
/// it. Every changed frame is rasterised. A screen that does not come is thrown.
class Player {
public:
    /// The practice server's tables.
    enum TableNumber { threeBots = 1, nobody = 2 };

    /// A coarse frame, for getting somewhere quickly.
    static constexpr float stride = 0.25f;

    /// Logs in as a guest, and stops in the lobby; or stops at the login.
    explicit Player(bool logIn = true, engine::Size window = AppDelegate::usualWindowSize);

    template <class T>
    T* controller() const {
        return application_.root()->findDescendant<T>();
    }

    /// Of the newest player, as the server sees it.
    Whereabouts where() { return server_.where(); }
    /// One frame for the server and the client.
    void step(float dt = stride);
    /// Called after each frame from now on; null for nothing.
    void watchFrames(std::function<void()> watch) { watch_ = std::move(watch); }
    /// What the client took for the last frame, until its picture was done.
    double lastFrameMilliseconds() const { return lastFrame_; }
    void waitUntil(const std::function<bool()>& condition, const std::string& what, float dt = stride);
    template <class T>
    void waitFor(const std::string& what) {
        waitUntil([this] { return controller<T>() != nullptr; }, what);
    }
    void tap(const std::string& key);
    /// The node that `target` finds, once it is within reach.
    void tap(const std::function<engine::Node*()>& target, const std::string& what);
    /// Where each tap so far went, in the scene.
    const std::vector<engine::Vec2>& taps() const { return taps_; }
    /// A tap, or a turn of the mouse wheel by so many notches.
    struct Gesture {
        engine::Vec2 point;
        float notches = 0;
    };
    /// The taps and turns of the wheel so far, in order.
    const std::vector<Gesture>& gestures() const { return gestures_; }
    void turnWheel(engine::Vec2 point, float notches);
    /// Waits until the node can be tapped.
    engine::Vec2 reach(const std::string& key);
    /// Of the scene's picture.
    engine::Color colorAt(engine::Vec2 point) { return rig_.colorAt(point); }

    /// Taps the lobby's tile of that name.
    void openTile(const std::string& tile);
    /// From the lobby, by the tile of that name.
    void openRoomList(const std::string& tile = "tlmn");
    /// Stops after the frame that gets the join's answer, builds the table and draws it.
    void join(TableNumber number);
    /// At the table joined: a bot in every seat but the player's, from now on, as far as the server can.
    void fillTable() { server_.fillTable(); }
    void leaveTable();
    void leaveRoomList();

private:
    engine::Vec2 reach(const std::function<engine::Node*()>& target, const std::string& what);
    /// Nothing if `gone` comes true first.
    std::optional<engine::Vec2> reachUnless(const std::function<engine::Node*()>& target,
                                            const std::string& what, const std::function<bool()>& gone);
    void press(engine::Vec2 center);

    ServerProgram server_;
    AppDelegate application_;
    test::EngineRig rig_;
    double lastFrame_ = 0;
    std::function<void()> watch_;
    std::vector<engine::Vec2> taps_;
    std::vector<Gesture> gestures_;
};

} // namespace bench
