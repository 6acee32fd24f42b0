#pragma once

#include "net/connection_object.h"

#include <functional>
#include <string>
#include <vector>

class Controller;

/// What the mail screens share about a letter: a record of the server's "admin_message" or
/// "user_message" list ("id", "title", "content", "gen_date", "is_read", and for a card "action_type",
/// "is_recharge", "card_code", "card_serial", "card_type", "card_value"). Copies of a record share its
/// values, so a letter marked read here reads so for every screen that holds the same reply. Main thread
/// only.
namespace services::mail {

/// The letters of a reply's list; none when the reply has no list.
std::vector<connection_object> lettersOf(const connection_object& reply, const std::string& list);

bool isUnread(const connection_object& letter);
/// How many of the letters are unread.
int unreadCount(const std::vector<connection_object>& letters);
/// Marks the letter read here and tells the server.
void markRead(Controller* sender, connection_object& letter);

/// The date that the letter was sent, as the player reads dates.
std::string sentOn(const connection_object& letter);

/// The card that a letter carries: none; one that was recharged or that the player may not recharge here,
/// whose button is shown without a use; or one to recharge.
enum class Card { none, shown, rechargeable };
/// The popup keeps a button for every card that has not been recharged; `allowed` false keeps none.
Card cardOf(const connection_object& letter, bool allowed);

/// The question before a card is recharged: its provider, price, code and serial.
std::string rechargeQuestion(const connection_object& letter);
/// Asks the question over `host`. The card's provider becomes the last one chosen, whatever the answer,
/// since the result of the recharge names it. On yes the card is sent to be recharged on behalf of its
/// letter, the player is told to wait, and `sent` runs.
void offerRecharge(Controller* host, const connection_object& letter, std::function<void()> sent = {});

} // namespace services::mail
