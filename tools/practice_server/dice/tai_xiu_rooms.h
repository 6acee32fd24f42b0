#pragma once

#include "practice_server/module.h"

#include <array>
#include <deque>
#include <map>
#include <memory>
#include <string>

namespace practice {

struct Request;
class Server;

/// Tài xỉu: one engine runs the game's own room and the floating game's room, each on its timers. A match
/// takes stakes on Tài (a total over 10) or Xỉu, rolls three dice, pays even money and gives back what the
/// lighter door cannot cover, shows the result for a while, and starts the next. House players stake too,
/// so that both doors fill.
class TaiXiuRooms : public Module {
public:
    static constexpr int gameId = 12;
    static constexpr float bettingSeconds = 30;
    static constexpr int resultSeconds = 10;
    static constexpr size_t historyLength = 20;
    static constexpr size_t logLength = 50;
    /// How often a house player stakes while the doors are open.
    static constexpr float houseStakeSeconds = 2.5f;

    enum Door { xiu = 0, tai = 1 };

    struct Stake {
        int door = xiu;
        std::int64_t amount = 0;
    };

    /// One of the two rooms, and its match.
    struct Game {
        /// Empty for the room's own commands, "minigame_taixiu_" for the floating game's.
        std::string prefix;
        std::string group;
        /// Whether the end of a match comes as a result and then a settlement.
        bool twoReplies = false;
        Room* room = nullptr;

        int match = 0;
        bool betting = false;
        double phaseEnds = 0;
        std::array<int, 3> dice{};
        /// By account name, the players who staked this match.
        std::map<std::string, Stake> stakes;
        std::array<int, 2> players{};
        std::array<std::int64_t, 2> totals{};
        /// Oldest first: each match and its winning door.
        std::deque<std::pair<int, int>> history;
    };

    explicit TaiXiuRooms(Server& server);
    ~TaiXiuRooms() override;

    std::vector<int> games() const override { return {gameId}; }

    Game& room() { return *games_[0]; }
    Game& mini() { return *games_[1]; }
    /// Ends the betting at once, with these dice, as a test may want.
    void roll(Game& game, std::array<int, 3> dice);
    /// Starts the next match at once.
    void nextMatch(Game& game);

private:
    void startMatch(Game& game);
    void finishMatch(Game& game);
    void stakeForHouse(Game& game);
    void addStake(Game& game, const std::string& player, int door, std::int64_t amount);
    void announceTotals(const Game& game) const;
    kit::Object totals(const Game& game) const;

    void onTableInfo(Game& game, const Request& request);
    void onBet(Game& game, const Request& request);
    void onLeaveRoom(Game& game, const Request& request);
    void onLog(const Request& request);

    Server& server_;
    std::array<std::unique_ptr<Game>, 2> games_;
    std::map<std::string, std::deque<kit::Object>> logs_;
    int houseStakes_ = 0;
};

} // namespace practice
