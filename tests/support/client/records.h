#pragma once

#include "net/connection_object.h"

#include <initializer_list>

namespace test {

/// An array of records, as a reply lists players, hands or results.
inline connection_array objects(std::initializer_list<connection_object> records) {
    connection_array array;
    for (const connection_object& record : records)
        array.pushObject(record);
    return array;
}

} // namespace test
