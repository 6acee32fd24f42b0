#pragma once

#include "practice_server/module.h"

#include <cstdint>
#include <set>
#include <string>
#include <vector>

namespace practice {

class Server;
struct Request;

/// What a player pays with: prepaid cards and gift codes. Nothing real is taken: a few test cards are known,
/// each good once, and credit their face value in coins. The rates go out with every "user_info".
class Payments : public Module {
public:
    struct TestCard {
        /// A provider's number as it travels in "card_type"; 7 for a gift code, whose serial is its code.
        int type;
        const char* code;
        const char* serial;
        std::int64_t faceValue;
    };

    static const std::vector<TestCard>& testCards();
    /// The face values that the rate table lists, and the coins that each brings.
    static const std::vector<std::pair<std::int64_t, std::int64_t>>& rates();

    explicit Payments(Server& server);

    void onUserInfo(Session& session, kit::Object& reply) override;

private:
    void recharge(const Request& request);

    std::set<std::string> used_;
};

} // namespace practice
