/*
 * Builds one row for each card face value from the cached rates, sorts the rows by amount and only
 * then hangs them in the layout.
 */
#include "services/payment/rate_table.h"

#include "app/app_info.h"
#include "app/app_utils.h"
#include "platform/engine/scene/node.h"
#include "services/payment/recharge.h"

#include <algorithm>
#include <cstdint>
#include <utility>
#include <vector>

namespace services::payment {

void fillRateTable(ui::View from, engine::Node* layout, const RateRows& look) {
    layout->removeAllChildren();
    std::vector<std::pair<engine::Ptr<engine::Node>, std::int64_t>> rows;
    bool second = false;
    for (const auto& [face, coins] : app_info::_card_type_to_values) {
        engine::Ptr<engine::Node> row{ui::buildRow(from, look.templates[second ? 1 : 0])};
        // Templates alternate in reading order, before the sort: faces read as 50000, 10000, 20000
        // take templates 0, 1, 0 and are shown as 1, 0, 0.
        second = !second;
        const std::int64_t value = amountIn(face);
        ui::setText(row.get(), look.faceText,
                    (look.asReceived ? face : app_utils::getSplitMoney(value)) + " VND");
        ui::setText(row.get(), look.coinsText,
                    look.asReceived ? coins : app_utils::getSplitMoney(amountIn(coins)));
        rows.emplace_back(std::move(row), value);
    }
    // Stable, so rows of equal value, such as several that count as 0, keep their reading order.
    std::ranges::stable_sort(rows, {}, [](const auto& row) { return row.second; });
    for (const auto& [row, value] : rows)
        layout->addChild(row.get());
}

} // namespace services::payment
