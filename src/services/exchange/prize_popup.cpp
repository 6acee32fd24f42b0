/*
 * build binds the two replies and onLinked sends the request, so a subclass has to call build
 * before the popup is linked, or the list may arrive unheard.
 */
#include "services/exchange/prize_popup.h"

#include "net/requests.h"
#include "services/popup.h"
#include "ui/view.h"

namespace services::exchange {

void PrizePopup::onLinked() {
    ListeningController::onLinked();
    net::sendToZone(this, cmd::__LOBBY__, cmd::__GET_GIFT_INFO__);
}

void PrizePopup::build(const std::string& layout) {
    setView(ui::load(layout));
    command_handlers.add(cmd::__GET_GIFT_INFO__, this, &PrizePopup::on_get_gift_info);
    command_handlers.add(cmd::__EXCHANGE_GIFT__, this, &PrizePopup::on_exchange_gift);
    popIn(this);
}

} // namespace services::exchange
