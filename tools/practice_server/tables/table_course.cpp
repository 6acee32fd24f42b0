// From one match to the next, and the bots' coming and going.
#include "practice_server/tables/table.h"

#include "practice_server/tables/bots.h"

#include <algorithm>

namespace practice {
namespace {

constexpr float resultSeconds = 7;
/// The client's countdown.
constexpr float countdownSeconds = 15;
constexpr float botHostSeconds = 5;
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
    if (!playing_ && players_.size() >= 2 && seatOf(request.session) == host_)
        startMatch();
}

void Table::announceMatch() {
    room_.broadcast("new_match");
    scheduleDeal();
}

void Table::scheduleDeal() {
    // A host among bots keeps nobody waiting, and may take their time.
    if (players_.size() < 2 || (!isBot(host_) && countPeople() == 1))
        return server_.timers().cancel(this, "course");
    next(isBot(host_) && countPeople() > 0 ? botHostSeconds : countdownSeconds, [this] { startMatch(); });
}

void Table::startMatch() {
    playing_ = true;
    announceStates();
    deal();
}

void Table::endMatch() {
    next(resultSeconds, [this] { prepareMatch(); });
}

void Table::prepareMatch() {
    clearMatch();
    for (const auto& [seat, player] : std::map(players_)) {
        if (player.missedTurns >= missedTurnsAllowed) {
            unseat(seat, LeaveReason::Idle);
            server_.leave(*player.session, room_);
        } else if (!admits(*player.account)) {
            unseat(seat, LeaveReason::NoMoney);
        }
        if (!awake_)
            return;
    }
    playing_ = false;
    announceStates();
    if (players_.size() >= 2)
        announceMatch();
    else
        room_.broadcast("reset_match");
    adjustBots();
}

void Table::fallAsleep() {
    awake_ = playing_ = false;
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
    purse(bot) =
        std::int64_t{setup_.fee} * std::uniform_int_distribution(leastFees, mostFees)(server_.dice());
    // From the highest seat, which leaves the one at the bottom of a newcomer's screen free.
    seat(freeSeats().back(), bot, nullptr);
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
