#pragma once

#include "practice_server/module.h"

namespace practice {

/// What players do to their own accounts: nick name, phone number and password. A newly registered player is
/// asked for a nick name, and after that once for a phone number.
class AccountServices : public Module {
public:
    explicit AccountServices(Server& server);

    void onLogin(Session& session) override;
};

} // namespace practice
