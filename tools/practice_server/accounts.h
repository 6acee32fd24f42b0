#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace practice {

class Web;

/// What the matches of one game came to for an account.
struct GameRecord {
    int matches = 0;
    int wins = 0;
    int draws = 0;
    int losses = 0;
    /// The most won in one match.
    std::int64_t biggestWin = 0;
    /// Won less lost, over all its matches.
    std::int64_t moneyChange = 0;
};

/// A recharge or an exchange, as the account's history lists it.
struct Transaction {
    /// What it was, in words.
    std::string description;
    /// 0 for a text message, otherwise the card's type.
    int type = 0;
    /// Since 1970, in milliseconds.
    std::int64_t milliseconds = 0;

    /// Now, by the wall clock: the history's times are real.
    static std::int64_t now();
    /// 1.234.567, as the history writes amounts.
    static std::string amount(std::int64_t amount);
};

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
    /// By game id.
    std::map<int, GameRecord> games;
    /// Oldest first.
    std::vector<Transaction> recharges;
    std::vector<Transaction> exchanges;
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
