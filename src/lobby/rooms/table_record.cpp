/*
 * Turns server entries into table records, with a default for each key that is absent.
 */
#include "lobby/rooms/table_record.h"

#include "net/connection_object.h"
#include "net/extparamskey.h"

namespace key = extparamskey;

namespace game_model {

// The title is the table's number written as text, or empty when the entry has none.
Table::Table(const connection_object& entry)
    : number_players(entry.intOr(key::__NUMBER_PLAYERS__, 0)),
      max_player(entry.intOr(key::__MAX_PLAYER__, 0)),
      title(entry.containsKey(key::__TITLE__) ? std::to_string(entry.getInt(key::__TITLE__)) : ""),
      table_fee(entry.intOr(key::__TABLE_FEE__, 0)), min_join_money(entry.intOr(key::__MIN_JOIN_MONEY, 0)),
      room_name(entry.textOr(key::__ROOM_NAME__, "")), is_lock(entry.boolOr(key::__IS_LOCK__, false)),
      is_vip(entry.boolOr(key::__IS_VIP__, false)), type(entry.intOr(key::__TYPE__, 0)) {}

NewTable::NewTable(const connection_object& entry)
    : Table(entry), bet_min(entry.intOr(key::__BET_MIN__, 0)), bet_max(entry.intOr(key::__BET_MAX__, 0)) {}

// Makes plain Table objects, so bet limits in an entry are not read here. They are shared so that
// rows and pending joins can hold a table after its list is replaced.
Tables readTables(const connection_object& reply) {
    Tables tables;
    for (const connection_object& entry : reply.getObjects(key::__LIST_ROOM__))
        tables.push_back(std::make_shared<Table>(entry));
    return tables;
}

} // namespace game_model
