// A still screen asks the loop for nothing, so that it sleeps; a moving one asks for every frame.
#include "lobby/home/lobby_controller.h"
#include "platform/engine/loop/main_loop.h"
#include "scenarios/rooms/room_scenario.h"

#include <algorithm>

namespace test {
namespace {

/// The longest the loop sleeps when nothing asks for a frame, as it would wait for an event.
constexpr double longestSleep = 5;
constexpr float watchedSeconds = 30;
/// More than this is work in frames that show nothing new.
constexpr int mostStillWakes = 30;

class StillScreens : public RoomScenario {
protected:
    /// How many frames the loop runs over that time when it sleeps for as long as the screen lets it.
    int wakesOver(float seconds) {
        int wakes = 0;
        for (float passed = 0; passed < seconds; ++wakes) {
            const double wanted = engine::mainLoop().nextFrameIn();
            const float dt =
                static_cast<float>(std::clamp<double>(wanted, EngineRig::frameTime, longestSleep));
            step(1, dt);
            passed += dt;
        }
        return wakes;
    }
};

TEST_F(StillScreens, SleepWhileNothingMovesAndTheNoticeScrollsEveryFrame) {
    openList();
    stepSeconds(5);
    EXPECT_LE(wakesOver(watchedSeconds), mostStillWakes) << "the room list";

    served(nobody).setBots(0);
    enter(nobody);
    stepSeconds(5);
    EXPECT_LE(wakesOver(watchedSeconds), mostStillWakes) << "a table watched";
    sit(0);
    stepSeconds(8);
    EXPECT_LE(wakesOver(watchedSeconds), mostStillWakes) << "a table sat at alone";

    chooseFromMenu("leave_button");
    ASSERT_TRUE(waitFor<RoomListController>());
    tap("back_button");
    ASSERT_TRUE(waitFor<LobbyController>());
    stepSeconds(5);
    const float seconds = 2;
    EXPECT_GE(wakesOver(seconds), 0.9 * seconds / EngineRig::frameTime) << "the lobby's notice";
}

} // namespace
} // namespace test
