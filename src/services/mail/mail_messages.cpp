/*
 * Reads letters straight from the records of a server reply and turns them into what the mail
 * screens need: unread counts, dates, the state of a card and the text of its question. One quiet
 * number reader stands under both the unread test and the card test, so a letter that lacks a
 * field is simply neither. Recharging ends in a yes/no dialog whose answer arrives later, so that
 * path keeps its own copies.
 */
#include "services/mail/mail_messages.h"

#include "app/app_configuration.h"
#include "app/app_string.h"
#include "app/app_utils.h"
#include "net/requests.h"
#include "screens/core/yes_no_dialog_controller.h"
#include "services/payment/recharge.h"
#include "ui/view.h"

#include <fmt/core.h>

namespace key = extparamskey;

namespace services::mail {
namespace {

constexpr const char* texts = "config/payment.plist";
constexpr int cardAction = 1;

std::string text(const char* name) {
    return app_string::text(texts, name);
}

/// A whole number under the key, read without a word: the mail buttons ask every frame.
std::optional<std::int64_t> quietNumber(const connection_object& letter, std::string_view name) {
    for (const connection_object::Entry& entry : letter.entries()) {
        if (entry.key != name)
            continue;
        if (const auto* small = entry.value.as<std::int32_t>())
            return *small;
        if (const auto* large = entry.value.as<std::int64_t>())
            return *large;
        // The key is there but holds neither integer type: the value counts as absent, not as
        // zero.
        return std::nullopt;
    }
    return std::nullopt;
}

} // namespace

std::vector<connection_object> lettersOf(const connection_object& reply, const std::string& list) {
    return reply.containsKey(list) ? reply.getObjects(list) : std::vector<connection_object>{};
}

bool isUnread(const connection_object& letter) {
    // An empty optional never equals 0, so a letter without the flag counts as read.
    return quietNumber(letter, key::__IS_READ__) == 0;
}

int unreadCount(const std::vector<connection_object>& letters) {
    return static_cast<int>(std::ranges::count_if(letters, isUnread));
}

void markRead(Controller* sender, connection_object& letter) {
    // The record changes before the request goes out and waits for no answer, so the next count
    // already leaves this letter out.
    letter.putInt(key::__IS_READ__, 1);
    net::sendToZone(sender, cmd::__LOBBY__, cmd::__READ_PERSONAL_MESSAGE__,
                    {{key::__ID__, letter.getInt(key::__ID__)}});
}

std::string sentOn(const connection_object& letter) {
    return app_utils::getTimeFromMiliseconds(letter.getLong(key::__GEN_DATE__));
}

Card cardOf(const connection_object& letter, bool allowed) {
    const std::optional<std::int64_t> action = quietNumber(letter, key::__ACTION_TYPE__);
    const std::optional<std::int64_t> recharged = quietNumber(letter, key::__IS_RECHARGE__);
    // Both numbers must be there for a card to exist. With `allowed` true, action 1 and recharged
    // 0 give `rechargeable`, action 2 and recharged 0 give `shown`, and recharged 1 gives `none`.
    if (!allowed || !action || !recharged || *recharged == 1)
        return Card::none;
    return *action == cardAction && *recharged == 0 ? Card::rechargeable : Card::shown;
}

std::string rechargeQuestion(const connection_object& letter) {
    const payment::CardProvider* provider = payment::cardProvider(letter.getInt(key::__CARD_TYPE__));
    return fmt::format("{} {} {}{} VND({}: {},{}: {}) {}", text("P_DO_YOU"), provider ? provider->name : "",
                       text("P_PRICE"), letter.getMoney(key::__CARD_VALUE__), text("P_CODE"),
                       *letter.getString(key::__CARD_CODE__), text("P_SERIAL"),
                       *letter.getString(key::__CARD_SERIAL__), text("P_ASK"));
}

void offerRecharge(Controller* host, const connection_object& letter, std::function<void()> sent) {
    const int type = letter.getInt(key::__CARD_TYPE__);
    app_configuration::__NAP_CARD_CHOICE__ = type;
    // The answer comes after this function has returned, so the letter, type and callback are
    // captured by value and the host weakly: a host that is gone by then ends the matter.
    const auto answer = [host = engine::Weak<Controller>(host), letter, type, sent](bool yes, bool) {
        if (!yes || !host)
            return;
        // `sent` may be empty, as it is by default, and calling an empty std::function throws.
        if (payment::askRecharge(host.get(), *letter.getString(key::__CARD_CODE__),
                                 *letter.getString(key::__CARD_SERIAL__), type, letter.getInt(key::__ID__)) &&
            sent)
            sent();
    };
    ui::openPopup(host, YesNoDialogController::create(answer, rechargeQuestion(letter), false));
}

} // namespace services::mail
