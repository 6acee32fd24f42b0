// From one match to the next, and the bots' coming and going.
#include "practice_server/tables/table.h"

#include "practice_server/tables/bots.h"

#include <algorithm>
#include <utility>

namespace practice {
namespace {

constexpr float botArrivalSeconds = 1.5f;
constexpr int missedTurnsAllowed = 3;
/// Bots join somebody who sits alone, until this many play.
constexpr int company = 3;

} // namespace

void Table::next(float seconds, std::function<void()> step) {
    server_.timers().after(this, "course", seconds, std::move(step));
}

float Table::thinkingTime() const {
    return std::uniform_real_distribution(1.0f, 2.2f)(server_.dice());
}

void Table::onReady(const Request& request) {
    if (rules_.start == TableRules::Start::Host && !playing_ && players_.size() >= 2 && enoughPlayers() &&
        seatOf(request.session) == host_)
        startMatch();
}

void Table::announceCountdown(float) {
    room_.broadcast("new_match");
}

bool Table::dealtByTheClock() const {
    if (!enoughPlayers())
        return false;
    // A host who sits among bots alone starts when they like, and sees no countdown.
    const bool hostDecides = rules_.start == TableRules::Start::Host && host_ != noSeat && !isBot(host_);
    return !hostDecides || countPeople() > 1;
}

void Table::announceMatch() {
    dealDue_.reset();
    announceCountdown(rules_.countdownSeconds);
    scheduleDeal();
}

void Table::reviewCountdown() {
    if (!dealtByTheClock())
        scheduleDeal();
    else if (!dealDue_)
        announceMatch();
}

void Table::scheduleDeal() {
    if (!dealtByTheClock()) {
        dealDue_.reset();
        return server_.timers().cancel(this, "course");
    }
    // The deal comes when the count that the clients were shown runs out, whoever has sat down since.
    if (!dealDue_)
        dealDue_ = server_.now() + rules_.countdownSeconds;
    next(static_cast<float>(*dealDue_ - server_.now()), [this] { startMatch(); });
}

void Table::startMatch() {
    server_.timers().cancel(this, "course");
    dealDue_.reset();
    playing_ = true;
    announceStates();
    stakes_.clear();
    for (const auto& [seat, player] : players_)
        stakes_.emplace(seat, Stake{player.account, balance(seat)});
    deal();
    std::erase_if(stakes_, [this](const auto& stake) { return !takesPart(stake.first); });
}

void Table::endMatch(float resultSeconds) {
    recordMatch();
    next(resultSeconds, [this] { prepareMatch(); });
}

void Table::recordMatch() {
    for (const auto& [seat, stake] : std::exchange(stakes_, {})) {
        const auto player = players_.find(seat);
        if (player == players_.end() || player->second.account != stake.account)
            continue;
        const std::int64_t change = balance(seat) - stake.atDeal;
        GameRecord& record = stake.account->games[setup_.gameId];
        ++record.matches;
        ++(stake.won ? record.wins : change < 0 ? record.losses : record.draws);
        record.moneyChange += change;
        record.biggestWin = std::max(record.biggestWin, change);
    }
}

void Table::prepareMatch() {
    clearMatch();
    for (auto& [_, player] : players_)
        player.stack += std::exchange(player.topUp, 0);
    for (const auto& [seat, player] : std::map(players_)) {
        // A player put out for idling stays in the room and watches, free to sit again at once, unless the
        // reason given sends the client back to the room list: then the room lets the player go as well, or
        // it would keep a watcher who can no longer come in again.
        if (player.missedTurns >= missedTurnsAllowed) {
            unseat(seat, LeaveReason::Idle);
            if (rules_.idleReason == TableRules::leavesTheRoomOnIdling)
                server_.leave(*player.session, room_);
        } else if (!canPlay(seat)) {
            unseat(seat, LeaveReason::NoMoney);
        }
        if (!awake_)
            return;
    }
    playing_ = false;
    announceStates();
    if (enoughPlayers())
        announceMatch();
    else
        room_.broadcast("reset_match");
    adjustBots();
}

void Table::fallAsleep() {
    awake_ = playing_ = false;
    dealDue_.reset();
    invitedBots_ = 0;
    clearMatch();
    room_.password = setup_.password;
    while (moveOneBot()) {
    }
    server_.timers().cancelAll(this);
}

void Table::setBots(int count) {
    setup_.bots = count;
    botsKeepCompany_ = false;
    while (moveOneBot()) {
    }
}

void Table::expectBot(Account& bot) {
    server_.timers().after(this, bot.name, botArrivalSeconds, [this, &bot] {
        if (freeSeats().empty() || !bots_.take(bot))
            return;
        seatBot(bot);
        invitedBots_ = static_cast<int>(players_.size()) - countPeople();
    });
}

int Table::wantedBots() const {
    const int people = countPeople();
    const int wanted =
        std::max({setup_.bots, invitedBots_, botsKeepCompany_ && people > 0 ? company - people : 0});
    // There is a seat for everybody in the room, and one for whoever comes to an empty room.
    const int reserved = std::max(1, static_cast<int>(room_.members().size()));
    return std::max(0, std::min(wanted, static_cast<int>(setup_.seats.size()) - reserved));
}

void Table::seatBot(Account& bot) {
    constexpr int leastFees = 150;
    constexpr int mostFees = 900;
    purse(bot) = fees(std::uniform_int_distribution(leastFees, mostFees)(server_.dice()));
    std::int64_t stack = 0;
    if (stacks()) {
        stack = std::min(purse(bot), fees(std::uniform_int_distribution(rules_.leastStack,
                                                                        rules_.mostStack)(server_.dice())));
        purse(bot) -= stack;
    }
    // From the highest seat, which leaves the one at the bottom of a newcomer's screen free.
    seat(freeSeats().back(), bot, nullptr, stack);
}

bool Table::moveOneBot() {
    const int surplus = static_cast<int>(players_.size()) - countPeople() - wantedBots();
    if (surplus < 0) {
        std::vector<const Account*> seated;
        for (const auto& [_, player] : players_)
            seated.push_back(player.account);
        seatBot(bots_.takeUnlike(seated));
        return true;
    }
    const auto mayGo = [this](const auto& entry) { return isBot(entry.first) && !takesPart(entry.first); };
    const auto leaver = std::ranges::find_if(players_, mayGo);
    if (surplus == 0 || leaver == players_.end())
        return false;
    unseat(leaver->first, LeaveReason::LeftRoom);
    return true;
}

void Table::adjustBots() {
    server_.timers().after(this, "bots", botArrivalSeconds, [this] {
        if (moveOneBot())
            adjustBots();
    });
}

} // namespace practice
