/*
 * Takes a client from its first message to its place in a room. The constructor registers a
 * handler for each built-in request: a handshake gives the session its token, a login ties it to
 * an account, and a join moves it between rooms. The token serves both to resume a lost connection
 * and to salt the password digest, so a login by password needs the handshake first. Each way of
 * logging in that succeeds ends in `admit`, which sends the reply and then tells the modules.
 */
#include "practice_server/gate.h"

#include "practice_server/server.h"

#include <fmt/core.h>

#include <utility>

namespace practice {
namespace {

namespace action = kit::action;
namespace key = kit::key;
using kit::Refusal;

// Goes both to our channel and to the client, so that the two ends agree on the threshold.
constexpr int compressAbove = 1024;
constexpr int maxRequestSize = 500'000;
// Values of the "type" in a login's details. With neither of them the login is anonymous or by
// password, depending on whether it has a name.
constexpr int facebookLogin = 1;
constexpr int guestLogin = 2;
constexpr int firstGuestNumber = 1001;

// Not from the seeded dice: connecting must not change the next deal.
std::string newToken() {
    // Each call yields 32 bits, printed as eight hex digits, so a token has 32 characters and is
    // never empty. An empty token therefore marks a session before its handshake.
    std::random_device device;
    return fmt::format("{:08x}{:08x}{:08x}{:08x}", device(), device(), device(), device());
}

// The first failing check decides the answer, or nothing when the join may go on. `room` may be
// null, and is tested before the checks that look into it.
std::optional<Refusal> whyNotJoin(const Session& session, const Room* room, const std::string& password) {
    if (!session.loggedIn() || session.anonymous())
        return Refusal::AccessDenied;
    if (!room)
        return Refusal::NoSuchRoom;
    if (session.isIn(*room))
        return Refusal::AlreadyJoined;
    if (room->members().size() >= room->capacity)
        return Refusal::RoomFull;
    // A room without a password lets everyone in, whatever password the request carries.
    if (!room->password.empty() && password != room->password)
        return Refusal::WrongRoomPassword;
    return std::nullopt;
}

} // namespace

// The bound handlers keep `this`, so the gate must live as long as the server may call them.
Gate::Gate(Server& server) : server_(server) {
    server.on(builtin::handshake, std::bind_front(&Gate::handshake, this));
    server.on(builtin::login, std::bind_front(&Gate::login, this));
    server.on(builtin::join, std::bind_front(&Gate::join, this));
    server.on(builtin::logout, [&server](const Request& request) {
        server.logOut(request.session);
        request.session.send(action::logout, {{key::zone, server.options().zone}});
    });
    server.on(builtin::disconnect, [](const Request& request) { request.session.close(); });
}

// A repeated handshake is ignored: the token must not change while the client computes digests
// from it.
void Gate::handshake(const Request& request) {
    Session& session = request.session;
    if (!session.token_.empty())
        return;
    if (request.params.has(key::resumeToken))
        return resume(session, request.params.text(key::resumeToken));
    session.token_ = newToken();
    greet(session);
}

// Finds the session that has this token and has not ended, and gives it the caller's channel. The
// account and the rooms stay with the old session, and the caller is only a carrier.
void Gate::resume(Session& caller, const std::string& token) {
    for (Session* session : server_.sessions()) {
        if (session->token_ != token || session->ended_)
            continue;
        session->channel_ = std::move(caller.channel_);
        session->secondsOffline_ = session->secondsQuiet_ = 0;
        session->heard_ = 0;
        greet(*session);
        // The greeting goes first, so that the client knows the limits before the backlog arrives.
        // The list is emptied before it is walked, so a message queued meanwhile goes into the new
        // list and does not disturb the loop.
        for (kit::Message& message : std::exchange(session->undelivered_, {}))
            session->transmit(std::move(message));
        return;
    }
    caller.send(action::resumeRefused, {});
    caller.close();
}

// Answers new and resumed sessions alike; a resumed one hears its old token again.
void Gate::greet(Session& session) {
    session.channel_->setLimits({.compressAbove = compressAbove});
    session.send(
        action::handshake,
        {{key::token, session.token_}, {key::compressAbove, compressAbove}, {key::maxSize, maxRequestSize}});
}

void Gate::login(const Request& request) {
    Session& session = request.session;
    const std::string& name = request.params.text(key::userName);
    const kit::Object& details = request.params.object(key::params);

    // The order matters. A guest is handled before the name is looked at, since his name is made
    // here, and an empty name means an anonymous login whatever other type is given. The prefix
    // "fb:" keeps such accounts apart from registered ones, whose names may not contain a colon.
    if (request.params.text(key::zone) != server_.options().zone)
        session.refuse(action::login, Refusal::NoSuchZone, "Không tìm thấy máy chủ trò chơi.");
    else if (session.loggedIn())
        session.refuse(action::login, Refusal::AlreadyLoggedIn, "Bạn đã đăng nhập rồi.");
    else if (details.integer("type") == guestLogin)
        loginAsGuest(session, details.text("imei"));
    else if (name.size() > Accounts::maxNameLength)
        session.refuse(action::login, Refusal::ForbiddenName, "Tên tài khoản không hợp lệ.");
    else if (name.empty())
        admit(session, session.nobody_);
    else if (details.integer("type") == facebookLogin)
        admit(session, server_.accounts().add("fb:" + name));
    else
        loginWithPassword(session, name, request.params.text(key::password));
}

// The client sends a digest of the session's token and its password, and the same digest is
// computed here for comparison. An account without a password cannot be entered this way.
void Gate::loginWithPassword(Session& session, const std::string& name, const std::string& digest) {
    Account* account = server_.accounts().find(name);
    if (!account)
        session.refuse(action::login, Refusal::UnknownName, "Tài khoản không tồn tại.");
    else if (account->password.empty() || digest != kit::passwordDigest(session.token_, account->password))
        session.refuse(action::login, Refusal::WrongPassword, "Mật khẩu không đúng.");
    else
        admit(session, *account);
}

// A device gets its guest back; a second client on the same device gets another.
void Gate::loginAsGuest(Session& session, const std::string& deviceId) {
    Account* guest = nullptr;
    // A device may have several guests; the first that no connected client is using is taken.
    for (auto [known, end] = guestsByDevice_.equal_range(deviceId); !guest && known != end; ++known) {
        if (!inUse(*known->second))
            guest = known->second;
    }
    // Runs only when the device has no free guest. It tries khach1001, khach1002 and so on: if the
    // first is taken, the new guest is khach1002 with the nick "Khách 1002".
    for (int number = firstGuestNumber; !guest; ++number) {
        const std::string name = fmt::format("khach{}", number);
        if (server_.accounts().find(name))
            continue;
        // The map keeps a pointer to the new account, so accounts must not move once they are
        // added.
        guest = guestsByDevice_.emplace(deviceId, &server_.accounts().add(name))->second;
        guest->nick = fmt::format("Khách {}", number);
    }
    // The client cannot know the name that was made for it, so the reply carries it.
    admit(session, *guest, {{"$FS_NEW_LOGIN_NAME", guest->name}});
}

void Gate::admit(Session& session, Account& account, kit::Object data) {
    if (inUse(account))
        return session.refuse(action::login, Refusal::AlreadyLoggedIn,
                              "Tài khoản đang được chơi ở nơi khác.");
    // A session found here has lost its connection and could still be resumed. It has to go before
    // the account changes hands, or two sessions would hold the same account.
    if (Session* abandoned = server_.sessionOf(account)) {
        abandoned->close();
        server_.logOut(*abandoned);
    }

    session.account_ = &account;
    kit::Array rooms;
    // Only the lobby is listed. It is dereferenced unchecked, so that room must exist before
    // anybody logs in.
    rooms.emplace_back(describe(*server_.findRoom(lobbyRoom)));
    session.send(action::login,
                 {{key::zone, server_.options().zone},
                  {key::userName, account.name},
                  {key::userId, session.id()},
                  {key::privilege, std::int16_t{0}},
                  {key::resumeSeconds, static_cast<std::int16_t>(server_.options().resumeSeconds)},
                  {key::roomList, rooms},
                  {key::loginData, std::move(data)}});
    if (!session.anonymous())
        server_.notify(&Module::onLogin, session);
}

// A session that is waiting to be resumed does not count, so its player can also come back by a
// new login.
bool Gate::inUse(const Account& account) const {
    const Session* session = server_.sessionOf(account);
    return session && session->connected();
}

void Gate::join(const Request& request) {
    Session& session = request.session;
    Room* room = server_.findRoom(request.params.text(key::roomName));
    // Everything is checked before any room is left, so a refused join leaves the player where he
    // was.
    if (const auto refusal = whyNotJoin(session, room, request.params.text(key::roomPassword)))
        return session.refuse(action::join, *refusal);

    // A request that names no room to leave gives up the one joined last: a player in rooms 3 and
    // then 8 leaves 8.
    const int lastJoined = session.rooms().empty() ? kit::noRoom : session.rooms().back()->id();
    if (Room* left = server_.findRoom(request.params.integer(key::roomToLeave, lastJoined)))
        server_.leave(session, *left);
    server_.join(session, *room);
}

} // namespace practice
