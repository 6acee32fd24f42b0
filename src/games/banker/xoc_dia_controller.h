#pragma once

#include "games/banker/banker_table.h"
#include "games/banker/rules/doors.h"

#include <cstdint>
#include <memory>
#include <vector>

/// The money of one door: everybody's stakes on it, and the local player's share of them.
struct slot_money {
    std::int64_t total = 0;
    std::int64_t own = 0;
};

/// The table of Xóc đĩa: four coins under a bowl, six doors to bet on, and a host who may sell doors
/// before the bowl is lifted. The server judges and pays; the table shows the bowl, the chips on each door,
/// the totals and the own bets, the coins, the history and every player's win or loss.
class XocDiaController : public BankerTable {
public:
    enum State { waiting = 0, shaking = 1, betting = 2, selling = 3, result = 5 };

    static constexpr int stackPoints = 20;
    /// Keys of bundle 11.
    static constexpr int clockKey = 6;
    static constexpr int bowlKey = 7;
    static constexpr int liftedBowlKey = 8;
    static constexpr int firstCoinsKey = 9;
    static constexpr int coinsKeys = 3;

    XocDiaController() : BankerTable(variant) {}
    bool init() override;

    int state() const { return state_; }
    const slot_money& doorMoney(int door) const { return doorMoney_.at(static_cast<size_t>(door)); }

    // The chips of the doors (xoc_dia_chips.cpp)

    /// Shows one door's money: chips fly from `from` to the door for a positive change and from the door to
    /// `seat` for a negative one, and the labels take the door's new total.
    void add_coin_to_table(std::int64_t change, std::int64_t total, engine::Vec2 from, int door, int seat,
                           bool show_number, bool reset_own);
    void rearrange_coins(std::int64_t total, int door);
    std::vector<std::int64_t> refreshCoinList(std::int64_t amount) const;

private:
    static const Variant variant;

    void bindHandlers();
    void initDoors();

    void on_table_info(const Reply& reply);
    void on_player_seat(const Reply& reply);
    void on_player_leave(const Reply& reply);
    void on_new_match(const Reply& reply);
    void on_begin_bet(const Reply& reply);
    void on_player_bet(const Reply& reply);
    void on_dat_lai(const Reply& reply);
    void on_update_bet_money(const Reply& reply);
    void on_ban_cua(const Reply& reply);
    void on_finish_match(const Reply& reply);
    void on_reset_match(const Reply& reply);
    void on_update_history(const Reply& reply);

    void on_dat_or_sell(int type, int cua, std::int64_t money, const std::string& text);
    void on_touch_dat_lai();
    void reset_every_thing();
    /// Every door in the server's order, with its total from `totals` and a change only on `changed`.
    void showDoors(const Reply& totals, int changed, std::int64_t change, engine::Vec2 from, int seat,
                   bool reset_own);
    void shake(engine::Node* node);
    void restPlate(bool force);
    void showCoins(int white);
    void hideCoins();
    void markWinners(int big, int white);
    void setDoorFrame(int door, const char* attribute);
    void giveBack(const connection_object& record, bool payout, const std::string& userId,
                  std::int64_t oldMoney);
    void showOutcome(int seat, std::int64_t change);

    engine::Node* getCoin();
    void change_coin_frame(engine::Node* coin, std::int64_t denomination);
    void fly(engine::Node* coin, int order, int id, int key, std::function<void()> arrived);
    void writeLabels(int door, bool own);

    std::array<slot_money, xocdia::doorCount> doorMoney_{};
    std::vector<engine::Ptr<engine::Node>> coinPool_;
};
