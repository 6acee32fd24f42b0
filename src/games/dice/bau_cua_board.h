#pragma once

#include "app/updating.h"
#include "net/game_room_controller.h"
#include "net/listening.h"
#include "platform/engine/core/geometry.h"
#include "table/floating_board.h"
#include "table/floating_game.h"
#include "ui/closing_view.h"

#include <array>
#include <cstdint>
#include <string>

namespace engine {
class Node;
}

/// The floating Bầu cua: six symbols, gourd, shrimp, crab, fish, rooster and deer, on which the player stakes
/// while the server runs the matches; three dice, each showing a symbol, are shaken under a bowl and shown.
/// The window holds two boards, one of coins and one of free chips, of which one shows at a time; each keeps
/// its own stakes, chips and status line. The server owns the matches, the dice and the money; the board
/// collects stakes until they are confirmed, and shows what its room says. It hears every room.
class TomCuaCaController : public ClosingView<Listening<Updating<GameRoomController>>>, public FloatingGame {
public:
    using Reply = connection_object;
    static constexpr int symbolCount = 6;
    static constexpr int historyLength = 15;
    static constexpr int diceCount = 3;
    using Amounts = std::array<std::int64_t, symbolCount>;

    enum State { waiting = 0, betting = 1, result = 2 };
    /// A board's wallet, as the wire names it.
    enum Wallet { freeChips = 0, coins = 1 };

    /// One of the two boards. Its nodes bear the names of the coin board's followed by its suffix.
    struct Board {
        const char* suffix;
        Wallet wallet;
        /// As the cells show them: what the server confirmed, and what was tapped since.
        Amounts own{};
        /// Tapped since the last confirmation; sent by the next.
        Amounts pending{};
        /// What the server last said the player's stakes were.
        Amounts confirmed{};
        Amounts chips{};
        /// Everybody's stakes.
        Amounts totals{};
        int chosenChip = 0;
        /// The balance that the board shows.
        std::int64_t balance = 0;
        /// Where the bowl's plate and lid rest between shakes.
        engine::Vec2 plateHome;
        engine::Vec2 lidHome;

        std::string key(std::string_view name) const { return std::string(name) + suffix; }
        std::string key(std::string_view prefix, int index) const;
    };

    static TomCuaCaController* create();
    bool init() override;
    void update(float dt) override;
    void onLinked() override;
    void onRemove() override;
    int gameId() const override;

    int state() const { return state_; }
    int secondsLeft() const { return secondsLeft_; }
    int matchNumber() const { return matchNumber_; }
    bool showsCoins() const { return coinsShowing_; }
    /// Whether this match's money has been settled.
    bool settled() const { return settled_; }
    const Board& board(Wallet wallet) const { return wallet == coins ? coins_ : free_; }
    /// Symbols of recent dice, the newest first; -1 for an empty place.
    const std::array<int, historyLength>& history() const { return history_; }
    bool leaveSent() const { return leave_.sent(); }

    /// The picture of a symbol; empty for an index outside 0 to 5.
    static std::string symbolFrame(int symbol);

private:
    Board& showing() { return coinsShowing_ ? coins_ : free_; }
    Board& boardOf(Wallet wallet) { return wallet == coins ? coins_ : free_; }
    template <class Each>
    void forBoth(Each each) {
        each(coins_);
        each(free_);
    }

    void bindHandlers();
    void bindTouches();

    // Replies (bau_cua_board.cpp)
    void on_table_info(const Reply& reply);
    void on_new_match(const Reply& reply);
    void on_update_match(const Reply& reply);
    void on_bet(const Reply& reply);
    void on_result_match(const Reply& reply);
    void on_finish_match(const Reply& reply);
    void on_leave_room(const Reply& reply);
    void on_log_baucua(const Reply& reply);

    // Touches
    void on_exit();
    void sendLeave();
    void on_change_type();
    void on_doi_cau();
    void on_xac_nhan();
    void choose_coin(int chip);
    void on_bet_item(int symbol);
    void on_info_touch();
    void on_exit_info();
    void on_guide_touch();
    void on_exit_guide();

    /// Whether the reply has these keys; warns when not.
    bool complete(const Reply& reply, std::initializer_list<const char*> keys) const;
    /// Whether the reply's history and dice are whole and name symbols only; warns when not.
    bool readableDice(const Reply& reply, bool withItems) const;
    void readHistory(const Reply& reply);
    void setStatus(const Board& board, const std::string& text);
    void setStatusKey(const Board& board, std::string_view key);
    void takeBalances(std::int64_t money, std::int64_t freeChipMoney);
    void copyCachedBalances();

    // View refreshes (bau_cua_board_views.cpp)
    void reset_table();
    void reset_total_bets();
    void reset_money_bets();
    void reset_time();
    void reset_user_money();
    void reset_history();
    void showChosenChip(const Board& board);
    void clearMarks(const Board& board, bool marksToo);

    // The result (bau_cua_board_views.cpp)
    void playResult(const Board& board, const std::array<int, diceCount>& dice);
    void reveal(const Board& board, const std::array<int, diceCount>& dice, engine::Node* lid,
                engine::Vec2 lidHome);
    void clearResult(const Board& board);
    void showWin(const Board& board, std::int64_t won);

    engine::Node* cell(const Board& board, int symbol) const;

    Board coins_{.suffix = "", .wallet = coins};
    Board free_{.suffix = "_free", .wallet = freeChips};
    std::array<int, historyLength> history_{};
    std::array<int, symbolCount> counts_{};
    int state_ = waiting;
    int secondsLeft_ = 0;
    int matchNumber_ = 0;
    float secondAccumulator_ = 0;
    float balanceAccumulator_ = 0;
    bool coinsShowing_ = true;
    bool settled_ = false;
    LeaveOnce leave_{[this] { sendLeave(); }};
};
