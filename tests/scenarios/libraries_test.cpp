// The libraries that only a secure page or a remembered password needs stay out of the process until then.
#include "lobby/home/lobby_controller.h"
#include "scenarios/rooms/room_scenario.h"

#include <fstream>

namespace test {
namespace {

/// Whether the process has mapped a file whose name contains `name`.
bool mapped(std::string_view name) {
    std::ifstream maps("/proc/self/maps");
    for (std::string line; std::getline(maps, line);) {
        if (line.find(name) != std::string::npos)
            return true;
    }
    return false;
}

class Libraries : public RoomScenario {};

TEST_F(Libraries, AGuestPlaysWithoutTheWebLibraryOrTheKeyring) {
    logInAsGuest();
    ASSERT_TRUE(waitFor<LobbyController>());
    stepSeconds(3);
    openList();
    enter(threeBots);
    sit(0);
    stepSeconds(5);
    for (const char* library : {"libcurl", "libsecret"})
        EXPECT_FALSE(mapped(library)) << library;
}

} // namespace
} // namespace test
