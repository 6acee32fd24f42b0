/*
 * Answers both ranking requests with one handler that is told which amount of an account to rank
 * by. Each request ranks everybody afresh through ranked, so nothing is cached between them.
 */
#include "practice_server/rankings.h"

#include "practice_server/server.h"
#include "practice_server/tables/hall.h"

#include <algorithm>

namespace practice {

Rankings::Rankings(Server& server, Hall& hall) : server_(server), hall_(hall) {
    const auto answer = [this](const char* request, std::int64_t Account::*amount) {
        // The member pointer is captured by value, because this handler outlives the call that
        // registers it.
        server_.on(request, [this, amount](const Request& asked) {
            kit::Array top;
            for (const Account* account : ranked(amount))
                top.push_back(kit::Object{
                    {"fb_name", account->nick}, {"money", account->*amount}, {"avatar", account->avatar}});
            asked.reply({{"top", std::move(top)}});
        });
    };
    answer("lobby.top_rich", &Account::coins);
    answer("lobby.top_free_chip", &Account::chips);
}

std::vector<const Account*> Rankings::ranked(std::int64_t Account::*amount) const {
    // Hiring comes before the collecting, so that the new bots are ranked too.
    hall_.bots().hireUpTo(roster);
    std::vector<const Account*> everybody;
    for (const auto& [name, account] : server_.accounts().all())
        everybody.push_back(&account);
    for (const Account& bot : hall_.bots().all())
        everybody.push_back(&bot);
    // Equals keep the order of their names, so that a ranking reads the same each time.
    std::ranges::stable_sort(everybody, [amount](const Account* left, const Account* right) {
        return left->*amount > right->*amount;
    });
    // A plain resize to 20 would pad 18 accounts with two null pointers.
    everybody.resize(std::min(everybody.size(), length));
    return everybody;
}

} // namespace practice
