/*
 * Finds the user id entry of a record and, if its value has one of four whole number types, reads
 * it as a long and stores its decimal text under the same key.
 */
#include "table/user_id.h"

#include "net/connection_object.h"
#include "net/extparamskey.h"

#include <algorithm>

namespace common_game_card {

void keepUserIdAsText(connection_object& record) {
    using Type = connection_data_wrapper::type;
    const auto& entries = record.entries();
    const auto entry = std::ranges::find(entries, extparamskey::__USER_ID__, &connection_object::Entry::key);
    if (entry == entries.end())
        return;
    // Text is not among the types below, so a second call changes nothing.
    const Type type = entry->value.getType();
    if (type == Type::__INT__ || type == Type::__LONG__ || type == Type::__SHORT__ || type == Type::__BYTE__)
        record.putString(extparamskey::__USER_ID__,
                         std::to_string(record.getLong(extparamskey::__USER_ID__)));
}

} // namespace common_game_card
