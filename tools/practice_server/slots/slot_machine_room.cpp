/*
 * Runs the slot machine, from the bet to the payment and the news of a jackpot. `onBet` checks the
 * request, takes the stake or a credited spin, and has `draw` make the rows and add up what
 * `linesOf` finds in them; `resultKeys` then puts rows and lines into the form of the reply. The
 * jackpots and the log are shared by all players, while credits and fixed results are kept by
 * account name. `draw` changes neither wallet nor jackpot, which is why the free spins can go
 * through it as well.
 */
#include "practice_server/slots/slot_machine_room.h"

#include "games/slots/rules/paylines.h"
#include "practice_server/accounts.h"
#include "practice_server/request.h"
#include "practice_server/room.h"
#include "practice_server/server.h"
#include "practice_server/session.h"
#include "practice_server/tables/hall.h"

#include <algorithm>
#include <random>

namespace practice {

namespace {

// One for each entry of `bets`, in the same order. A jackpot that is won goes back to its own
// figure here.
constexpr std::array<std::int64_t, 3> openingJackpots{684'200, 3'926'000, 12'485'500};
// The first row of `linePays`; five of it in a line win the jackpot when coins are played.
constexpr int seven = 0;
/// The pay of two, three, four and five in a line, times the bet.
constexpr std::array<std::array<int, 4>, 9> linePays{{{2, 50, 500, 5000},
                                                      {0, 40, 300, 1200},
                                                      {0, 30, 200, 800},
                                                      {0, 20, 100, 300},
                                                      {0, 15, 60, 150},
                                                      {0, 10, 40, 100},
                                                      {0, 8, 30, 80},
                                                      {0, 5, 20, 60},
                                                      {0, 4, 15, 40}}};
/// The free spins of two to five free-spin symbols in a line.
constexpr std::array<int, 4> freeSpinPays{0, 2, 4, 6};
/// The bonus of each bonus symbol in sight, times the total bet, once there are three.
constexpr int bonusPerSymbol = 3;
constexpr int leastBonusSymbols = 3;
constexpr size_t logLength = 30;

constexpr char tooPoor[] = "Bạn không đủ tiền để quay";
constexpr char badSpin[] = "Lượt quay không hợp lệ";
constexpr char closed[] = "Máy đang bảo trì, mời bạn quay lại sau ít phút";

// Reels 0 and 1 share no symbol, so no line pays.
constexpr SlotMachineRoom::Rows lossRows{{{0, 3, 6, 7, 8}, {1, 4, 7, 8, 6}, {2, 5, 8, 6, 7}}};

// With one plain symbol everywhere, every line played pays five of a kind: symbol 8 on 10 lines at
// a bet of 100 wins 10 * 40 * 100 = 40,000.
SlotMachineRoom::Rows filled(int symbol) {
    SlotMachineRoom::Rows rows{};
    for (auto& row : rows)
        row.fill(symbol);
    return rows;
}

int symbolAt(const SlotMachineRoom::Rows& rows, int cell) {
    // Row 0 of a cell is the bottom one, which the server sends last.
    return rows[static_cast<size_t>(::slots::rowCount - 1 - ::slots::rowOf(cell))]
               [static_cast<size_t>(::slots::reelOf(cell))];
}

// Serves `onBet` twice: -1 marks a bet that is not offered, and any other result is the index of
// that bet's jackpot.
int betLevel(int bet) {
    const auto* found = std::ranges::find(SlotMachineRoom::bets, bet);
    return found == SlotMachineRoom::bets.end() ? -1
                                                : static_cast<int>(found - SlotMachineRoom::bets.begin());
}

// Any kind but `coins` means chips, so the kind must be checked before this is called. The
// reference lets the caller change the balance in place.
std::int64_t& wallet(Account& account, int kind) {
    return kind == SlotMachineRoom::coins ? account.coins : account.chips;
}

kit::Object resultKeys(const SlotMachineRoom::Rows& rows, const std::vector<SlotMachineRoom::Line>& lines) {
    std::vector<int> pairs;
    for (const auto& line : lines) {
        pairs.push_back(line.line);
        pairs.push_back(line.count);
    }
    kit::Object keys{{"line_1", std::vector<int>(rows[0].begin(), rows[0].end())},
                     {"line_2", std::vector<int>(rows[1].begin(), rows[1].end())},
                     {"line_3", std::vector<int>(rows[2].begin(), rows[2].end())}};
    keys.put("pairs", pairs);
    return keys;
}

// For reply fields that hold an int. A larger sum is shown as the greatest int, while the wallet
// is still paid in full.
int asInt(std::int64_t amount) {
    return static_cast<int>(std::clamp<std::int64_t>(amount, 0, std::numeric_limits<int>::max()));
}

} // namespace

SlotMachineRoom::SlotMachineRoom(Server& server) : server_(server), jackpots_(openingJackpots) {
    room_ = &server.addRoom(roomName);
    // Only names the room; the client is not put into it here.
    server.on("lobby.play_slotmachine", [this](const Request& request) {
        request.reply({{"room_name", room_->name()}});
    });
    room_->on("slotmachine.slotmachine_get_table_info",
              [this](const Request& request) { onTableInfo(request); });
    room_->on("slotmachine.slotmachine_bet", [this](const Request& request) { onBet(request); });
    room_->on("slotmachine.slotmachine_leave_room", [this](const Request& request) { onLeaveRoom(request); });
    // A leave of a room that the player is no longer in is answered all the same.
    server.on("slotmachine.slotmachine_leave_room", [this](const Request& request) { onLeaveRoom(request); });
    server.on("lobby.slotmachine_jackpot_log", [this](const Request& request) { onLog(request); });
    // The callback holds `this`, and the timer is registered under `this` so that the destructor
    // can find and cancel it.
    server.timers().every(this, "jackpots", secondsBetweenJackpots, [this](float) { announceJackpots(); });
}

SlotMachineRoom::~SlotMachineRoom() {
    // Without this the scheduler could call into a destroyed room. The server declares `modules_`
    // after `timers_`, so the scheduler is still there when its modules are destroyed.
    server_.timers().cancelAll(this);
}

void SlotMachineRoom::onUserInfo(Session&, kit::Object& reply) {
    reply.put("slotmachine_jackpot", jackpotList());
}

// Replaces what is left of an earlier credit instead of adding to it.
void SlotMachineRoom::grantCredit(const Account& account, int spins, int lines, int bet) {
    credits_[account.name] = {spins, lines, bet};
}

// Holds for one bet request of this account; a second call before that request replaces the first.
void SlotMachineRoom::fixNextResult(const Account& account, Outcome outcome) {
    fixed_[account.name] = outcome;
}

// Flattens the pays to five numbers per symbol, for one to five in a line. The first of the five
// stays 0, hence the + 1: symbol 2 fills places 11 to 14 with 0, 30, 200 and 800. Symbols without
// pays of their own keep zeros.
std::array<int, SlotMachineRoom::factorCount> SlotMachineRoom::factors() {
    std::array<int, factorCount> all{};
    for (size_t symbol = 0; symbol < linePays.size(); ++symbol)
        std::ranges::copy(linePays[symbol], all.begin() + static_cast<long>(5 * symbol + 1));
    std::ranges::copy(freeSpinPays, all.begin() + 5 * freeSpin + 1);
    return all;
}

SlotMachineRoom::Rows SlotMachineRoom::rowsOf(Outcome outcome) {
    Rows rows = lossRows;
    switch (outcome) {
    case Outcome::loss:
    case Outcome::refusal:
        break;
    case Outcome::win:
        rows = filled(8);
        break;
    case Outcome::bigWin:
        rows = filled(3);
        break;
    case Outcome::superWin:
        rows = filled(2);
        break;
    case Outcome::megaWin:
        rows = filled(1);
        break;
    case Outcome::bonus:
        // Exactly the three symbols that a bonus needs. Reels 0 and 1 stay as in `lossRows`, so no
        // line pays beside it.
        rows[0][2] = rows[1][3] = rows[2][4] = bonus;
        break;
    case Outcome::freeSpins:
        // Three from the left in the middle row: a played line through these cells brings 4 free
        // spins. A line that leaves the row after two of them brings 2.
        rows[1][0] = rows[1][1] = rows[1][2] = freeSpin;
        break;
    case Outcome::jackpot:
        // Shows up as five sevens only if a line along the middle row is among those played.
        rows[1].fill(seven);
        break;
    }
    return rows;
}

// Reads each played line from reel 0 and counts the unbroken run of its first plain symbol, with
// wilds standing in. Wild, 3, 3, wild, 5 is a run of four 3s and pays `linePays[3][2]`, 100 times
// the bet. The cap at `lineCount` keeps the index inside `paylines`.
std::vector<SlotMachineRoom::Line> SlotMachineRoom::linesOf(const Rows& rows, int lines) {
    std::vector<Line> paid;
    for (int number = 1; number <= std::min(lines, ::slots::lineCount); ++number) {
        const auto& cells = ::slots::paylines[static_cast<size_t>(number - 1)];
        std::array<int, 5> symbols{};
        for (size_t reel = 0; reel < cells.size(); ++reel)
            symbols[reel] = symbolAt(rows, cells[reel]);
        const auto* firstPlain = std::ranges::find_if(symbols, [](int symbol) { return symbol != wild; });
        if (firstPlain == symbols.end())
            continue; // The wild pays nothing of its own.
        const int base = *firstPlain;
        const bool special = base == freeSpin || base == bonus;
        // A wild does not stand in for a free-spin or bonus symbol, so a run of these has to begin
        // on reel 0 itself.
        if (special && firstPlain != symbols.begin())
            continue;
        int count = 0;
        while (count < 5 && (symbols[static_cast<size_t>(count)] == base ||
                             (!special && symbols[static_cast<size_t>(count)] == wild)))
            ++count;
        // A run of one would give the index -1 below. Bonus symbols have no row in `linePays`;
        // `draw` counts them over the whole picture instead.
        if (count < 2 || base == bonus)
            continue;
        const int pays = base == freeSpin
                             ? freeSpinPays[static_cast<size_t>(count - 2)]
                             : linePays[static_cast<size_t>(base)][static_cast<size_t>(count - 2)];
        // Two in a line pay nothing for symbols 1 to 8; leaving those out keeps them from being
        // shown as winning lines.
        if (pays > 0)
            paid.push_back({number, count, pays, base == freeSpin});
    }
    return paid;
}

// Knows five sevens by their pay of 5000, so no other row of `linePays` may end in that number.
// Free-spin lines are passed over because their `pays` counts spins, not money.
bool SlotMachineRoom::hitsJackpot(const std::vector<Line>& lines) {
    return std::ranges::any_of(lines, [](const Line& line) {
        return line.count == 5 && !line.freeSpins && line.pays == linePays[seven][3];
    });
}

// Every cell is drawn on its own with equal chances, so a symbol can repeat within a reel. The
// distribution includes its upper bound, hence the - 1.
SlotMachineRoom::Rows SlotMachineRoom::randomRows() {
    std::uniform_int_distribution<int> symbol(0, ::slots::symbolCount - 1);
    Rows rows{};
    for (auto& row : rows)
        for (int& cell : row)
            cell = symbol(server_.dice());
    return rows;
}

// A line's pay multiplies the bet on one line, not the total stake. Widening to 64 bits before
// multiplying keeps large wins from overflowing an int.
SlotMachineRoom::Result SlotMachineRoom::draw(std::optional<Outcome> fixed, int lines, int bet) {
    Result result;
    result.rows = fixed ? rowsOf(*fixed) : randomRows();
    result.lines = linesOf(result.rows, lines);
    for (const Line& line : result.lines) {
        if (line.freeSpins)
            result.freeSpins += line.pays;
        else
            result.win += std::int64_t{line.pays} * bet;
    }
    int bonusSymbols = 0;
    for (const auto& row : result.rows)
        bonusSymbols += static_cast<int>(std::ranges::count(row, bonus));
    // Counts symbols in sight whether or not a played line crosses them. Four of them on 10 lines
    // at a bet of 100 give 3 * 4 * 10 * 100 = 12,000.
    if (bonusSymbols >= leastBonusSymbols)
        result.bonus = std::int64_t{bonusPerSymbol} * bonusSymbols * lines * bet;
    return result;
}

kit::Array SlotMachineRoom::jackpotList() const {
    kit::Array list;
    for (size_t level = 0; level < bets.size(); ++level)
        list.push_back(kit::Object{{"bet", bets[level]}, {"jackpot", jackpots_[level]}});
    return list;
}

// Called by the timer and again right after a win, so that clients need not wait for the next
// round to see the jackpot fall back.
void SlotMachineRoom::announceJackpots() {
    server_.broadcast("slotmachine_update_jackpot", {{"arr_jackpot", jackpotList()}});
}

kit::Object SlotMachineRoom::tableInfo(const Account& account) const {
    const std::vector<int> levels(bets.begin(), bets.end());
    kit::Array kinds{kit::Object{{"type", int{chips}}, {"bets", levels}, {"money", account.chips}},
                     kit::Object{{"type", int{coins}},
                                 {"bets", levels},
                                 {"money", account.coins},
                                 {"arr_jackpot", jackpotList()}}};
    const auto all = factors();
    kit::Object info{{"bets_arr", kinds}, {"factor_arr", std::vector<int>(all.begin(), all.end())}};
    // A used-up credit stays in the map with 0 spins, so finding an entry is not enough.
    if (const auto credit = credits_.find(account.name);
        credit != credits_.end() && credit->second.spins > 0) {
        info.put("free_spin", credit->second.spins);
        info.put("bet_number_lines", credit->second.lines);
        info.put("bet_money", credit->second.bet);
    }
    return info;
}

void SlotMachineRoom::onTableInfo(const Request& request) {
    request.reply(tableInfo(request.session.account()));
}

void SlotMachineRoom::refuse(const Request& request, const std::string& message) {
    request.reply({{"can_bet", 0}, {"message", message}});
}

void SlotMachineRoom::onBet(const Request& request) {
    Account& account = request.session.account();
    const int lines = request.params.integer("bet_number_lines");
    const int bet = request.params.integer("bet_money");
    const int kind = request.params.integer("type", -1);
    std::optional<Outcome> fixed;
    // Taken out before any check, so a fixed result is used up even if the bet is then refused for
    // its numbers or for want of money.
    if (const auto found = fixed_.find(account.name); found != fixed_.end()) {
        fixed = found->second;
        fixed_.erase(found);
    }
    if (fixed == Outcome::refusal)
        return refuse(request, closed);
    // Has to pass before the wallet and the jackpot are looked up: a bet outside `bets` has no
    // level to index.
    if (lines < 1 || lines > ::slots::lineCount || betLevel(bet) < 0 || (kind != chips && kind != coins))
        return refuse(request, badSpin);

    std::int64_t& money = wallet(account, kind);
    Credit* credit = nullptr;
    // The pointer stays good to the end of the method, since nothing here adds to or erases from
    // `credits_`.
    if (const auto found = credits_.find(account.name); found != credits_.end() && found->second.spins > 0)
        credit = &found->second;
    // 10 lines at a bet of 100 cost 1,000; a credited spin costs nothing, and so passes the money
    // check with an empty wallet.
    const std::int64_t cost = credit ? 0 : std::int64_t{lines} * bet;
    if (money < cost)
        return refuse(request, tooPoor);
    money -= cost;
    if (credit)
        credit->spins -= 1;

    Result result = draw(fixed, lines, bet);
    const int level = betLevel(bet);
    std::int64_t jackpotWin = 0;
    if (kind == coins) {
        // `jackpotShare` is in thousandths of the stake, rounded down. A credited spin has no cost
        // and adds nothing.
        jackpots_[static_cast<size_t>(level)] += cost * jackpotShare / 1000;
        // The jackpot already contains this bet's share. It is paid once, however many lines show
        // five sevens, and on top of their ordinary pay.
        if (result.win > 0 && hitsJackpot(result.lines)) {
            jackpotWin = jackpots_[static_cast<size_t>(level)];
            jackpots_[static_cast<size_t>(level)] = openingJackpots[static_cast<size_t>(level)];
            result.win += jackpotWin;
        }
    }

    // The free spins are drawn now, at the same lines and bet; they win no more of their own.
    std::int64_t totalWin = result.win;
    std::int64_t totalBonus = result.bonus;
    kit::Array freeResults;
    // Always random, even after a fixed result. Five sevens here earn only their line pay, because
    // the jackpot is not checked again.
    for (int spin = 0; spin < result.freeSpins; ++spin) {
        Result free = draw(std::nullopt, lines, bet);
        totalWin += free.win;
        totalBonus += free.bonus;
        kit::Object keys = resultKeys(free.rows, free.lines);
        kit::Object entry{{"money_win_when_free_spin", asInt(free.win)},
                          {"money_bonus_when_free_spin", asInt(free.bonus)},
                          {"line_1", keys.integers("line_1")},
                          {"line_2", keys.integers("line_2")},
                          {"line_3", keys.integers("line_3")},
                          {"arr_line_win_when_free_spin", keys.integers("pairs")}};
        freeResults.push_back(entry);
    }
    // Paid once, after all the spins are drawn, so the `money` in the reply is the final balance.
    money += totalWin + totalBonus;

    kit::Object keys = resultKeys(result.rows, result.lines);
    kit::Object answer{{"can_bet", 1},
                       {"number_free_spin", result.freeSpins},
                       {"money_win", asInt(result.win)},
                       {"money_bonus", asInt(result.bonus)},
                       {"total_money_win", asInt(totalWin)},
                       {"total_money_bonus", asInt(totalBonus)},
                       {"line_1", keys.integers("line_1")},
                       {"line_2", keys.integers("line_2")},
                       {"line_3", keys.integers("line_3")},
                       {"arr_line_win", keys.integers("pairs")},
                       {"money", money}};
    // What remains after this spin, so the last credited spin reports 0.
    if (credit)
        answer.put("free_spin", credit->spins);
    if (result.freeSpins > 0)
        answer.put("free_spin_result", freeResults);
    if (jackpotWin > 0)
        answer.put("money_win_jackpot", jackpotWin);
    // Sent before the broadcasts, so the winner's own result goes out ahead of the news of the
    // jackpot.
    request.reply(answer);

    if (jackpotWin > 0) {
        server_.broadcast("slotmachine_win_jackpot",
                          {{"money_win_jackpot", jackpotWin}, {"nick_name", account.nick}, {"bet", bet}});
        log_.push_front({{"gen_date", server_.date()},
                         {"fb_name", account.nick},
                         {"bet", bet},
                         {"money", asInt(jackpotWin)}});
        // New rows enter at the front, so trimming the back drops the oldest.
        while (log_.size() > logLength)
            log_.pop_back();
        announceJackpots();
    }
}

void SlotMachineRoom::onLeaveRoom(const Request& request) {
    // Replies even if the session has already left, since the zone's handler leads here too; only
    // a session still inside is taken out.
    request.reply({});
    if (request.session.isIn(*room_))
        server_.leave(request.session, *room_);
}

void SlotMachineRoom::onLog(const Request& request) {
    // Copies the log newest first; before the first jackpot the list is empty.
    kit::Array rows(log_.begin(), log_.end());
    request.reply({{"jackpots", rows}});
}

} // namespace practice
