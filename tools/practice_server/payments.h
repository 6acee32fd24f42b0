#pragma once

#include "practice_server/module.h"

#include <cstdint>
#include <set>
#include <string>
#include <vector>

namespace practice {

class Server;
struct Request;

/// What a player pays with: prepaid cards, gift codes and in-app purchases. Nothing real is taken: a few test
/// cards are known, each good once, and credit their face value in coins. The rates go out with every
/// "user_info", and the products for in-app purchase after it. A purchase counts once per order, when its
/// receipt is signed with the purchase secret: the MD5 of the secret followed by the receipt. A card that a
/// mail carries is credited from that mail ("message_id").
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

    struct Product {
        const char* id;
        std::int64_t fee;
        int coins;
    };

    static const std::vector<Product>& products();
    /// What the store's side calls its key.
    static constexpr const char* storeKey = "practice-store-key";

    explicit Payments(Server& server);

    /// In the place of the options' purchase secret.
    void signWith(std::string secret) { purchaseSecret_ = std::move(secret); }

    void onUserInfo(Session& session, kit::Object& reply) override;
    void afterUserInfo(Session& session) override;

private:
    void recharge(const Request& request);
    void verifyPurchase(const Request& request);

    Server& server_;
    std::string purchaseSecret_;
    std::set<std::string> orders_;

    std::set<std::string> used_;
};

} // namespace practice
