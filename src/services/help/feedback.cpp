/*
 * Reads and trims both edit boxes, then either stops with a toast or sends one request, clears the
 * form and thanks the player without waiting for a reply.
 */
#include "services/help/feedback.h"

#include "app/app_function.h"
#include "app/app_string.h"
#include "app/navigation.h"
#include "net/requests.h"
#include "ui/view.h"

namespace key = extparamskey;

namespace services {
namespace {

constexpr const char* texts = "config/help.plist";
constexpr float toastSeconds = 2;

std::string trimmed(std::string text) {
    app_function::trim(text);
    return text;
}

} // namespace

void sendFeedback(Controller* sender, engine::Node* form) {
    const std::string title = trimmed(ui::text(form, "title"));
    const std::string content = trimmed(ui::text(form, "content"));
    // Tested after trimming, so a content of blanks alone counts as empty; the form then keeps all
    // that was typed.
    if (content.empty())
        return navigation::toast(app_string::text(texts, "EMPTY_CONTENT"), toastSeconds);

    net::send<extension_data>(sender, cmd::__FEED_BACK__,
                              connection_object{{key::__TITLE__, title}, {key::__CONTENT__, content}});
    ui::setText(form, "title", "");
    ui::setText(form, "content", "");
    navigation::toast(app_string::text(texts, "THANK_YOU"), toastSeconds);
}

} // namespace services
