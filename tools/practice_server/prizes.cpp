/*
 * Offers a fixed list of gifts and lets players pay for them with coins. The constructor registers
 * two lobby requests: one sends the list with picture addresses, the other goes to `exchange`.
 * That looks the gift up by id in the same list, checks the player and the balance, and then
 * changes the account held by the session. Every refusal is a reply with `is_success` false and
 * leaves the account as it was.
 */
#include "practice_server/prizes.h"

#include "practice_server/server.h"
#include "practice_server/web.h"

#include <algorithm>
#include <fmt/format.h>

namespace practice {
namespace {

constexpr int forCoins = 0;
constexpr int present = 1;
/// As the history tells a card from a text message.
constexpr int cardExchange = 1;

constexpr char viettel[] = "/gifts/viettel.png";
constexpr char vinaphone[] = "/gifts/vinaphone.png";
constexpr char headphones[] = "/gifts/headphones.png";

} // namespace

// Built at the first call and kept until the program ends, so the pointers that `find` hands out
// stay valid. The cards cost a tenth more than their value: one of 10.000đ takes 11,000 coins.
const std::vector<Prizes::Gift>& Prizes::gifts() {
    static const std::vector<Gift> list{
        {101, forCoins, "Viettel", "Thẻ Viettel 10.000đ", 11'000, viettel},
        {102, forCoins, "Viettel", "Thẻ Viettel 50.000đ", 55'000, viettel},
        {103, forCoins, "Viettel", "Thẻ Viettel 100.000đ", 110'000, viettel},
        {104, forCoins, "Viettel", "Thẻ Viettel 500.000đ", 550'000, viettel},
        {201, forCoins, "Vinaphone", "Thẻ Vinaphone 20.000đ", 22'000, vinaphone},
        {202, forCoins, "Vinaphone", "Thẻ Vinaphone 100.000đ", 110'000, vinaphone},
        {203, forCoins, "Vinaphone", "Thẻ Vinaphone 200.000đ", 220'000, vinaphone},
        {301, present, "Quà tặng", "Tai nghe Kavrel5", 900'000, headphones},
    };
    return list;
}

// Null for an id that is not in the list, which callers must test for.
const Prizes::Gift* Prizes::find(int id) {
    const auto& list = gifts();
    const auto gift = std::ranges::find(list, id, &Gift::id);
    return gift == list.end() ? nullptr : &*gift;
}

// The handlers keep a reference to `server` and a pointer to this object, so both must still exist
// whenever a request arrives.
Prizes::Prizes(Server& server) {
    for (const char* picture : {viettel, vinaphone, headphones})
        server.web().servePicture(picture);
    server.on("lobby.get_gift_info", [&server](const Request& request) {
        kit::Array info;
        for (const Gift& gift : gifts())
            info.push_back(kit::Object{{"type", gift.type},
                                       {"provider", gift.provider},
                                       {"id", gift.id},
                                       {"des", gift.description},
                                       {"fee", gift.fee},
                                       {"img", server.web().url(gift.picture)}});
        request.reply({{"info", std::move(info)}});
    });
    server.on("lobby.exchange_gift", [this](const Request& request) { exchange(request); });
}

void Prizes::exchange(const Request& request) {
    const auto refuse = [&](const char* message) {
        request.reply({{"is_success", false}, {"message", message}});
    };
    // Comes before the account is touched further down, so an anonymous session is turned away
    // first.
    if (request.session.anonymous())
        return refuse("Bạn cần đăng nhập để đổi thưởng.");
    const Gift* gift = find(request.params.integer("id"));
    // Presents appear in the list but can't be had for coins, so they get the same answer as an
    // unknown id.
    if (!gift || gift->type != forCoins)
        return refuse("Phần thưởng này không còn nữa.");

    Account& account = request.session.account();
    // Exactly the fee is enough: 11,000 coins buy the 11,000 card and leave 0. This refusal also
    // tells the price, in `money_need`.
    if (account.coins < gift->fee)
        return request.reply({{"is_success", false},
                              {"message", "Bạn không đủ xu để đổi phần thưởng này."},
                              {"money_need", gift->fee}});
    // Taken only after all the checks, so the balance can't fall below zero, and before the reply,
    // so `new_money` is what remains.
    account.coins -= gift->fee;
    account.exchanges.push_back({fmt::format("{}: -{} xu", gift->description, Transaction::amount(gift->fee)),
                                 cardExchange, Transaction::now()});
    request.reply({{"is_success", true}, {"new_money", account.coins}});
}

} // namespace practice
