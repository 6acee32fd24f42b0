#pragma once

#include "practice_server/module.h"

#include <optional>
#include <vector>

namespace practice {

/// What the lobby shows: the games on offer, the notice and the jackpots. It also names the rooms of the mini
/// games and the slot machine, in which nothing is played.
class Lobby : public Module {
public:
    static constexpr char notice[] =
        "Chào mừng bạn đến với Kavrel5! Đây là máy chủ tập chơi, xu và chip đều miễn phí. Chúc bạn chơi vui!";

    explicit Lobby(Server& server);

    /// Offers these from now on, in place of the games that the modules serve.
    void offer(std::vector<int> gameIds) { offered_ = std::move(gameIds); }
    void offerAll();

    void onUserInfo(Session& session, kit::Object& reply) override;
    void afterUserInfo(Session& session) override;

private:
    kit::Array jackpots() const;

    Server& server_;
    std::optional<std::vector<int>> offered_;
};

} // namespace practice
