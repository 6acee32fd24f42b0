#pragma once

#include "practice_server/module.h"

#include <map>
#include <string>
#include <vector>

namespace practice {

class Server;

/// The services around the tables: feedback, which is kept and never answered, and the login bonuses. While
/// `givesAtLogin` (from `Options::loginBonuses`), the first login of an account on each day of the server's
/// clock brings the lucky wheel and the weekly bonus, both credited at once; `give` brings them whenever a
/// test asks.
class PlayerServices : public Module {
public:
    struct Feedback {
        std::string account;
        std::string title;
        std::string content;
    };

    static constexpr int wheelSegments = 12;
    static constexpr int seriesLength = 7;

    explicit PlayerServices(Server& server);

    void onUserInfo(Session& session, kit::Object& reply) override;
    void afterUserInfo(Session& session) override;

    void giveAtLogin(bool gives) { givesAtLogin_ = gives; }

    /// Spins the wheel and counts the day of the series for the session's account, credits both prizes and
    /// announces them.
    void give(Session& session);

    const std::vector<Feedback>& feedback() const { return feedback_; }

private:
    struct Series {
        long lastDay = -1;
        /// Today's day, counted from 1.
        int day = 0;
    };

    /// What one login brought: the wheel's segment and the day of the series.
    struct Award {
        size_t segment;
        int day;
    };

    long today() const;
    /// Spins the wheel and counts the day, and credits both prizes.
    Award award(Session& session);
    void announce(Session& session, const Award& award);

    Server& server_;
    bool givesAtLogin_;
    std::vector<Feedback> feedback_;
    std::map<std::string, Series> series_;
    /// Credited in the reply to "user_info", announced after it.
    std::map<std::string, Award> awarded_;
};

} // namespace practice
