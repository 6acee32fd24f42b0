#pragma once

#include "practice_server/module.h"

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace practice {

struct Account;
class Server;

/// Every account's mail: a few letters from the hall ("admin_message") and a few of its own
/// ("user_message"), some read, some not, one of them carrying a prepaid card that the account may recharge
/// once. A mailbox is filled when its owner first asks, and is nobody else's to read.
class Mail : public Module {
public:
    struct Card {
        int type;
        std::string code;
        std::string serial;
        std::int64_t value;
    };

    struct Letter {
        int id;
        std::string title;
        std::string content;
        /// Milliseconds since 1970.
        std::int64_t sent;
        bool read;
        std::optional<Card> card;
        bool recharged = false;
    };

    struct Mailbox {
        std::vector<Letter> hall;
        std::vector<Letter> personal;
    };

    explicit Mail(Server& server);

    /// The account's mail, filled on first use.
    Mailbox& mailbox(const Account& account);
    /// Credits the card of the account's letter `id` when the code, the serial and the type are that card's
    /// and it has not been recharged; its face value then, or nothing.
    std::optional<std::int64_t> redeem(const Account& account, int id, const std::string& code,
                                       const std::string& serial, int type);

private:
    Letter* find(const Account& account, int id);

    Server& server_;
    std::map<std::string, Mailbox> mailboxes_;
    int nextId_ = 1;
};

} // namespace practice
