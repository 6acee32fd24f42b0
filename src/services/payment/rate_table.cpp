#include "services/payment/rate_table.h"

#include "app/app_info.h"
#include "app/app_utils.h"
#include "platform/engine/scene/node.h"
#include "services/payment/recharge.h"
#include "ui/view.h"

#include <algorithm>
#include <cstdint>
#include <utility>
#include <vector>

namespace services::payment {
void fillRateTable(Controller* popup, engine::Node* layout) {
    layout->removeAllChildren();
    std::vector<std::pair<engine::Ptr<engine::Node>, std::int64_t>> rows;
    bool second = false;
    for (const auto& [face, coins] : app_info::_card_type_to_values) {
        engine::Ptr<engine::Node> row{ui::buildRow(popup, second ? "ti_gia_item2" : "ti_gia_item")};
        second = !second;
        const std::int64_t value = amountIn(face);
        ui::setText(row.get(), "menh_gia", app_utils::getSplitMoney(value) + " VND");
        ui::setText(row.get(), "tien_quy_doi", app_utils::getSplitMoney(amountIn(coins)));
        rows.emplace_back(std::move(row), value);
    }
    std::ranges::stable_sort(rows, {}, [](const auto& row) { return row.second; });
    for (const auto& [row, value] : rows)
        layout->addChild(row.get());
}

} // namespace services::payment
