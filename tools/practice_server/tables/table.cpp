// Seats, host and money.
#include "practice_server/tables/table.h"

#include "practice_server/tables/bots.h"

#include <fmt/core.h>

#include <algorithm>
#include <utility>

namespace practice {
namespace {

constexpr int feesToJoin = 10;
constexpr int winsPerLevel = 3;

} // namespace

Table::Table(Server& server, Bots& bots, TableSetup setup)
    : server_(server), bots_(bots), setup_(std::move(setup)),
      room_(server.addRoom(fmt::format("table_{}_{}", setup_.gameId, setup_.number))) {
    room_.on("game.get_table_info", [this](const Request& request) { onTableInfo(request); });
    room_.on("game.choose_seat", [this](const Request& request) { onChooseSeat(request); });
    room_.on("game.player_seat", [this](const Request& request) { onPlayerSeat(request); });
    room_.on("game.ready", [this](const Request& request) { onReady(request); });
    room_.on("game.set_room_pass", [this](const Request& request) { onSetPassword(request); });
    room_.on("game.stand_up",
             [this](const Request& request) { unseat(seatOf(request.session), LeaveReason::StoodUp); });
    room_.on("game.leave_room", [this](const Request& request) {
        // While still in the room, so that the leaver hears of it too.
        unseat(seatOf(request.session), LeaveReason::LeftRoom);
        server_.leave(request.session, room_);
    });
    room_.password = setup_.password;
    while (moveOneBot()) {
    }
}

Table::~Table() {
    server_.timers().cancelAll(this);
}

int Table::seatOf(const Session& session) const {
    const auto found =
        std::ranges::find_if(players_, [&](const auto& entry) { return entry.second.session == &session; });
    return found == players_.end() ? noSeat : found->first;
}

int Table::minimumMoney() const {
    return feesToJoin * setup_.fee;
}

std::vector<int> Table::freeSeats() const {
    std::vector<int> free = setup_.seats;
    std::erase_if(free, [this](int seat) { return players_.contains(seat); });
    return free;
}

kit::Object Table::listing() const {
    return {{"number_players", static_cast<int>(players_.size())},
            {"max_player", static_cast<int>(setup_.seats.size())},
            {"title", setup_.number},
            {"table_fee", setup_.fee},
            {"min_join_money", minimumMoney()},
            {"bet_min", setup_.fee},
            {"bet_max", minimumMoney()},
            {"room_name", room_.name()},
            {"is_lock", !room_.password.empty()},
            {"is_vip", false},
            {"type", setup_.chips ? 0 : 1}};
}

void Table::onLeave(Session& session) {
    unseat(seatOf(session), LeaveReason::LeftRoom);
    if (room_.members().empty())
        fallAsleep();
    else
        adjustBots();
}

void Table::onTableInfo(const Request& request) {
    const bool waking = !std::exchange(awake_, true);
    if (waking && setup_.busy && players_.size() >= 2) {
        playing_ = true;
        startUnderWay();
    }
    const Account& account = request.session.account();
    kit::Array listed;
    for (const auto& [seat, _] : players_)
        listed.emplace_back(describePlayer(seat));
    kit::Object info{{"host_id", host_},
                     {"is_playing", playing_},
                     {"list_players", std::move(listed)},
                     {"player_info", kit::Object{{"user_id", account.name},
                                                 {"nick_name", account.nick},
                                                 {"avatar_img", account.avatar},
                                                 {"is_vip", account.vipLevel > 0 ? 1 : 0}}}};
    if (auto match = describeMatch())
        info.put("match_info", std::move(*match));
    request.session.send("table_info", std::move(info), &room_);

    if (waking && !playing_ && players_.size() >= 2)
        announceMatch();
    adjustBots();
}

std::string Table::refusalOfSeat(const Request& request) const {
    if (seatOf(request.session) != noSeat)
        return "Bạn đã có chỗ ngồi ở bàn này.";
    if (std::ranges::count(freeSeats(), request.params.integer("seat", noSeat)) == 0)
        return "Chỗ này đã có người ngồi.";
    return admits(request.session.account()) ? "" : "Bạn không đủ tiền để ngồi bàn này.";
}

void Table::onChooseSeat(const Request& request) {
    const std::string refusal = refusalOfSeat(request);
    request.reply(
        {{"can_seat", refusal.empty() ? 1 : 0}, {"seat", request.params.integer("seat")}, {"des", refusal}});
}

void Table::onPlayerSeat(const Request& request) {
    if (const std::string refusal = refusalOfSeat(request); !refusal.empty())
        return request.reply({{"can_seat", 0}, {"des", refusal}});
    // Also for a client that never asked to see the table.
    awake_ = true;
    seat(request.params.integer("seat"), request.session.account(), &request.session);
    adjustBots();
}

void Table::onSetPassword(const Request& request) {
    const std::string& password = request.params.text("pass");
    const bool allowed = host_ != noSeat && seatOf(request.session) == host_;
    if (allowed)
        room_.password = password;
    request.reply({{"pass", password}, {"is_success", allowed}});
}

void Table::seat(int seat, Account& account, Session* session) {
    players_[seat] = {&account, session};
    if (host_ == noSeat)
        host_ = seat;
    if (session) {
        session->send("player_seat",
                      {{"can_seat", 1},
                       {"seat", seat},
                       {"host_id", host_},
                       {"is_playing", playing_},
                       {"state", 0},
                       {"total_money", balance(seat)}},
                      &room_);
    }
    room_.broadcast("new_player",
                    {{"player_seat", seat},
                     {"user_id", account.name},
                     {"name", account.nick},
                     {"player_money", balance(seat)},
                     {"player_state", 0},
                     {"player_avatar", account.avatar},
                     {"host_id", host_}},
                    session);
    if (awake_ && !playing_ && (session || players_.size() == 2))
        announceMatch();
}

void Table::unseat(int seat, LeaveReason reason) {
    if (!players_.contains(seat))
        return;
    const bool tookPart = takesPart(seat);
    if (tookPart)
        forfeit(seat);
    if (isBot(seat))
        bots_.release(*players_.at(seat).account);
    players_.erase(seat);
    room_.broadcast("player_leave", {{"seat", seat}, {"reason", static_cast<int>(reason)}});

    if (seat == host_)
        chooseHost();
    if (tookPart)
        goOnWithout(seat);
    else if (awake_ && !playing_)
        scheduleDeal();
    adjustBots();
}

void Table::chooseHost() {
    const auto person =
        std::ranges::find_if(players_, [](const auto& entry) { return entry.second.session; });
    host_ = person != players_.end() ? person->first : players_.empty() ? noSeat : players_.begin()->first;
    room_.broadcast("update_host", {{"host_id", host_}, {"is_playing", playing_}});
}

kit::Object Table::describePlayer(int seat) const {
    const Account& account = *players_.at(seat).account;
    return {{"seat", seat},           {"user_id", account.name},          {"nick", account.nick},
            {"money", balance(seat)}, {"state", takesPart(seat) ? 1 : 0}, {"avatar", account.avatar}};
}

void Table::announceStates() const {
    kit::Array states;
    for (const auto& [seat, _] : players_)
        states.emplace_back(
            kit::Object{{"seat", seat}, {"state", playing_ ? 1 : 0}, {"money", balance(seat)}});
    room_.broadcast("update_state", {{"update_player_state", std::move(states)}});
}

int Table::countPeople() const {
    return static_cast<int>(
        std::ranges::count_if(players_, [](const auto& entry) { return entry.second.session; }));
}

std::int64_t Table::transfer(int from, int to, std::int64_t amount) {
    const std::int64_t paid = std::min(amount, balance(from));
    purse(*players_.at(from).account) -= paid;
    purse(*players_.at(to).account) += paid;
    return paid;
}

void Table::announceMoney(int seat, std::int64_t change) const {
    room_.broadcast("update_money", {{"seat", seat}, {"new_money", balance(seat)}, {"delta_money", change}});
}

void Table::countWin(int seat) {
    const int wins = ++players_.at(seat).wins;
    if (!isBot(seat) && wins % winsPerLevel == 0)
        room_.broadcast("new_level", {{"seat", seat}, {"new_level", 1 + wins / winsPerLevel}});
}

void Table::countTurn(int seat, bool missed) {
    int& missedTurns = players_.at(seat).missedTurns;
    missedTurns = missed ? missedTurns + 1 : 0;
}

} // namespace practice
