/*
 * Holds the steps of an exchange that the prize popups share: reading the offered prizes, asking
 * the player, sending the request and turning the reply into a balance and a message. A popup
 * reads the list first, passes one gift to the question, and later hands the server's reply to
 * `exchangeResult`, or to `takeExchange` when it words refusals itself. The balance lives in the
 * shared user cache.
 */
#include "services/exchange/gifts.h"

#include "app/app_string.h"
#include "app/app_utils.h"
#include "app/media_cache.h"
#include "app/user_cache.h"
#include "net/connection_object.h"
#include "net/requests.h"
#include "platform/engine/core/log.h"
#include "platform/engine/loop/main_loop.h"
#include "platform/engine/scene/node.h"
#include "screens/core/message_dialog_controller.h"
#include "screens/core/yes_no_dialog_controller.h"
#include "ui/view.h"

#include <fmt/core.h>

namespace key = extparamskey;

namespace services::exchange {
namespace {

constexpr const char* texts = "config/present.plist";
/// The kind of prize that is taken for coins; the others are not offered.
constexpr int forCoins = 0;

} // namespace

// An empty vector differs from `nullopt`: the list came but held no usable prize, so callers clear
// what they show instead of keeping it.
std::optional<std::vector<Gift>> offeredGifts(const connection_object& reply) {
    if (!reply.containsKey(key::__INFO__))
        return std::nullopt;
    std::vector<Gift> gifts;
    for (const connection_object& each : reply.getObjects(key::__INFO__)) {
        // A prize that names no type counts as one for coins.
        if (each.intOr(key::__TYPE__, forCoins) != forCoins)
            continue;
        // The default fee of -1 marks a missing price, which the check below drops; a fee of 0
        // passes.
        Gift gift{each.intOr(key::__ID__, 0), each.textOr(key::__PROVIDER__, ""),
                  each.textOr(key::__DES__, ""), each.moneyOr(key::__FEE__, -1),
                  each.textOr(key::__IMG__, "")};
        if (gift.provider.empty() || gift.fee < 0) {
            engine::log::warning("A prize without a provider or a price is left out");
            continue;
        }
        gifts.push_back(std::move(gift));
    }
    return gifts;
}

GiftsByProvider byProvider(const std::vector<Gift>& gifts) {
    GiftsByProvider lists;
    // Appending keeps the server's order within a provider, while the map orders the providers by
    // name.
    for (const Gift& gift : gifts)
        lists[gift.provider].push_back(gift);
    return lists;
}

std::string text(const char* name) {
    return app_string::text(texts, name);
}

std::string question(const Gift& gift) {
    return fmt::format("{} {} {} {} {}", text("ARE_YOU_SURE"), gift.description, text("WITH_PRICE"),
                       app_utils::getSplitMoney(gift.fee), text("ASK"));
}

void askToExchange(Controller* popup, const Gift& gift) {
    // Copies the id, since the player may answer after the caller's gift has been replaced or
    // destroyed.
    const auto answered = [popup, id = gift.id](bool yes, bool) {
        if (yes)
            net::sendToZone(popup, cmd::__LOBBY__, cmd::__EXCHANGE_GIFT__, {{key::__ID__, id}});
    };
    ui::openPopup(popup,
                  YesNoDialogController::create(engine::whileAlive(popup, answered), question(gift), false));
}

bool takeExchange(const connection_object& reply) {
    if (!reply.boolOr(key::__IS_SUCCESS__, false))
        return false;
    // A success without a new balance leaves the cached one as it is and still counts as success.
    if (reply.containsKey(key::__NEW_MONEY__))
        game_model::__user_cache__->money = reply.getMoney(key::__NEW_MONEY__);
    media_cache::play("DOI_THUONG");
    return true;
}

std::string exchangeResult(const connection_object& reply) {
    if (takeExchange(reply))
        return text("SUCCESS");
    // The server's own message wins; the string table's text stands in when there is none.
    return reply.textOr(key::__MESSAGE__, text("FAILED"));
}

void tell(Controller* popup, const std::string& message) {
    auto* dialog = MessageDialogController::create({}, message);
    dialog->getView()->setAnchor({0, 0});
    ui::attach(popup, dialog, engine::mainLoop().scene());
    ui::refresh();
}

} // namespace services::exchange
