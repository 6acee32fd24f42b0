#pragma once

#include "scenarios/faults/dice.h"
#include "scenarios/rooms/room_scenario.h"

namespace test {

/// A player on whom things go wrong: one who taps anywhere, and who then wants out.
class FaultScenario : public RoomScenario {
protected:
    /// The longest frame that the main loop hands on. It also makes long waits cheap.
    static constexpr float slowFrame = 0.25f;

    FaultScenario();

    /// One gesture: mostly a tap on something that takes it, but also drags, keys and typing.
    void fiddle(Dice& dice);
    /// False when nothing shows under the key, or a tap would not reach it.
    bool tryTap(std::string_view key);
    /// Closes whatever is open, leaves table and list, and logs out, by taps alone.
    [[nodiscard]] testing::AssertionResult leaveByTaps();
    /// The same, but stops at the lobby with nothing over it.
    [[nodiscard]] testing::AssertionResult leaveToLobbyByTaps();
    bool atChooser() const;
    /// The lobby's own screen, with no table, list, machine or popup over it.
    bool atBareLobby() const;

    /// Every node in the scene, shown or not.
    std::vector<engine::Node*> nodes() const;

private:
    testing::AssertionResult leaveByTaps(bool (FaultScenario::*there)() const, bool loggingOut);
};

} // namespace test
