#pragma once

#include "practice_server/module.h"

#include <optional>
#include <vector>

namespace practice {

/// What the lobby shows: the games on offer and the notice. It also names the rooms of the mini games, in
/// which nothing is played.
class Lobby : public Module {
public:
    static constexpr char notice[] =
        "Chào mừng bạn đến với Kavrel5! Đây là máy chủ tập chơi, xu và chip đều miễn phí. Chúc bạn chơi vui!";

    explicit Lobby(Server& server);

    /// Offers these from now on, in place of the games that the modules serve.
    void offer(std::vector<int> gameIds) { offered_ = std::move(gameIds); }
    void offerAll();

    void afterUserInfo(Session& session) override;

private:
    Server& server_;
    std::optional<std::vector<int>> offered_;
};

} // namespace practice
