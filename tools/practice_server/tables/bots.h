#pragma once

#include "practice_server/accounts.h"

#include <deque>
#include <vector>

namespace practice {

/// The made-up players. Nobody can log in as one, and each sits at one table at most.
class Bots {
public:
    explicit Bots(const Web& web) : web_(web) {}

    /// Some bots that sit nowhere.
    std::vector<Account*> idle(size_t count);
    /// Takes an idle bot to a table. Names and faces repeat, so it is one that looks like none of `company`.
    Account& takeUnlike(const std::vector<const Account*>& company);
    /// False when this one sits somewhere already.
    bool take(Account& bot);
    void release(Account& bot) { idle_.push_back(&bot); }
    /// Hires until there are `count` bots at least, sitting or not.
    void hireUpTo(size_t count) {
        while (accounts_.size() < count)
            hire();
    }
    /// Every bot hired so far.
    const std::deque<Account>& all() const { return accounts_; }

private:
    void hire();
    std::string freshNick(size_t number) const;

    const Web& web_;
    std::deque<Account> accounts_;
    std::vector<Account*> idle_;
};

} // namespace practice
