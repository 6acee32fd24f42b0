#include "practice_server/accounts.h"

#include "practice_server/web.h"

namespace practice {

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
    return accounts_.try_emplace(name, fresh).first->second;
}

} // namespace practice
