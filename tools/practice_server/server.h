#pragma once

#include "platform/engine/core/scheduler.h"
#include "practice_server/accounts.h"
#include "practice_server/module.h"
#include "practice_server/room.h"
#include "practice_server/session.h"
#include "practice_server/tap.h"
#include "practice_server/times.h"
#include "practice_server/web.h"

#include <deque>
#include <random>

/// A small stand-in for the hall's servers: the peer of the tests and of ./play. It serves this machine only
/// and keeps everything in memory.
namespace practice {

inline constexpr char lobbyRoom[] = "The Lobby";

struct Options {
    /// 0 picks a free port.
    int port = 0;
    int httpPort = 0;
    std::uint32_t seed = 1;
    std::string zone = "Quil5MorvZone";
    /// How long a session waits for its client after a sudden drop; 0 for no resuming.
    int resumeSeconds = 30;
    /// How long a connection may send nothing, not even a ping, before it is closed.
    double idleSeconds = 300;
    /// Whether the tap keeps the requests.
    bool recordRequests = true;
    /// Whether the first login of each day brings the lucky wheel and the weekly bonus.
    bool loginBonuses = false;
    /// Checks the signatures of the desktop client's purchase receipts; without it every purchase is refused.
    std::string purchaseSecret;
    /// Signs the addresses of the card-recharge page; without it no address is right.
    std::string paymentSecret;
    /// Checks the access keys of avatar uploads; without it every upload is refused.
    std::string uploadSecret;
    /// The date at which the server's clock starts, in milliseconds since 1970: its logs and letters are
    /// dated from it.
    std::int64_t calendarStart = fixedCalendarStart;
};

/// The game server. It has no thread and no clock: everything happens in `poll`.
class Server {
public:
    /// Listens at once. Throws when a port cannot be had.
    explicit Server(Options options = {});
    ~Server();

    /// Lets `dt` seconds pass, and handles what has arrived. Never blocks.
    void poll(float dt);
    /// Refuses connections and drops every line without a word, as a crash does. The port stays this
    /// server's, so that what connects to it later is refused rather than let in by another listener. The web
    /// side stays.
    void kill();

    const Options& options() const { return options_; }
    int port() const { return port_; }
    Web& web() { return web_; }
    Tap& tap() { return tap_; }
    Accounts& accounts() { return accounts_; }
    /// The seeded generator, for everything that is left to chance.
    std::mt19937& dice() { return dice_; }
    /// Runs on the time that `poll` hands in: `timers().after(this, "turn", 20, ...)`.
    engine::Scheduler& timers() { return timers_; }
    /// The seconds handed in so far.
    double now() const { return now_; }
    /// What the calendar says now, in milliseconds since 1970: the date of a log row or a letter.
    std::int64_t date() const { return options_.calendarStart + static_cast<std::int64_t>(now_ * 1000); }

    /// Handles "group.command" from anybody who is logged in, sent to the zone or to a room without a handler
    /// of its own. A later handler replaces an earlier one.
    void on(const std::string& request, Handler handler) { handlers_[request] = std::move(handler); }

    /// Makes a `T(server, args...)`.
    template <class T, class... Args>
    T& add(Args&&... args) {
        auto made = std::make_unique<T>(*this, std::forward<Args>(args)...);
        return static_cast<T&>(*modules_.emplace_back(std::move(made)));
    }
    /// The first module that is a `T`, or null.
    template <class T>
    T* find() const {
        for (const auto& candidate : modules_) {
            if (auto* found = dynamic_cast<T*>(candidate.get()))
                return found;
        }
        return nullptr;
    }
    /// The games of every module, in the modules' order.
    std::vector<int> games() const;
    /// Runs a hook of every module.
    template <class Hook, class... Args>
    void notify(Hook hook, Args&... args) {
        for (const auto& listener : modules_)
            (listener.get()->*hook)(args...);
    }

    /// For a name that is taken, this gives the room as it is.
    Room& addRoom(const std::string& name);
    Room* findRoom(const std::string& name);
    Room* findRoom(int id);
    /// Puts the session into the room, whatever its password and capacity, and tells the client.
    void join(Session& session, Room& room);
    /// The client is not told: that is each game's own reply.
    void leave(Session& session, Room& room);

    /// Those that are logged in, oldest first.
    std::vector<Session*> sessions() const;
    Session* sessionOf(const Account& account) const;
    /// Sends an event from the zone to everybody who is logged in.
    void broadcast(const std::string& command, const kit::Object& params = {});

    /// This end of every open connection.
    std::vector<kit::Traffic> traffic() const;

private:
    friend class Gate;

    void serve(Session& session, float dt);
    void dispatch(Session& session, const kit::Message& message);
    Handler handlerOf(const Request& request) const;
    void logOut(Session& session);
    void removeEnded();

    const Options options_;
    kit::Listener listener_;
    const int port_;
    Web web_;
    Tap tap_;
    Accounts accounts_;
    std::mt19937 dice_;
    engine::Scheduler timers_;
    double now_ = 0;

    std::map<std::string, Handler> handlers_;
    std::deque<Room> rooms_;
    std::vector<std::unique_ptr<Session>> sessions_;
    int nextSessionId_ = 1;
    std::vector<std::unique_ptr<Module>> modules_;
};

} // namespace practice
