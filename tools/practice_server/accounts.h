#pragma once

#include <cstdint>
#include <map>
#include <string>

namespace practice {

class Web;

struct Account {
    /// The name to log in with.
    std::string name;
    std::string password;
    /// The name that others see.
    std::string nick;
    /// The number by which the tables against the house's dealer know the account; 0 for none.
    std::int64_t number = 0;
    /// The picture's URL.
    std::string avatar;
    std::string phone;
    std::int64_t coins = 0;
    std::int64_t chips = 0;
    int vipLevel = 0;
    /// Registered through a client, and has yet to choose a nick.
    bool newcomer = false;
};

/// Everybody whom the server knows. An account keeps its address as long as the server lives.
class Accounts {
public:
    /// Of any name that a client supplies.
    static constexpr size_t maxNameLength = 64;
    static constexpr std::int64_t startingCoins = 1'000'000;
    static constexpr std::int64_t startingChips = 500'000;

    explicit Accounts(const Web& web) : web_(web) {}

    Account* find(const std::string& name);
    /// A new account has its name as its nick, the next avatar and the starting money. For a name that is
    /// taken, this gives the account as it is.
    Account& add(const std::string& name, const std::string& password = {});
    const std::map<std::string, Account>& all() const { return accounts_; }

private:
    const Web& web_;
    std::map<std::string, Account> accounts_;
};

} // namespace practice
