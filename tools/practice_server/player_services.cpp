/*
 * Credits the login bonuses, a wheel prize and a prize for the day of the series, and stores the
 * feedback that players send. The work at login is split around the reply to "user_info":
 * onUserInfo credits the prizes and puts the new balances into the reply, then afterUserInfo
 * announces them. The award waits in awarded_ between the two, keyed by account name like the
 * series itself. give does both halves at once, without asking about the day or the login setting.
 */
#include "practice_server/player_services.h"

#include "practice_server/server.h"

#include <array>

namespace practice {
namespace {

constexpr double secondsPerDay = 24 * 60 * 60;
constexpr int coins = 1;
constexpr int chips = 2;

struct Segment {
    int amount;
    int type;
};

/// The wheel, clockwise from the top. Chips and coins alternate, and the big prizes are far apart.
constexpr std::array<Segment, PlayerServices::wheelSegments> wheel{{{1'000, coins},
                                                                    {5'000, chips},
                                                                    {2'000, coins},
                                                                    {50'000, chips},
                                                                    {1'500, coins},
                                                                    {10'000, chips},
                                                                    {100'000, coins},
                                                                    {2'500, chips},
                                                                    {3'000, coins},
                                                                    {20'000, chips},
                                                                    {5'000, coins},
                                                                    {1'000, chips}}};

struct Day {
    int coins;
    int chips;
};

/// Coins every day, chips as well on the third, fifth and last.
constexpr std::array<Day, PlayerServices::seriesLength> series{
    {{1'000, 0}, {2'000, 0}, {3'000, 1'000}, {5'000, 0}, {8'000, 2'000}, {10'000, 0}, {20'000, 10'000}}};

// A type other than coins is credited as chips.
void credit(Account& account, int type, std::int64_t amount) {
    (type == coins ? account.coins : account.chips) += amount;
}

} // namespace

// The handler captures this, so the object must live for as long as the server can still call it.
PlayerServices::PlayerServices(Server& server)
    : server_(server), givesAtLogin_(server.options().loginBonuses) {
    server.on("feed_back", [this](const Request& request) {
        feedback_.push_back(
            {request.session.account().name, request.params.text("title"), request.params.text("content")});
    });
}

// The division is cut down to whole days, so 172,799 seconds is still day 1 and 172,800 begins day
// 2.
long PlayerServices::today() const {
    return static_cast<long>(server_.now() / secondsPerDay);
}

// The bonuses are credited before the reply goes out, so that the balance it tells already holds them, and
// announced after it.
void PlayerServices::onUserInfo(Session& session, kit::Object& reply) {
    // The lookup creates a series for an account seen for the first time; its lastDay of -1
    // differs from any day of the clock, so that account gets its award. An award from give also
    // sets lastDay and so uses up the login award of that day.
    if (!givesAtLogin_ || session.anonymous() || series_[session.account().name].lastDay == today())
        return;
    awarded_[session.account().name] = award(session);
    reply.put("money", session.account().coins);
    reply.put("free_chip_money", session.account().chips);
}

void PlayerServices::afterUserInfo(Session& session) {
    if (session.anonymous())
        return;
    const auto awarded = awarded_.find(session.account().name);
    if (awarded == awarded_.end())
        return;
    announce(session, awarded->second);
    // Erasing the entry keeps a second "user_info" on the same day from announcing the award
    // again.
    awarded_.erase(awarded);
}

void PlayerServices::give(Session& session) {
    announce(session, award(session));
}

PlayerServices::Award PlayerServices::award(Session& session) {
    std::uniform_int_distribution<size_t> pick(0, wheel.size() - 1);
    const size_t segment = pick(server_.dice());
    credit(session.account(), wheel[segment].type, wheel[segment].amount);

    Series& kept = series_[session.account().name];
    // A missed day starts the series again; after its last day it starts over too.
    const bool nextDay = kept.lastDay >= 0 && today() - kept.lastDay <= 1;
    // With lastDay 4 and day 3, an award on day 5 moves to day 4 of the series, while one on day 7
    // goes back to 1. A second award on the same day keeps its place but pays that day's prize
    // again. The result stays between 1 and seriesLength, which the index below relies on.
    if (kept.lastDay != today())
        kept.day = nextDay && kept.day < seriesLength ? kept.day + 1 : 1;
    kept.lastDay = today();

    const Day& prize = series[static_cast<size_t>(kept.day - 1)];
    credit(session.account(), coins, prize.coins);
    credit(session.account(), chips, prize.chips);
    return {segment, kept.day};
}

void PlayerServices::announce(Session& session, const Award& award) {
    kit::Array segments;
    for (const Segment& segment : wheel)
        segments.push_back(kit::Object{{"amount", segment.amount}, {"type", segment.type}});
    // The segment's index is not sent. Amounts such as 1,000 and 5,000 occur once as coins and
    // once as chips, so it takes amount and type together to find the segment.
    const Segment& prize = wheel[award.segment];
    session.send("daily_bonus",
                 {{"all_bonus", std::move(segments)}, {"amount", prize.amount}, {"type", prize.type}});

    kit::Array days;
    for (const Day& day : series)
        days.push_back(kit::Object{{"bonus_money", day.coins}, {"bonus_free_chip", day.chips}});
    session.send("number_day_login_bonus", {{"number_day_login", award.day}, {"all_bonus", std::move(days)}});
}

} // namespace practice
