#pragma once

class Controller;

namespace engine {
class Node;
}

namespace services::payment {

/// Fills `layout` with what each card face value brings in coins, from the rates of the last "user_info",
/// lowest face value first. The rows are the popup's templates "ti_gia_item" and "ti_gia_item2", taken by
/// turns, each with the texts "menh_gia" and "tien_quy_doi". A face value that is no number shows as 0.
void fillRateTable(Controller* popup, engine::Node* layout);

} // namespace services::payment
