/*
 * Keeps accounts in a map by login name, and makes the time stamps and grouped amounts of their
 * histories. The map's entries stay in place as it grows, so the pointers and references handed
 * out remain good.
 */
#include "practice_server/accounts.h"

#include "practice_server/web.h"

#include <chrono>

namespace practice {

std::int64_t Transaction::now() {
    const auto sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
    return std::chrono::duration_cast<std::chrono::milliseconds>(sinceEpoch).count();
}

std::string Transaction::amount(std::int64_t amount) {
    std::string digits = std::to_string(amount);
    // 1234567 gets dots at 4 and 1. For -123456 the loop stops before 1, giving -123.456 with no
    // dot after the sign.
    for (auto at = static_cast<std::ptrdiff_t>(digits.size()) - 3; at > (amount < 0 ? 1 : 0); at -= 3)
        digits.insert(static_cast<size_t>(at), ".");
    return digits;
}

Account* Accounts::find(const std::string& name) {
    const auto found = accounts_.find(name);
    return found == accounts_.end() ? nullptr : &found->second;
}

Account& Accounts::add(const std::string& name, const std::string& password) {
    const Account fresh{.name = name,
                        .password = password,
                        .nick = name,
                        .number = static_cast<std::int64_t>(accounts_.size()) + 1,
                        .avatar = web_.playerAvatarUrl(accounts_.size()),
                        .coins = startingCoins,
                        .chips = startingChips};
    // A taken name keeps its entry, and `fresh` is dropped.
    return accounts_.try_emplace(name, fresh).first->second;
}

} // namespace practice
