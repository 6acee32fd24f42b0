#pragma once

#include "games/slots/slot_controller.h"
#include "practice_server/slots/slot_machine_room.h"
#include "scenarios/lobby/lobby_scenario.h"
#include "ui/view.h"
#include "ui/widgets.h"

namespace test {

/// The five-reel machine, reached from the lobby through the chooser by taps.
class SlotScenario : public LobbyScenario {
protected:
    using Outcome = practice::SlotMachineRoom::Outcome;
    /// The chooser's pages: free play, then the bets from the highest.
    enum Page { freePage = 0, page10000 = 1, page1000 = 2, page100 = 3 };

    practice::SlotMachineRoom& machineRoom() { return *server().find<practice::SlotMachineRoom>(); }
    SlotController* machine() { return controller<SlotController>(); }

    /// From the lobby to the machine of that page.
    void openMachine(Page page) {
        if (!root() || !controller<LobbyController>())
            enter();
        tapAndSettle("jackpot_button");
        auto* pages = dynamic_cast<CustomUIPageView*>(find("slot_layout"));
        ASSERT_NE(pages, nullptr);
        while (pages->currentPage() != page) {
            const engine::Vec2 center = pages->boundsInScene().center();
            const float step = pages->currentPage() < page ? -300.0f : 300.0f;
            drag(center, center + engine::Vec2{step, 0});
            stepSeconds(1);
        }
        tap(pages->children().at(static_cast<size_t>(page)));
        ASSERT_TRUE(waitFor<SlotController>());
        ASSERT_TRUE(stepUntil([&] { return !machine()->waiting() && machine()->getBetCurrent() > 0; }));
        settle();
    }

    /// Taps play and waits until the reels have stopped and the win has been shown.
    void spinByTap(Outcome outcome = Outcome::loss) {
        machineRoom().fixNextResult(account(), outcome);
        tap("button_play");
        ASSERT_TRUE(stepUntil([&] { return machine()->state() == SPINNING; }, 5));
        waitUntilShowingLines();
    }

    void waitUntilShowingLines() {
        ASSERT_TRUE(stepUntil(
            [&] { return machine()->state() == SHOW_LINES && machine()->freeSpinsToPlay() == 0; }, 60));
        stepSeconds(2.5f); // The balance counts up.
    }

    /// Opens what boxes are left, and closes the board once none is.
    void tryTapBoxes() {
        if (engine::Node* content = find("content_bonus")) {
            for (engine::Node* box : content->children()) {
                if (machine()->picksLeft() > 0 && whyUnreachable(box).empty())
                    tap(box);
            }
        }
        engine::Node* close = find("close_bonus");
        if (machine()->state() == BONUS && machine()->picksLeft() == 0 && close &&
            whyUnreachable(close).empty())
            tap(close);
    }

    std::int64_t wallet() { return machine()->moneyKind() == REAL_MONEY ? account().coins : account().chips; }
    /// The balance on the screen, from its label.
    std::int64_t shownBalance() {
        return amountIn(textOf(machine()->moneyKind() == REAL_MONEY ? "lbMoneyFree" : "lbMoney"));
    }
    /// Holds the answers to spins back until `release`.
    void holdSpinAnswers() {
        server().tap().setFilter([this](kit::Message message) {
            if (practice::Tap::nameOf(message) == "slotmachine_bet") {
                held_.push_back(std::move(message));
                return std::vector<kit::Message>{};
            }
            return std::vector{std::move(message)};
        });
    }
    void release() {
        server().tap().setFilter({});
        for (const kit::Message& answer : std::exchange(held_, {}))
            session().send(answer.action, answer.params);
        step(2);
    }

    void expectBalancesAgree() {
        EXPECT_EQ(machine()->shownMoney(), wallet());
        EXPECT_EQ(shownBalance(), wallet());
    }

    std::vector<kit::Message> held_;
};

} // namespace test
