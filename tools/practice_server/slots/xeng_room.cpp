/*
 * Answers the machine's requests against the wallets of the account that asks. A bet is checked in
 * full, charged, drawn and paid within one call, and its outcome decides whether offers_ holds a
 * double-up for that account. The double-up takes that offer out, so it needs a winning bet before
 * it and works once for such a win. The offers and the two fixed results live in the room object,
 * which serves all its players.
 */
#include "practice_server/slots/xeng_room.h"

#include "practice_server/server.h"

#include <algorithm>
#include <random>
#include <utility>

namespace practice {

namespace {

constexpr char roomName[] = "Room Xeng";

const std::array<int, 3>& levelsOf(int kind) {
    return kind == XengRoom::coinKind ? XengRoom::coinLevels : XengRoom::freeLevels;
}

// Returns a reference, so that a change made through it changes the account's own balance.
std::int64_t& walletOf(Account& account, int kind) {
    return kind == XengRoom::coinKind ? account.coins : account.chips;
}

// Clamps amounts for the reply fields that go out in 32 bits: 3'000'000'000 is shown as
// 2'147'483'647, while the wallet is credited with the whole sum.
std::int32_t narrow(std::int64_t amount) {
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(amount, 0, INT32_MAX));
}

} // namespace

XengRoom::XengRoom(Server& server) : server_(server), room_(&server.addRoom(roomName)) {
    room_->on("xeng.xeng_get_table_info", [this](const Request& asked) { onTableInfo(asked); });
    room_->on("xeng.xeng_bet", [this](const Request& asked) { onBet(asked); });
    room_->on("xeng.xeng_double_up", [this](const Request& asked) { onDoubleUp(asked); });
    room_->on("xeng.xeng_leave_room", [this](const Request& asked) { onLeaveRoom(asked); });
    // A leave of a room that the player is no longer in is answered all the same.
    server.on("xeng.xeng_leave_room", [this](const Request& asked) { onLeaveRoom(asked); });
}

XengRoom::~XengRoom() = default;

bool XengRoom::isBig(int number) {
    // The division drops the remainder: 1 + 13 / 2 is 7, so 1 to 7 are small and 8 to 14 big,
    // seven numbers each.
    return number > lowest + (highest - lowest) / 2;
}

void XengRoom::onTableInfo(const Request& request) {
    Account& account = request.session.account();
    kit::Array kinds;
    for (const int kind : {freeKind, coinKind}) {
        const auto& levels = levelsOf(kind);
        kinds.push_back(kit::Object{{"type", kind},
                                    {"money", walletOf(account, kind)},
                                    {"bet_min", std::vector<std::int32_t>(levels.begin(), levels.end())}});
    }
    request.reply({{"bet_info", kinds},
                   {"factor_money_arr", std::vector<std::int32_t>(factors.begin(), factors.end())},
                   {"order_item_arr", std::vector<std::int32_t>(ring.begin(), ring.end())},
                   {"max_number_double_up", highest},
                   {"min_number_double_up", lowest}});
}

// Refusals return before the wallet or offers_ is touched, so a refused bet leaves the double-up
// of an earlier win in place.
void XengRoom::onBet(const Request& request) {
    auto refuse = [&request](const char* reason) {
        request.reply({{"can_bet", false}, {"message", reason}});
    };
    // The defaults match no kind and no level, so a request that lacks either value is refused.
    const int kind = request.params.integer("type", -1);
    const int stake = request.params.integer("bet_money", 0);
    const std::vector<int>& bets = request.params.integers("bet_arr");
    if (kind != freeKind && kind != coinKind)
        return refuse("Loại tiền không hợp lệ");
    if (std::ranges::count(levelsOf(kind), stake) == 0)
        return refuse("Mức cược không hợp lệ");
    // The size check makes the indexing below valid; a negative entry could cancel out others in
    // the sum.
    if (bets.size() != symbolIds || std::ranges::any_of(bets, [](int units) { return units < 0; }))
        return refuse("Cửa đặt không hợp lệ");
    // Only the odd ids are slots: entries under even ids are neither charged nor paid. The sum has
    // 64 bits because eight int entries can exceed an int.
    std::int64_t units = 0;
    for (int id = 1; id < symbolIds; id += 2)
        units += bets[static_cast<size_t>(id)];
    if (units == 0)
        return refuse("Bạn chưa đặt cửa nào");
    Account& account = request.session.account();
    std::int64_t& wallet = walletOf(account, kind);
    if (units * stake > wallet)
        return refuse("Bạn không đủ tiền để đặt");
    wallet -= units * stake;

    // The dice are rolled even when a fixed draw replaces the result. The exchange empties drawn_,
    // so that it serves one accepted bet, whichever account places it.
    int drawn = ring[std::uniform_int_distribution<size_t>(0, lampCount - 1)(server_.dice())];
    if (drawn_)
        drawn = *std::exchange(drawn_, std::nullopt);
    // Both lamps of a symbol pay what lies on its slot, whose bet is under the symbol's odd id.
    const int slotId = drawn | 1;
    // With a stake of 100 and 2 units under id 15, a draw of 14 has factor 10 and pays 2'000; a
    // draw of 15 has factor 100 and pays 20'000.
    const std::int64_t won =
        bets[static_cast<size_t>(slotId)] * std::int64_t{stake} * factors[static_cast<size_t>(drawn)];
    wallet += won;
    // A new win replaces an offer that was not taken up, and a losing bet removes it.
    if (won > 0)
        offers_[account.name] = {won, kind};
    else
        offers_.erase(account.name);
    request.reply({{"can_bet", true},
                   {"item_type", drawn},
                   {"money_win", narrow(won)},
                   {"money", wallet},
                   {"show_double_up", won > 0 ? 1 : 0}});
}

void XengRoom::onDoubleUp(const Request& request) {
    Account& account = request.session.account();
    const auto offer = offers_.find(account.name);
    if (offer == offers_.end())
        return request.reply({{"can_double_up", 0}, {"message", "Không có tiền thắng để gấp thếp"}});
    const auto [stake, kind] = offer->second;
    // The stake and kind above are copies, so they outlive the entry. A doubled win is not put
    // back as a new offer.
    offers_.erase(offer);
    std::int64_t& wallet = walletOf(account, kind);
    // The win is staked again: lost on the wrong half, doubled on the right one.
    wallet -= stake;
    int number = std::uniform_int_distribution<int>(lowest, highest)(server_.dice());
    if (number_)
        number = *std::exchange(number_, std::nullopt);
    const bool big = isBig(number);
    const bool small = request.params.integer("type", -1) == 1;
    // Type 1 bets on the small half, and any other value or none on the big one, whereas
    // result_type uses 1 for big. With a win of 500, a right guess takes 500 off and brings 1'000
    // back.
    const std::int64_t won = big != small ? 2 * stake : 0;
    wallet += won;
    request.reply({{"can_double_up", 1},
                   {"money_double_up", narrow(won)},
                   {"money", wallet},
                   {"result_type", big ? 1 : 0},
                   {"result_number", number}});
}

void XengRoom::onLeaveRoom(const Request& request) {
    // The answer goes out before the leave. The check is for requests that come through the
    // server-wide handler from a player outside the room.
    request.reply({});
    if (request.session.isIn(*room_))
        server_.leave(request.session, *room_);
}

} // namespace practice
