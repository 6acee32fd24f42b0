#pragma once

#include "app/app_configuration.h"
#include "lobby/home/lobby_controller.h"
#include "platform/engine/system/desktop.h"
#include "practice_server/lobby.h"
#include "support/client/client_rig.h"

namespace test {

/// A scenario that starts in the lobby, and whose links go to `openedUrls`.
class LobbyScenario : public Scenario {
protected:
    LobbyScenario() {
        engine::setUrlOpener([this](const std::string& url) { openedUrls.push_back(url); });
    }

    practice::Lobby& servedLobby() { return *server().find<practice::Lobby>(); }

    void enter() {
        logInAsGuest();
        ASSERT_TRUE(waitFor<LobbyController>());
        settle();
    }
    void enterWithAllGames() {
        servedLobby().offerAll();
        enter();
    }
    /// Lets the exchanges with the server and every short animation run their course.
    void settle() { stepSeconds(0.6f); }
    void tapAndSettle(std::string_view key) {
        tap(key);
        settle();
    }

    /// The rooms that the client has asked to join, other than the lobby's.
    std::vector<std::string> joins() {
        std::vector<std::string> rooms;
        for (const kit::Object& join : requests(practice::builtin::join))
            rooms.push_back(join.text(kit::key::roomName));
        std::erase(rooms, practice::lobbyRoom);
        return rooms;
    }
    bool isIn(const std::string& room) { return session().isIn(*server().findRoom(room)); }

    static kit::Array jackpotList(std::initializer_list<std::pair<int, std::int64_t>> levels) {
        kit::Array list;
        for (const auto& [bet, amount] : levels)
            list.push_back(kit::Object{{"bet", bet}, {"jackpot", amount}});
        return list;
    }
    /// Returns in the frame in which the client has handled it.
    void pushJackpots(std::initializer_list<std::pair<int, std::int64_t>> levels) {
        push("slotmachine_update_jackpot", {{"arr_jackpot", jackpotList(levels)}});
    }
    /// The digits of a text, as a number.
    static std::int64_t amountIn(std::string text) {
        std::erase_if(text, [](char c) { return c == '.' || c == ','; });
        return std::stoll(text);
    }

    std::vector<std::string> openedUrls;
};

} // namespace test
