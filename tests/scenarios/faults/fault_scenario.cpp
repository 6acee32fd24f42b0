#include "scenarios/faults/fault_scenario.h"

#include "games/slots/slot_controller.h"
#include "games/slots/xeng_controller.h"
#include "lobby/home/lobby_controller.h"
#include "platform/engine/input/input.h"
#include "platform/engine/system/desktop.h"
#include "platform/engine/widgets/widget.h"
#include "screens/core/manage_user_controller.h"

#include <fmt/format.h>

#include <algorithm>

namespace test {
namespace {

/// From the innermost to the outermost; first, a machine's guide for a first game, which any touch ends. A
/// floating machine's "exit" comes before the table's menu, which opens beneath the machine, and the menu's
/// way out before its own "close_button"; last, the floating boards' own, for when one lies over a popup.
constexpr const char* waysOut[] = {"tutorial",       "no_button",    "cancel_button",     "noti_button",
                                   "close",          "ok_button",    "close_chat_button", "exit",
                                   "leave_button",   "close_button", "menu_button",       "back_button",
                                   "log_out_button", "exit_button",  "close_button_free"};
/// A reply said again and again may have stacked as many notices.
constexpr int mostTapsToLeave = 120;

} // namespace

FaultScenario::FaultScenario() {
    engine::setUrlOpener([](const std::string&) {});
}

std::vector<engine::Node*> FaultScenario::nodes() const {
    std::vector all{scene()};
    for (std::size_t next = 0; next < all.size(); ++next)
        std::ranges::copy(all[next]->drawOrder(), std::back_inserter(all));
    return all;
}

void FaultScenario::fiddle(Dice& dice) {
    const auto anywhere = [&] {
        const auto upTo = [&](float limit) {
            return static_cast<float>(dice.below(static_cast<size_t>(limit)));
        };
        return engine::Vec2{upTo(visibleSize().width), upTo(visibleSize().height)};
    };
    std::vector<engine::Node*> targets = nodes();
    std::erase_if(targets, [](engine::Node* node) {
        const auto* widget = dynamic_cast<engine::Widget*>(node);
        return !widget || !widget->touchEnabled() || !widget->visibleInScene();
    });
    const engine::Vec2 point =
        targets.empty() || dice.oneIn(6) ? anywhere() : dice.pick(targets)->boundsInScene().center();

    if (engine::input().focus() && dice.oneIn(2)) {
        type("Chơi 1");
        pressKey(engine::Key::Return);
    } else if (dice.oneIn(30)) {
        pressKey(engine::Key::Back);
    } else if (dice.oneIn(8)) {
        drag(point, anywhere(), 0.05f);
    } else {
        tapAt(point);
    }
}

bool FaultScenario::tryTap(std::string_view key) {
    engine::Node* node = find(key);
    if (!node || !whyUnreachable(node).empty())
        return false;
    tap(node);
    return true;
}

bool FaultScenario::atChooser() const {
    return controller<ManageUserController>() != nullptr;
}

bool FaultScenario::atBareLobby() const {
    engine::Node* balance = find("money");
    return controller<LobbyController>() && !controller<RoomListController>() && !atTable() &&
           floatingGames().empty() && !controller<XengController>() && !controller<SlotController>() &&
           balance && whyUnreachable(balance).empty();
}

testing::AssertionResult FaultScenario::leaveByTaps() {
    return leaveByTaps(&FaultScenario::atChooser, true);
}

testing::AssertionResult FaultScenario::leaveToLobbyByTaps() {
    return leaveByTaps(&FaultScenario::atBareLobby, false);
}

testing::AssertionResult FaultScenario::leaveByTaps(bool (FaultScenario::*there)() const, bool loggingOut) {
    std::vector<std::string> tapped;
    for (int taps = 0; taps < mostTapsToLeave; ++taps) {
        step(2, slowFrame);
        if ((this->*there)())
            return testing::AssertionSuccess();
        const auto way = std::ranges::find_if(waysOut, [&](const char* key) {
            // Bound for the lobby, the player leaves its way to the log-out alone: the lobby's own exit, but
            // not that of the floating Tài xỉu of the same name.
            const std::string_view way = key;
            const bool leadsOut =
                way == "log_out_button" || (way == "exit_button" && floatingGames().empty());
            return (loggingOut || !leadsOut) && tryTap(key);
        });
        if (way != std::end(waysOut)) {
            tapped.emplace_back(*way);
            continue;
        }
        // A floating disc dragged over the table's menu button leaves the key that opens the menu.
        pressKey(engine::Key::Back);
        tapped.emplace_back("the back key");
    }
    savePicture("no_way_out");
    return testing::AssertionFailure()
           << fmt::format("No way out by {}. The screen says {:.30}", fmt::join(tapped, ", "),
                          fmt::join(shownTexts(), " | "));
}

} // namespace test
