#pragma once

#include "ui/view.h"

namespace engine {
class Node;
}

namespace services::payment {

/// How a popup writes the rows of its rate table.
struct RateRows {
    /// Taken by turns, in the order in which the rates are read; the same one twice for rows all alike.
    const char* templates[2];
    /// The texts of a row: the face value, followed by " VND", and the coins.
    const char* faceText;
    const char* coinsText;
    /// The amounts as the server wrote them, rather than with thousands separators.
    bool asReceived;
};

/// The store's, and the prize exchange's.
inline constexpr RateRows storeRateRows{{"ti_gia_item", "ti_gia_item2"}, "menh_gia", "tien_quy_doi", false};

/// Fills `layout` with what each card face value brings in coins, from the rates of the last "user_info",
/// lowest face value first, with rows built from the templates of `from`. A face value that is no number
/// sorts, and with separators shows, as 0.
void fillRateTable(ui::View from, engine::Node* layout, const RateRows& rows = storeRateRows);

} // namespace services::payment
