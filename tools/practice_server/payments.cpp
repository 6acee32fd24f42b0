/*
 * Credits coins to accounts in two ways: by recharge, with a listed test card, a gift code or a
 * card from the mail, and by store purchase, proved with a signed receipt. The lists of cards,
 * rates and products are fixed tables, while `used_` and `orders_` remember what has been spent.
 * Both are shared by all accounts, so a card or an order counts once for the whole server. The
 * module also tells the client the rates and products on offer.
 */
#include "practice_server/payments.h"

#include "platform/engine/core/md5.h"
#include "practice_server/mail.h"
#include "practice_server/server.h"

#include <rapidjson/document.h>

#include <algorithm>
#include <fmt/format.h>

namespace practice {
namespace {

// Gift codes travel as one more card type, so they take the same path as cards.
constexpr int giftCode = 7;

/// The providers offered, in the order in which the store lists them.
constexpr int providers[] = {1, 2, 3, 6, giftCode};

// Empty for an unknown type. Gift codes are not here, because `rechargeOf` words them itself.
const char* providerName(int type) {
    switch (type) {
    case 1:
        return "Viettel";
    case 2:
        return "Vinaphone";
    case 3:
        return "Mobifone";
    case 6:
        return "Hope Pay";
    default:
        return "";
    }
}

/// The line of the account's history, which never names the card's code.
Transaction rechargeOf(int type, std::int64_t faceValue) {
    // Type 2 gives a line with "Vinaphone" and the face value, a gift code just "Giftcode"; the
    // coins credited follow in both cases.
    const std::string what =
        type == giftCode ? std::string("Giftcode")
                         : fmt::format("Thẻ {} {} đ", providerName(type), Transaction::amount(faceValue));
    return {fmt::format("{}: +{} xu", what, Transaction::amount(faceValue)), type, Transaction::now()};
}

// Lists one side of the rates, separated by commas: the face values begin "10000,20000,50000". The
// same order for both sides lets the client match them by position.
std::string joined(const std::vector<std::pair<std::int64_t, std::int64_t>>& rates, bool coins) {
    std::string text;
    for (const auto& [face, credit] : rates)
        text += (text.empty() ? "" : ",") + std::to_string(coins ? credit : face);
    return text;
}

} // namespace

const std::vector<Payments::TestCard>& Payments::testCards() {
    // Each row has the type, the code, the serial and the face value. A gift code is repeated as
    // its own serial, since `recharge` compares both. Codes must differ between rows, because a
    // spent card is remembered by its code alone.
    static const std::vector<TestCard> cards{
        {1, "111122223333", "10000000001", 10'000},
        {1, "111122224444", "10000000002", 50'000},
        {1, "111122225555", "10000000003", 100'000},
        {2, "222233334444", "20000000001", 20'000},
        {2, "222233335555", "20000000002", 200'000},
        {3, "333344445555", "30000000001", 50'000},
        {3, "333344446666", "30000000002", 500'000},
        {6, "666677778888", "60000000001", 100'000},
        {giftCode, "KAVREL5-CHAOMUNG", "KAVREL5-CHAOMUNG", 20'000},
        {giftCode, "KAVREL5-TETDENROI", "KAVREL5-TETDENROI", 50'000},
    };
    return cards;
}

// Pairs of face value and coins, for display. `recharge` credits the face value itself, so the two
// agree as long as the rates stay one to one.
const std::vector<std::pair<std::int64_t, std::int64_t>>& Payments::rates() {
    static const std::vector<std::pair<std::int64_t, std::int64_t>> table{
        {10'000, 10'000},   {20'000, 20'000},   {50'000, 50'000},
        {100'000, 100'000}, {200'000, 200'000}, {500'000, 500'000}};
    return table;
}

const std::vector<Payments::Product>& Payments::products() {
    // Each row has the store's id, the fee and the coins: the small pack costs 22,000 and gives
    // 20,000.
    static const std::vector<Product> list{{"kavrel5.coins.small", 22'000, 20'000},
                                           {"kavrel5.coins.medium", 55'000, 55'000},
                                           {"kavrel5.coins.large", 109'000, 120'000},
                                           {"kavrel5.coins.huge", 219'000, 260'000},
                                           {"kavrel5.coins.chest", 549'000, 700'000}};
    return list;
}

Payments::Payments(Server& server) : server_(server), purchaseSecret_(server.options().purchaseSecret) {
    server.on("lobby.get_recharge_info", [](const Request& request) {
        kit::Array info;
        for (const int type : providers)
            info.push_back(kit::Object{{"card_type", type}});
        request.reply({{"info", std::move(info)}});
    });
    server.on("lobby.recharge_card", [this](const Request& request) { recharge(request); });
    server.on("lobby.verify_purchase", [this](const Request& request) { verifyPurchase(request); });
}

void Payments::afterUserInfo(Session& session) {
    if (session.anonymous())
        return;
    // Three parallel lists: the first entries are "22000", "20000" and "kavrel5.coins.small".
    std::string fees, coins, ids;
    for (const Product& product : products()) {
        // `ids` tells whether this is the first product, so the comma has to be chosen before
        // anything is appended to it.
        const char* comma = ids.empty() ? "" : ",";
        fees += comma + std::to_string(product.fee);
        coins += comma + std::to_string(product.coins);
        ids += comma + std::string(product.id);
    }
    session.send("purchase", {{"fee", fees}, {"exchange", coins}, {"id", ids}, {"google_key", storeKey}});
}

// Checks the signature, then the receipt's contents, then whether the order is new, and only then
// adds coins.
void Payments::verifyPurchase(const Request& request) {
    const auto refuse = [&](const char* message) {
        request.reply({{"is_success", false}, {"message", message}});
    };
    const std::string& receipt = request.params.text("transactionData");
    const std::string& signature = request.params.text("transactionDataSignature");
    // The signature is the MD5 of the secret followed by the receipt exactly as it was sent, so
    // even a changed space breaks it. Without a secret every purchase is refused.
    if (request.session.anonymous() || purchaseSecret_.empty() ||
        signature != engine::md5(purchaseSecret_ + receipt))
        return refuse("Giao dịch không hợp lệ.");

    rapidjson::Document document;
    document.Parse(receipt.c_str(), receipt.size());
    // Empty when the receipt is not a JSON object, or the field is missing or not a string. A
    // receipt that fails to parse thus ends in the refusal below, without a case of its own.
    const auto field = [&](const char* name) -> std::string {
        if (!document.IsObject() || !document.HasMember(name) || !document[name].IsString())
            return "";
        return document[name].GetString();
    };
    const std::string order = field("orderId");
    const std::string id = field("productId");
    const auto& list = products();
    const auto product = std::ranges::find_if(list, [&](const Product& each) { return id == each.id; });
    // The product in the signed receipt must be one of ours and also the one that the request
    // names.
    if (order.empty() || product == list.end() || id != request.params.text("identifier"))
        return refuse("Giao dịch không hợp lệ.");
    // Comes last, so that a purchase refused for another reason does not use up its order id. The
    // insertion fails when the order is already there.
    if (!orders_.insert(order).second)
        return refuse("Giao dịch này đã được ghi nhận.");

    Account& account = request.session.account();
    // The amount comes from our own list, not from the request.
    account.coins += product->coins;
    request.reply({{"is_success", true}, {"money_exchange", product->coins}, {"new_money", account.coins}});
}

// Replaces the empty values that the reply about the user starts with.
void Payments::onUserInfo(Session&, kit::Object& reply) {
    reply.put("card_types", joined(rates(), false));
    reply.put("card_value", joined(rates(), true));
}

void Payments::recharge(const Request& request) {
    const std::string& code = request.params.text("card_code");
    const std::string& serial = request.params.text("card_serial");
    const int type = request.params.integer("card_type");
    // Each path of a recharge ends in exactly one reply, sent by this or by `credit`.
    const auto refuse = [&](const char* reason) {
        request.reply({{"is_success", false}, {"reason", reason}});
    };
    if (request.session.anonymous())
        return refuse("Bạn cần đăng nhập để nạp thẻ.");
    Account& account = request.session.account();
    // Shared by mailed and listed cards. It adds the coins, notes the recharge in the account's
    // history and replies with the new balance, so it must run only after the card has been marked
    // as spent.
    const auto credit = [&](std::int64_t value) {
        account.coins += value;
        account.recharges.push_back(rechargeOf(type, value));
        request.reply({{"is_success", true},
                       {"money_recharge", value},
                       {"new_money", account.coins},
                       {"is_vip", account.vipLevel > 0 ? 1 : 0}});
    };
    // A card that came by mail is good once, from the mail that carried it.
    if (request.params.has("message_id")) {
        // Without a mail module the answer is the same as for a card that does not match.
        Mail* mail = server_.find<Mail>();
        const std::optional<std::int64_t> value =
            mail ? mail->redeem(account, request.params.integer("message_id"), code, serial, type)
                 : std::nullopt;
        if (!value)
            return refuse("Thẻ này đã được nạp hoặc không còn hiệu lực.");
        return credit(*value);
    }

    const auto& cards = testCards();
    // The type, the code and the serial must all match; a right code under the wrong type is
    // refused as incorrect.
    const auto card = std::ranges::find_if(cards, [&](const TestCard& each) {
        return each.type == type && code == each.code && serial == each.serial;
    });
    if (card == cards.end())
        return refuse(type == giftCode ? "Mã quà tặng không đúng." : "Mã thẻ hoặc số seri không đúng.");
    // Testing and marking are one step: the insertion fails if the code has been used before, by
    // whichever account.
    if (!used_.insert(card->code).second)
        return refuse(type == giftCode ? "Mã quà tặng đã được sử dụng." : "Thẻ này đã được sử dụng.");
    credit(card->faceValue);
}

} // namespace practice
