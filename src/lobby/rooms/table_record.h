#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class connection_object;

namespace game_model {

/// What a room list knows of one table.
struct Table {
    virtual ~Table() = default;
    /// From an element of "list_rooms", any key of which may be absent.
    explicit Table(const connection_object& entry);

    int number_players = 0;
    int max_player = 0;
    /// The table's number.
    std::string title;
    std::int64_t table_fee = 0;
    std::int64_t min_join_money = 0;
    std::string room_name;
    bool is_lock = false;
    bool is_vip = false;
    int type = 0;
};

/// A table of the coin-and-chip list.
struct NewTable : Table {
    explicit NewTable(const connection_object& entry);

    bool playsForCoins() const { return type == 1; }

    int bet_min = 0;
    int bet_max = 0;
};

using Tables = std::vector<std::shared_ptr<Table>>;

/// The tables of a "get_full_list_table" reply, in its order.
Tables readTables(const connection_object& reply);

} // namespace game_model
