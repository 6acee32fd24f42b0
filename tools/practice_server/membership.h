#pragma once

#include "practice_server/module.h"

namespace practice {

/// Registers accounts, and tells users about their own.
class Membership : public Module {
public:
    explicit Membership(Server& server);
};

} // namespace practice
