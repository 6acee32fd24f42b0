// Seat money: the balance or a stack, buy-ins, top-ups and payments.
#include "practice_server/tables/table.h"

#include <algorithm>

namespace practice {
namespace {

constexpr int feesToJoin = 10;

} // namespace

std::int64_t Table::balance(int seat) const {
    const Player& player = players_.at(seat);
    return stacks() ? player.stack : purse(*player.account);
}

std::int64_t& Table::money(int seat) {
    Player& player = players_.at(seat);
    return stacks() ? player.stack : purse(*player.account);
}

std::int64_t Table::minimumMoney() const {
    return fees(stacks() ? rules_.leastStack : feesToJoin);
}

// Staying at a stack game takes less than sitting down: one fee left in the stack is enough.
// `prepareMatch` adds waiting top-ups first, so they count here.
bool Table::canPlay(int seat) const {
    return stacks() ? balance(seat) >= setup_.fee : admits(*players_.at(seat).account);
}

std::pair<std::int64_t, std::int64_t> Table::buyInRange(const Account& account) const {
    const std::int64_t most = std::min(purse(account), fees(rules_.mostStack));
    // An account with less than the minimum can bring all it has, so the range is never inverted:
    // with 5000 in the purse and a minimum of 20000, both bounds are 5000.
    return {std::min(minimumMoney(), most), most};
}

std::pair<std::int64_t, std::int64_t> Table::topUpRange(int seat) const {
    const Player& player = players_.at(seat);
    // A waiting top-up counts as part of the stack, so repeated requests during a match cannot
    // pass the limit together. A stack grown past it by winning gives a negative result, and so no
    // top-up.
    const std::int64_t room = fees(rules_.mostStack) - player.stack - player.topUp;
    return {setup_.fee, std::min(purse(*player.account), room)};
}

void Table::onAskTopUp(const Request& request) {
    const int seat = seatOf(request.session);
    if (seat == noSeat)
        return request.reply({{"can_exchange", 0}});
    const auto [least, most] = topUpRange(seat);
    if (most < least)
        return request.reply({{"can_exchange", 0}});
    request.reply({{"can_exchange", 1},
                   {"total_money", purse(request.session.account())},
                   {"exchange_min", least},
                   {"exchange_max", most}});
}

void Table::onTopUp(const Request& request) {
    const int seat = seatOf(request.session);
    if (seat == noSeat)
        return;
    const auto [least, most] = topUpRange(seat);
    // `std::clamp` below needs its bounds in order.
    if (most < least)
        return;
    const std::int64_t amount = std::clamp(request.params.number("money_exchange"), least, most);
    Player& player = players_.at(seat);
    // The purse pays at once even when the top-up has to wait, so the same money cannot be spent
    // twice.
    purse(*player.account) -= amount;
    // What is at stake in a match stays as it was until the match is over.
    if (takesPart(seat))
        return void(player.topUp += amount);
    player.stack += amount;
    announceStates();
}

std::int64_t Table::transfer(int from, int to, std::int64_t amount) {
    if (isHouse(from))
        return isHouse(to) ? amount : settleWithHouse(to, amount);
    // What the payer can afford decides the sum: asked for 500 with 300 in hand, the payer's money
    // moves by -300, so 300 is paid on and returned.
    const std::int64_t paid = -settleWithHouse(from, -amount);
    if (!isHouse(to))
        money(to) += paid;
    return paid;
}

std::int64_t Table::settleWithHouse(int seat, std::int64_t change) {
    std::int64_t& held = money(seat);
    const std::int64_t moved = std::max(change, -held);
    held += moved;
    return moved;
}

void Table::announceMoney(int seat, std::int64_t change) const {
    room_.broadcast("update_money", {{"seat", seat}, {"new_money", balance(seat)}, {"delta_money", change}});
}

} // namespace practice
