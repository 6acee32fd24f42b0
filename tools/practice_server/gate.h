/*
 * Declares the module that handles connections and logins; its handlers are private, because
 * requests reach them only through their registration with the server.
 */
#pragma once

#include "practice_server/module.h"
#include "practice_server/request.h"

#include <map>

namespace practice {

struct Account;

/// The way in and out: handshakes, resuming, logins, logouts and joins.
class Gate : public Module {
public:
    explicit Gate(Server& server);

private:
    void handshake(const Request& request);
    void resume(Session& caller, const std::string& token);
    void greet(Session& session);

    void login(const Request& request);
    void loginWithPassword(Session& session, const std::string& name, const std::string& digest);
    void loginAsGuest(Session& session, const std::string& deviceId);
    // `data` is extra login data for the client, such as a guest's generated name.
    void admit(Session& session, Account& account, kit::Object data = {});
    bool inUse(const Account& account) const;

    void join(const Request& request);

    Server& server_;
    // One device has several guests once its clients have played at the same time.
    std::multimap<std::string, Account*> guestsByDevice_;
};

} // namespace practice
