/*
 * Passes a table's bank between the house and the players; `noSeat` as host means the house.
 * Registering and resigning only leave a note, which `changeBank` acts on when a match is
 * announced: the old host goes first, then a new one may come. While no bets are open, a
 * registration takes effect at once. Bots' bets are timers that share one tag, so they can be
 * cancelled together.
 */
#include "practice_server/banker/banked_table.h"

#include <numeric>
#include <random>
#include <utility>

namespace practice::banker {
namespace {

/// A bot that banks gives it up after this many matches.
constexpr int botBankRounds = 3;
/// In a hundred: how often a bot registers when nobody banks.
constexpr int botBanks = 15;

std::vector<int> allSeats() {
    std::vector<int> seats(BankedTable::seatCount);
    std::iota(seats.begin(), seats.end(), 0);
    return seats;
}

} // namespace

BankedTable::BankedTable(Server& server, Bots& bots, TableSetup setup, float countdownSeconds)
    : Table(server, bots, std::move(setup),
            {.start = TableRules::Start::Timer,
             .fewestPlayers = 0,
             .countdownSeconds = countdownSeconds,
             .banker = true,
             .tableInfoReply = "get_table_info",
             .statesKey = "list_player_state"}) {
    room().on("game.player_register_host", [this](const Request& request) { onRegister(request); });
    room().on("game.player_cancel_host", [this](const Request& request) { onCancel(request); });
}

TableShape bankedShape(int gameId) {
    return {.gameId = gameId, .seats = allSeats(), .fewSeats = {}, .houseSeats = {BankedTable::houseSeat}};
}

void BankedTable::changeBank() {
    // A host who left the table without resigning is no longer among the players, and loses the
    // bank here too.
    if (resigning_ || (host() != noSeat && !players().contains(host()))) {
        resigning_ = false;
        setBanker(noSeat, {{"message", "Nhà cái đã nghỉ, bàn do nhà cái hệ thống giữ"}});
    }
    // Bots step forward only when the house banks and nobody is registered, so this follows the
    // old host's leaving. It precedes `takeTheBank` so that a willing bot banks this very match.
    botsConsiderTheBank();
    takeTheBank();
    if (host() != noSeat)
        ++roundsBanked_;
    // `takeTheBank` sets the count to 0, so a new host's first match counts as 1. A bot reaches 3
    // at its third announcement, plays that match, and gives up the bank at the fourth.
    if (host() != noSeat && isBot(host()) && roundsBanked_ >= botBankRounds)
        resigning_ = true;
}

void BankedTable::onRegister(const Request& request) {
    const int seat = seatOf(request.session);
    std::string refusal;
    // With a table fee of 100, a host must hold 50 * 100 = 5000. The product is taken in 64 bits
    // so that a large fee can't overflow an int.
    if (seat == noSeat)
        refusal = "Bạn cần ngồi vào bàn để làm cái.";
    else if (host() != noSeat || registered_)
        refusal = "Bàn đã có người làm cái.";
    else if (balance(seat) < std::int64_t{hostFees} * setup().fee)
        refusal = "Bạn không đủ tiền để làm cái.";
    if (!refusal.empty())
        return request.reply({{"is_success", false}, {"message", refusal}});
    registered_ = seat;
    const bool atOnce = betweenBets();
    request.reply({{"is_success", true},
                   {"message", atOnce ? "Bạn đã đăng ký làm cái." : "Bạn sẽ làm cái từ ván sau."}});
    // After the reply, so that the player hears of the success before the table hears of the new
    // host.
    if (atOnce)
        takeTheBank();
}

void BankedTable::takeTheBank() {
    // Cleared whatever follows: the registration of a player who has since left lapses.
    const std::optional<int> seat = std::exchange(registered_, std::nullopt);
    if (!seat || !players().contains(*seat) || host() != noSeat)
        return;
    room().broadcast("register_host", {{"host_id", *seat}});
    setBanker(*seat, {{"message", players().at(*seat).account->nick + " làm cái"}});
    roundsBanked_ = 0;
}

void BankedTable::onCancel(const Request& request) {
    const int seat = seatOf(request.session);
    // A registration not yet acted on is withdrawn at once, while a sitting host stays until the
    // next announcement.
    if (seat != noSeat && registered_ == seat) {
        registered_.reset();
        return request.reply({{"is_success", true}, {"message", "Bạn đã hủy đăng ký làm cái."}});
    }
    if (seat == noSeat || seat != host())
        return request.reply({{"is_success", false}, {"message", "Bạn không làm cái."}});
    resigning_ = true;
    request.reply({{"is_success", true}, {"message", "Bạn sẽ thôi làm cái từ ván sau."}});
}

void BankedTable::botsConsiderTheBank() {
    // The roll comes last, so dice are used only when the bank is open to a bot. Rolls of 1 to 15
    // in 100 let one register.
    if (!botsMayBank_ || host() != noSeat || registered_ ||
        std::uniform_int_distribution(1, 100)(server_.dice()) > botBanks)
        return;
    for (const auto& [seat, _] : players()) {
        if (isBot(seat) && balance(seat) >= std::int64_t{hostFees} * setup().fee) {
            registered_ = seat;
            return;
        }
    }
}

void BankedTable::scheduleBotBets(float from, float until, int most, std::function<void(int seat)> bet) {
    for (const auto& [seat, _] : players()) {
        if (!isBot(seat) || seat == host())
            continue;
        const int count = std::uniform_int_distribution(0, most)(server_.dice());
        for (int made = 0; made < count; ++made) {
            const float at = std::uniform_real_distribution(from, until)(server_.dice());
            // The bot may have left by the time its bet is due, so the seat is checked again then.
            server_.timers().after(this, "bots", at, [this, seat, bet] {
                if (players().contains(seat))
                    bet(seat);
            });
        }
    }
}

void BankedTable::cancelBotBets() {
    server_.timers().cancel(this, "bots");
}

} // namespace practice::banker
