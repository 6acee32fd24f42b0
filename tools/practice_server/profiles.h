#pragma once

#include "practice_server/module.h"
#include "practice_server/web.h"

#include <atomic>
#include <cstdint>
#include <mutex>
#include <string>

namespace practice {

struct Account;
class Hall;
class Server;

/// What a profile shows of an account, and the change of its picture:
/// - "get_user_statistic" names the account, a person or a bot, and gets its VIP level, coins, number and
///   the record of each game that it has played at the tables;
/// - "get_transaction_log" lists the asker's own recharges and exchanges;
/// - the web side takes an avatar at `path::upload` when its access key is the MD5 of the upload secret
///   followed by "game=GAME&username=ACCOUNT", stores it under a name of its own and serves it;
/// - "change_avatar" makes a web address the asker's picture, which the tables show from then on.
class Profiles : public Module {
public:
    static constexpr size_t longestAvatarUrl = 512;
    /// Where the uploaded pictures are served, each under its number.
    static constexpr char uploadedFolder[] = "/avatars/uploaded/";

    Profiles(Server& server, Hall& hall);
    ~Profiles() override;

    static std::string accessKey(const std::string& secret, const std::string& game,
                                 const std::string& account);
    /// In the place of the options' upload secret.
    void signWith(std::string secret);
    /// How many pictures have been stored.
    int uploads() const { return uploads_; }

private:
    const Account* find(const std::string& name) const;
    /// On a thread of the web side: touches nothing of the server but its web side.
    std::string upload(const Web::Form& form);

    Server& server_;
    Hall& hall_;
    mutable std::mutex secretMutex_;
    std::string secret_;
    std::atomic<int> uploads_ = 0;
};

} // namespace practice
