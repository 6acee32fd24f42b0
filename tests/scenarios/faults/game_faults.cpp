/*
 * Takes a player from the login to the game under test and plays there, whether the game is a
 * machine, has a screen of its own, floats over something or sits at a table. `walkTo` goes one
 * screen at a time and relies on the steps before it: lobby, then room list, then table. Its waits
 * may run out without failing, because a damaged line can stop the player anywhere; `atGame` tells
 * whether the game was reached. `play` does assert it for games away from a table.
 */
#include "scenarios/faults/game_faults.h"

#include "app/game_registry.h"
#include "games/dice/tai_xiu_controllers.h"
#include "games/slots/slot_controller.h"
#include "games/slots/xeng_controller.h"
#include "practice_server/chat.h"
#include "ui/widgets.h"

namespace test {

bool GameFaults::atGame() const {
    if (machine())
        return controller<SlotController>() != nullptr;
    if (ownScreen())
        return controller<TaiXiu_Controller>() != nullptr;
    return floating() ? !windows().empty() : atTable();
}

std::vector<Controller*> GameFaults::windows() const {
    std::vector<Controller*> open = floatingGames();
    if (auto* xeng = controller<XengController>())
        open.push_back(xeng);
    return open;
}

// A floating game must have its window open, since the first of `windows()` is taken unchecked;
// `atGame` tells.
Place GameFaults::place() {
    if (machine())
        return {gameTable(), controller<SlotController>()};
    if (ownScreen())
        return {gameTable(), controller<TaiXiu_Controller>()};
    return {gameTable(), floating() ? windows().front() : controller<InGamePanelController>()};
}

void GameFaults::walkTo(Screen screen) {
    setPace(slowFrame);
    if (screen == lobby) {
        logInAsGuest();
        // Set on every walk, so losses from earlier visits don't add up: with a minimum of 500 the
        // player has 50,000.
        account().coins = 100 * gameTable().minimumMoney();
    } else if (screen == roomList) {
        if (machine())
            return openChooser();
        // These open straight from the lobby, so the table step does all the work.
        if (game_.floatsOver == Game::Over::lobby || ownScreen())
            return;
        openList(way().game);
    } else if (machine()) {
        auto* pages = dynamic_cast<CustomUIPageView*>(find("slot_layout"));
        // Without a valid current page, `at` would throw; the tap is skipped and the player stays
        // at the chooser.
        if (pages && pages->currentPage() >= 0 && pages->currentPage() < pages->pageCount())
            tap(pages->children().at(static_cast<size_t>(pages->currentPage())));
        std::ignore = stepUntil([&] { return atGame(); }, 5);
    } else if (ownScreen()) {
        openOwnScreen();
    } else if (game_.floatsOver == Game::Over::roomList) {
        openFromLauncher(way().floating);
    } else if (game_.floatsOver == Game::Over::lobby) {
        openFromTheBar();
    } else {
        tapRow(way().table);
        std::ignore = stepUntil([&] { return atTable(); }, 5);
        if (floating() && atTable())
            openFromLauncher(way().floating);
    }
}

void GameFaults::openFromTheBar() {
    using game_model::GameType;
    const std::pair<int, const char*> arms[] = {{GameType::__BAU_CUA__.id, "bau_cua_arm"},
                                                {GameType::__TAI_XIU__.id, "tai_xiu_arm"},
                                                {GameType::__MINI_POKER__.id, "mini_poker_arm"}};
    tap("mini_game_button");
    settle();
    // The result is dereferenced unchecked, so a game that floats over the lobby needs its row in
    // `arms`.
    tap(std::ranges::find(arms, way().floating, &std::pair<int, const char*>::first)->second);
    std::ignore = stepUntil([&] { return atGame(); }, 5);
}

void GameFaults::openOwnScreen() {
    // The lobby may not have come whole on a damaged line.
    engine::Node* tile = find(game_model::recordOf(&GameType::__TAI_XIU__).tile.name);
    if (!tile)
        return;
    scrollIntoView(tile);
    tap(tile);
    std::ignore = stepUntil([&] { return atGame(); }, 5);
}

void GameFaults::openChooser() {
    tap("jackpot_button");
    std::ignore = stepUntil([&] { return find("slot_layout") != nullptr; }, 5);
    step(20);
}

void GameFaults::play(const std::function<bool()>& enough) {
    if (floating() || machine() || ownScreen()) {
        ASSERT_TRUE(atGame());
        // Here a move comes before `enough` is asked, so at least one is made; at a table `enough`
        // is asked first and can prevent it.
        const auto moveUntilOver = [&] {
            game_.move(place());
            return enough() || game_.over(place());
        };
        ASSERT_TRUE(stepUntil(moveUntilOver, 300));
        return;
    }
    // A launcher dragged over the seat on an earlier visit goes back to the side.
    engine::Node* disc = find("hover");
    engine::Node* seat = find(seatHolder(0));
    // The disc would take the tap meant for the seat.
    if (disc && seat && disc->boundsInScene().overlaps(seat->boundsInScene()))
        drag(disc->boundsInScene().center(), {visibleSize().width - 60, visibleSize().height / 2}, 0.2f);
    sit(0);
    if (game_.prepare)
        game_.prepare(gameTable());
    practice::say(gameTable().room(), "Minh", "Chào cả bàn!");
    // From the start of a match of its own.
    ASSERT_TRUE(stepUntil([&] { return enough() || !gameTable().playing(); }, 300));
    // A player who has become the host deals.
    const auto started = [&] {
        // Tried on each step; without a button to reach it does nothing, and the wait goes on
        // until the match starts.
        std::ignore = tryTap("start_button");
        return enough() || gameTable().playing();
    };
    ASSERT_TRUE(stepUntil(started, 30));
    const auto moveUntilOver = [&] {
        if (!enough())
            game_.move(place());
        return enough() || !gameTable().playing();
    };
    ASSERT_TRUE(stepUntil(moveUntilOver, 300));
}

} // namespace test
