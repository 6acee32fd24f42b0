#include "scenarios/slots/slot_scenario.h"

namespace {

using testing::ElementsAre;

class SlotMachine : public test::SlotScenario {};

TEST_F(SlotMachine, SpinsByTapsAndShowsTheServersBalance) {
    openMachine(page10000);
    EXPECT_EQ(machine()->getLineCurrent(), 20);
    EXPECT_EQ(machine()->getBetCurrent(), 10'000);
    expectBalancesAgree();
    snap("slot_machine");

    spinByTap(Outcome::loss);
    EXPECT_EQ(account().coins, 1'000'000 - 200'000);
    expectBalancesAgree();
    spinByTap(Outcome::win);
    expectBalancesAgree();
    snap("slot_machine_win");
}

} // namespace
