/*
 * Runs the server from one poll loop, which accepts connections, turns their messages into
 * requests for the first matching handler, and removes the sessions that have ended. Modules learn
 * of joins, leaves and disconnects through notify. A session's rooms and a room's members mirror
 * each other, and join and leave change both together. Sessions are erased only after all have
 * been served, so a handler never loses the one it is working for.
 */
#include "practice_server/server.h"

#include "platform/engine/core/log.h"
#include "practice_server/documents.h"
#include "practice_server/gate.h"

#include <algorithm>
#include <utility>

namespace practice {

Server::Server(Options options)
    : options_(std::move(options)), listener_(options_.port), port_(listener_.port()),
      web_(options_.httpPort), tap_(options_.recordRequests), accounts_(web_), dice_(options_.seed) {
    publishDocuments(web_, options_.zone, port_);
    publishCardRechargePage(web_, options_.paymentSecret);
    // The lobby is added before any module can add a room, which makes it room 1.
    addRoom(lobbyRoom);
    add<Gate>();
    addModules(*this);
    // The first match is dealt the same however many tables the hall opened, and whatever their bots drew.
    dice_.seed(options_.seed);
}

Server::~Server() {
    // The latest first, since a module may stand on an earlier one.
    while (!modules_.empty())
        modules_.pop_back();
}

void Server::poll(float dt) {
    // After kill nothing moves any more: the clock and the timers stand still, and the closed
    // sessions stay in the list without being logged out.
    if (listener_.refusing())
        return;
    now_ += dt;
    // A step of zero still accepts and serves, but leaves the timers alone.
    if (dt > 0)
        timers_.update(dt);
    while (auto socket = listener_.accept())
        sessions_.push_back(std::make_unique<Session>(nextSessionId_++, std::move(*socket), tap_));

    for (const auto& session : sessions_) {
        if (session->connected())
            serve(*session, dt);
        else
            session->secondsOffline_ += dt;
    }
    removeEnded();
}

void Server::kill() {
    listener_.refuse();
    for (const auto& session : sessions_)
        session->close();
}

std::vector<int> Server::games() const {
    std::vector<int> ids;
    for (const auto& module : modules_) {
        for (const int id : module->games()) {
            if (std::ranges::count(ids, id) == 0)
                ids.push_back(id);
        }
    }
    return ids;
}

Room& Server::addRoom(const std::string& name) {
    Room* existing = findRoom(name);
    // The id is the place in the list plus one, and findRoom(int) relies on that: room 3 is
    // rooms_[2]. Rooms must therefore never be erased or reordered. Sessions also keep pointers to
    // them, so growth must not move them.
    return existing ? *existing : rooms_.emplace_back(static_cast<int>(rooms_.size()) + 1, name);
}

Room* Server::findRoom(const std::string& name) {
    const auto found =
        std::find_if(rooms_.begin(), rooms_.end(), [&](const Room& room) { return room.name() == name; });
    return found == rooms_.end() ? nullptr : &*found;
}

Room* Server::findRoom(int id) {
    return id >= 1 && id <= std::ssize(rooms_) ? &rooms_[id - 1] : nullptr;
}

void Server::join(Session& session, Room& room) {
    if (session.isIn(room))
        return;
    session.rooms_.push_back(&room);
    // Added before the answer is built, so that the newcomer is in the user list and the count
    // that it receives.
    room.members_.push_back(&session);
    session.send(kit::action::join,
                 {{kit::key::room, describe(room)}, {kit::key::userList, describeMembers(room)}});
    // Told last, so whatever a module sends on a join follows the room's description.
    notify(&Module::onJoin, session, room);
}

void Server::leave(Session& session, Room& room) {
    if (!session.isIn(room))
        return;
    std::erase(session.rooms_, &room);
    std::erase(room.members_, &session);
    // By now the session is off the member list, so a broadcast from a module no longer reaches
    // it.
    notify(&Module::onLeave, session, room);
}

std::vector<Session*> Server::sessions() const {
    std::vector<Session*> found;
    for (const auto& session : sessions_) {
        if (session->loggedIn())
            found.push_back(session.get());
    }
    return found;
}

Session* Server::sessionOf(const Account& account) const {
    for (const auto& session : sessions_) {
        // Compared by address: a copy of an account would not be found.
        if (session->account_ == &account)
            return session.get();
    }
    return nullptr;
}

void Server::broadcast(const std::string& command, const kit::Object& params) {
    for (Session* session : sessions())
        session->send(command, params);
}

std::vector<kit::Traffic> Server::traffic() const {
    std::vector<kit::Traffic> ends;
    for (const auto& session : sessions_) {
        if (session->connected())
            ends.push_back(session->channel_->traffic());
    }
    return ends;
}

void Server::serve(Session& session, float dt) {
    for (const kit::Message& message : session.channel_->poll()) {
        // A handler may close the connection halfway through the batch; the rest of its messages
        // are then dropped.
        if (session.connected())
            dispatch(session, message);
    }
    if (!session.connected())
        return;
    if (session.channel_->broken())
        return session.kick();
    if (session.channel_->dropped())
        return session.cut();

    const size_t heard = session.channel_->heard();
    // The exchange stores the new count and gives back the old one. With 120 before and 120 now
    // the quiet time grows by dt; with 121 it starts again from 0.
    session.secondsQuiet_ = heard == std::exchange(session.heard_, heard) ? session.secondsQuiet_ + dt : 0;
    if (session.secondsQuiet_ >= options_.idleSeconds) {
        engine::log::info("Closing a connection that has been idle for {} s", options_.idleSeconds);
        session.kick();
    }
}

void Server::dispatch(Session& session, const kit::Message& message) {
    // Answered before the recording and the handlers, so these pings appear in neither.
    if (message.action == kit::action::ping && !session.token_.empty())
        return session.send(kit::action::ping, {});
    const bool extension = message.action == kit::action::extension;
    const std::string name = extension ? message.params.text(kit::key::command) : builtinName(message.action);
    const kit::Object& params = extension ? message.params.object(kit::key::params) : message.params;
    const int roomId = message.params.integer(kit::key::room, kit::noRoom);
    tap_.record({name, params, roomId, session.id()});

    // Until the handshake has given the session a token, any other message ends the connection.
    if (session.token_.empty() && message.action != kit::action::handshake)
        return session.kick();
    if (!extension && name.empty()) {
        const auto [controller, id] = message.action;
        return engine::log::warning("Skipped a client's message {}/{}, which nobody handles", controller, id);
    }
    // Built-in messages share the handler table with commands. A command may not begin with '@',
    // or "@login" could be reached as an ordinary request.
    if (extension && (!session.loggedIn() || name.starts_with('@')))
        return;
    Room* room = findRoom(roomId);
    // A request for a room that the session has not joined is dropped without an answer.
    if (roomId != kit::noRoom && !(room && session.isIn(*room)))
        return;

    const Request request{session, room, name, params};
    // A copy of the handler runs, so it may replace its own entry in the table meanwhile.
    if (const Handler handler = handlerOf(request))
        handler(request);
    else
        engine::log::debug("Nobody handles \"{}\"", name);
}

Handler Server::handlerOf(const Request& request) const {
    const auto* roomHandlers = request.room ? &request.room->handlers_ : nullptr;
    // The first table that knows the name wins: interceptors, then the room's handlers, then the
    // server's.
    for (const auto* table : {&tap_.interceptors_, roomHandlers, &handlers_}) {
        if (table && table->contains(request.name))
            return table->at(request.name);
    }
    return {};
}

void Server::logOut(Session& session) {
    // The account is cleared only at the end, so modules can still read it while the rooms are
    // left and the disconnect is announced.
    while (!session.rooms_.empty())
        leave(session, *session.rooms_.back());
    if (session.loggedIn() && !session.anonymous())
        notify(&Module::onDisconnect, session);
    session.account_ = nullptr;
}

void Server::removeEnded() {
    for (size_t i = 0; i < sessions_.size();) {
        Session& session = *sessions_[i];
        // If resumeSeconds were 30, a logged-in session that has been offline for 12 s would keep
        // its place, while one that never logged in goes at once.
        const bool awaited = session.loggedIn() && session.secondsOffline_ < options_.resumeSeconds;
        if (!session.ended_ && (session.connected() || awaited)) {
            ++i;
            continue;
        }
        session.close();
        logOut(session);
        tap_.forget(session);
        // Erasing moves the next session to this index, so i stays as it is. The reference above
        // dangles from here on.
        sessions_.erase(sessions_.begin() + static_cast<std::ptrdiff_t>(i));
    }
}

} // namespace practice
