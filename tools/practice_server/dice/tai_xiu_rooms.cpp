/*
 * Runs two rooms of the same dice game on one set of methods, each room with its own Game record.
 * Timers drive each room in a loop: startMatch opens the betting, roll closes it and has
 * finishMatch pay out, and a second timer leads back to startMatch. A player's bet takes coins
 * from the account at once and enters the match through addStake, which house stakes use too, so
 * the totals and the stake map stay in step. Stakes and totals live until the next startMatch, so
 * finishMatch and onTableInfo can still read them after the dice fall.
 */
#include "practice_server/dice/tai_xiu_rooms.h"

#include "practice_server/dice/bau_cua_room.h"
#include "practice_server/server.h"
#include "practice_server/tables/hall.h"

#include <algorithm>

namespace practice {
namespace dice {

void addGames(Hall& hall) {
    hall.server().add<TaiXiuRooms>();
    hall.server().add<BauCuaRoom>();
}

} // namespace dice

namespace {

constexpr char roomName[] = "Room Tai Xiu";
constexpr char miniRoomName[] = "Room Minigame Tai Xiu";
constexpr std::int64_t houseStakes[] = {1'000, 5'000, 10'000, 50'000, 100'000};

// The sum runs from 3 to 18 and splits after 10: 4 + 3 + 3 = 10 gives xiu, 4 + 4 + 3 = 11 gives
// tai.
int winnerOf(const std::array<int, 3>& dice) {
    return dice[0] + dice[1] + dice[2] > 10 ? TaiXiuRooms::tai : TaiXiuRooms::xiu;
}

} // namespace

// Each Game must keep its address as long as the module lives, since the handlers capture it by
// reference and the timers use it as their owner key.
TaiXiuRooms::TaiXiuRooms(Server& server) : server_(server) {
    games_[0] = std::make_unique<Game>(Game{.group = "taixiu", .room = &server.addRoom(roomName)});
    games_[1] = std::make_unique<Game>(Game{.prefix = "minigame_taixiu_",
                                            .group = "minigame_taixiu",
                                            .twoReplies = true,
                                            .room = &server.addRoom(miniRoomName)});
    for (const auto& owned : games_) {
        Game& game = *owned;
        // The group comes before the dot and the prefix after it, so "bet" becomes "taixiu.bet" in
        // the first room and "minigame_taixiu.minigame_taixiu_bet" in the second.
        auto request = [&game](const char* word) { return game.group + "." + game.prefix + word; };
        game.room->on(request("get_table_info"),
                      [this, &game](const Request& asked) { onTableInfo(game, asked); });
        game.room->on(request("bet"), [this, &game](const Request& asked) { onBet(game, asked); });
        game.room->on(request("leave_room"),
                      [this, &game](const Request& asked) { onLeaveRoom(game, asked); });
        // A leave of a room that the player is no longer in is answered all the same.
        server.on(request("leave_room"), [this, &game](const Request& asked) { onLeaveRoom(game, asked); });
        startMatch(game);
    }
    server.on("lobby.get_log_taixiu", [this](const Request& asked) { onLog(asked); });
    server.timers().every(this, "house", houseStakeSeconds, [this](float) {
        for (const auto& game : games_)
            stakeForHouse(*game);
    });
}

// Timers are filed under two kinds of owner, the module for "house" and each Game for "roll" and
// "next", so both kinds are cancelled; a callback left behind would use a destroyed object.
TaiXiuRooms::~TaiXiuRooms() {
    server_.timers().cancelAll(this);
    for (const auto& game : games_)
        server_.timers().cancelAll(game.get());
}

void TaiXiuRooms::startMatch(Game& game) {
    game.match += 1;
    game.betting = true;
    game.phaseEnds = server_.now() + bettingSeconds;
    // Last match's stakes are dropped only here. They have been paid by then, because finishMatch
    // runs inside roll, before the "next" timer is even set.
    game.stakes.clear();
    game.players = {};
    game.totals = {};
    game.room->broadcast(game.prefix + "new_match",
                         {{"t", static_cast<int>(bettingSeconds)}, {"im", game.match}});
    server_.timers().after(&game, "roll", bettingSeconds, [this, &game] {
        std::uniform_int_distribution<int> face(1, 6);
        roll(game, {face(server_.dice()), face(server_.dice()), face(server_.dice())});
    });
}

// May be called in either phase, so both timers go first. A "next" left pending from the result
// phase would cut the new match short by starting another one.
void TaiXiuRooms::nextMatch(Game& game) {
    server_.timers().cancel(&game, "next");
    server_.timers().cancel(&game, "roll");
    startMatch(game);
}

// Expects a match that has not been rolled yet: finishMatch pays whatever is in the stake map and
// does not clear it. The "roll" timer is cancelled because a direct call can come before it fires.
void TaiXiuRooms::roll(Game& game, std::array<int, 3> dice) {
    server_.timers().cancel(&game, "roll");
    game.dice = dice;
    game.betting = false;
    game.phaseEnds = server_.now() + resultSeconds;
    finishMatch(game);
    server_.timers().after(&game, "next", resultSeconds, [this, &game] { startMatch(game); });
}

void TaiXiuRooms::finishMatch(Game& game) {
    const int winner = winnerOf(game.dice);
    game.history.emplace_back(game.match, winner);
    while (game.history.size() > historyLength)
        game.history.pop_front();

    kit::Object dice{{"d1", game.dice[0]}, {"d2", game.dice[1]}, {"d3", game.dice[2]}};
    if (game.twoReplies) {
        kit::Object result = totals(game);
        for (const auto& entry : dice.entries())
            result.put(entry.key, entry.value);
        game.room->broadcast(game.prefix + "result_match", result);
    }

    // The heavier door is covered only as far as the lighter one reaches; the rest goes back.
    const int heavier = game.totals[tai] > game.totals[xiu] ? tai : xiu;
    // The doors are 0 and 1, so 1 - heavier is the other door. On equal totals xiu counts as the
    // heavier one, and the formula below then refunds nothing.
    const std::int64_t lighterTotal = game.totals[1 - heavier];
    const std::int64_t heavierTotal = game.totals[heavier];
    for (const auto& [name, stake] : game.stakes) {
        std::int64_t refund = 0;
        // The covered part rounds down, so the odd coin goes back to the player. With 30,000 on
        // tai and 10,000 on xiu, a tai stake of 10,000 is covered for 3,333 and gets 6,667 back.
        // With nothing on the lighter door the whole stake returns.
        if (stake.door == heavier && heavierTotal > 0)
            refund = stake.amount - stake.amount * lighterTotal / heavierTotal;
        const std::int64_t covered = stake.amount - refund;
        const bool won = stake.door == winner;
        const std::int64_t winnings = won ? covered : 0;
        const std::int64_t losses = won ? 0 : covered;

        // House stakes are entered by name without charging an account, so a name that has none is
        // passed over: no payment, log row or message.
        Account* account = server_.accounts().find(name);
        if (!account)
            continue;
        // The stake was already taken in onBet, so a win returns the covered part and adds as much
        // again. In the example above a win credits 6,667 + 6,666 = 13,333, a gain of 3,333; a
        // loss credits just the refund.
        account->coins += refund + (won ? 2 * covered : 0);

        // Newest first, unlike the match history, so the oldest rows are trimmed from the back.
        // Here win_money is the whole credit, refund and returned stake included, while "mw" below
        // holds the winnings alone.
        std::deque<kit::Object>& log = logs_[name];
        log.push_front({{"session", game.match},
                        {"gen_date", server_.date()},
                        {"bet_type", stake.door},
                        {"dice1", game.dice[0]},
                        {"dice2", game.dice[1]},
                        {"dice3", game.dice[2]},
                        {"bet_money", stake.amount},
                        {"return_money", refund},
                        {"win_money", won ? refund + 2 * covered : refund}});
        while (log.size() > logLength)
            log.pop_back();

        // Payment and log come before this check, so a player who left the room or went offline is
        // still paid and only misses the message.
        Session* player = server_.sessionOf(*account);
        if (!player || !player->isIn(*game.room))
            continue;
        kit::Object settlement =
            game.twoReplies ? kit::Object{{"bt", stake.door}, {"t", winner}} : totals(game);
        if (!game.twoReplies) {
            settlement.put("t", stake.door);
            for (const auto& entry : dice.entries())
                settlement.put(entry.key, entry.value);
        }
        settlement.put("tmb", stake.amount);
        settlement.put("mw", winnings);
        settlement.put("mr", refund);
        settlement.put("ml", losses);
        settlement.put("m", account->coins);
        player->send(game.prefix + "finish_match", settlement, game.room);
    }
    // Those who did not stake see the dice all the same.
    for (Session* member : game.room->members()) {
        if (game.stakes.contains(member->account().name))
            continue;
        kit::Object settlement = game.twoReplies ? kit::Object{{"bt", winner}, {"t", winner}} : totals(game);
        if (!game.twoReplies) {
            settlement.put("t", winner);
            for (const auto& entry : dice.entries())
                settlement.put(entry.key, entry.value);
        }
        for (const char* zero : {"tmb", "mw", "mr", "ml"})
            settlement.put(zero, std::int64_t{0});
        settlement.put("m", member->account().coins);
        member->send(game.prefix + "finish_match", settlement, game.room);
    }
}

// Stakes only while the betting is open and someone is in the room to see the totals move. The
// running number gives each house stake a new name, so it counts as one more player and never
// meets an earlier stake on the other door.
void TaiXiuRooms::stakeForHouse(Game& game) {
    if (!game.betting || game.room->members().empty())
        return;
    std::uniform_int_distribution<size_t> pick(0, std::size(houseStakes) - 1);
    std::uniform_int_distribution<int> door(xiu, tai);
    addStake(game, "house " + std::to_string(++houseStakes_), door(server_.dice()),
             houseStakes[pick(server_.dice())]);
    announceTotals(game);
}

// The door is stored with the first stake only; a later one adds to the amount, so the caller must
// pass the same door again, as onBet makes sure. Staking 5,000 and then 10,000 raises players by
// one and the total by 15,000.
void TaiXiuRooms::addStake(Game& game, const std::string& player, int door, std::int64_t amount) {
    auto [stake, first] = game.stakes.try_emplace(player, Stake{door, 0});
    if (first)
        game.players[door] += 1;
    stake->second.amount += amount;
    game.totals[door] += amount;
}

kit::Object TaiXiuRooms::totals(const Game& game) const {
    return {{"tut", game.players[tai]},
            {"tux", game.players[xiu]},
            {"tmt", game.totals[tai]},
            {"tmx", game.totals[xiu]}};
}

void TaiXiuRooms::announceTotals(const Game& game) const {
    game.room->broadcast(game.prefix + "update_match", totals(game));
}

void TaiXiuRooms::onTableInfo(Game& game, const Request& request) {
    kit::Object info = totals(game);
    // Adding 0.5 before the cast rounds to the nearest second, so 12.6 seconds left is sent as 13
    // and 12.4 as 12. A timer that fires late would give a negative number, hence the floor at
    // zero.
    const int left = std::max(0, static_cast<int>(game.phaseEnds - server_.now() + 0.5));
    info.put("tr", left);
    info.put("imp", game.betting);
    if (!game.betting) {
        info.put("tf", resultSeconds);
        info.put("d1", game.dice[0]);
        info.put("d2", game.dice[1]);
        info.put("d3", game.dice[2]);
    }
    info.put("m", request.session.account().coins);
    info.put("im", game.match);
    kit::Array history;
    for (const auto& [match, winner] : game.history)
        history.push_back(kit::Object{{"mi", std::int64_t{match}}, {"t", winner}});
    info.put("hs", history);
    if (game.twoReplies) {
        const auto own = game.stakes.find(request.session.account().name);
        // Stakes outlast the betting, so the phase is checked as well: while the result shows,
        // both own amounts are sent as zero.
        const bool staked = own != game.stakes.end() && game.betting;
        info.put("tmbt", staked && own->second.door == tai ? own->second.amount : std::int64_t{0});
        info.put("tmbx", staked && own->second.door == xiu ? own->second.amount : std::int64_t{0});
    }
    request.reply(info);
}

void TaiXiuRooms::onBet(Game& game, const Request& request) {
    auto refuse = [&request](const char* reason) { request.reply({{"is", false}, {"r", reason}}); };
    const std::int64_t amount = request.params.number("money");
    const int door = request.params.integer("type", -1);
    Account& account = request.session.account();
    if (!game.betting)
        return refuse("Đã hết thời gian đặt cửa, mời bạn chờ phiên sau");
    // A missing type reads as -1 and is refused here. The test for a positive amount matters for
    // the balance too, since subtracting a negative amount would add coins.
    if ((door != tai && door != xiu) || amount <= 0)
        return refuse("Số tiền đặt không hợp lệ");
    const auto earlier = game.stakes.find(account.name);
    if (earlier != game.stakes.end() && earlier->second.door != door)
        return refuse("Mỗi phiên bạn chỉ được đặt một cửa");
    // Coins leave the account with each bet, so this compares with what is left: from 20,000, a
    // bet of 15,000 leaves 5,000 and a further 10,000 is refused.
    if (amount > account.coins)
        return refuse("Bạn không đủ tiền để đặt");
    account.coins -= amount;
    addStake(game, account.name, door, amount);
    request.reply(
        {{"is", true}, {"tmb", game.stakes[account.name].amount}, {"mr", account.coins}, {"t", door}});
    announceTotals(game);
}

// Leaving does not touch the stake map, so a stake already placed still plays and is paid by
// finishMatch.
void TaiXiuRooms::onLeaveRoom(Game& game, const Request& request) {
    request.reply({});
    if (request.session.isIn(*game.room))
        server_.leave(request.session, *game.room);
}

// Rows of both rooms share one log per account, and each room numbers its own matches, so the same
// session number can appear twice. A player without matches gets an empty list.
void TaiXiuRooms::onLog(const Request& request) {
    kit::Array rows;
    for (const kit::Object& row : logs_[request.session.account().name])
        rows.push_back(row);
    request.reply({{"log_taixiu", rows}});
}

} // namespace practice
