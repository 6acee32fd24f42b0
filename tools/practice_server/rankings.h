#pragma once

#include "practice_server/module.h"

#include <cstdint>
#include <vector>

namespace practice {

struct Account;
class Hall;
class Server;

/// The richest players, by coins ("top_rich") and by free chips ("top_free_chip"): every account and every
/// bot, the richest first. A fresh server hires the bots' roster first, so that its rankings are full.
class Rankings : public Module {
public:
    /// The longest ranking that goes out.
    static constexpr size_t length = 20;
    static constexpr size_t roster = 16;

    Rankings(Server& server, Hall& hall);

    /// Those ranked by the amount, in rank order.
    std::vector<const Account*> ranked(std::int64_t Account::*amount) const;

private:
    Server& server_;
    Hall& hall_;
};

} // namespace practice
