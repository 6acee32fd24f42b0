/*
 * Carries what the server says to one client and keeps the state of its line. Both `send`
 * overloads end at the tap, while `kick` goes straight to `transmit`. An empty `channel_` means
 * that the line is down and `ended_` that the session is over; together they decide whether a
 * message is written, kept or dropped.
 */
#include "practice_server/session.h"

#include "platform/engine/core/log.h"
#include "practice_server/room.h"
#include "practice_server/tap.h"

#include <algorithm>

namespace practice {

Session::Session(int id, kit::Socket socket, Tap& tap)
    : id_(id), tap_(tap), channel_(std::make_unique<kit::Channel>(std::move(socket))) {}

bool Session::isIn(const Room& room) const {
    return std::find(rooms_.begin(), rooms_.end(), &room) != rooms_.end();
}

void Session::send(const std::string& command, kit::Object params, const Room* source) {
    kit::Object reply{{kit::key::command, command}};
    reply.put(kit::key::params, std::move(params));
    if (source)
        reply.put(kit::key::sourceRoom, source->id());
    send(kit::action::extension, std::move(reply));
}

void Session::send(kit::Action action, kit::Object params) {
    tap_.pass(*this, {action, std::move(params)});
}

void Session::refuse(kit::Action action, kit::Refusal code, const std::string& reason) {
    kit::Object refusal{{kit::key::errorCode, static_cast<std::int16_t>(code)}};
    if (!reason.empty())
        refusal.put(kit::key::errorDetails, std::vector{R"(<<{"em":")" + reason + R"("}>>)"});
    send(action, std::move(refusal));
}

// Unlike a message, bytes sent while the line is down are lost, not queued.
void Session::sendBytes(kit::ByteView bytes) {
    if (channel_)
        channel_->sendBytes(bytes);
}

// Leaves `ended_` alone, so `transmit` goes on queueing for a client that may resume.
void Session::cut() {
    channel_.reset();
}

// The notice has to go first: after `close` there is no channel, and `transmit` would drop it.
void Session::kick() {
    transmit({kit::action::kicked, {}});
    close();
}

// With a channel the message is written; without one it joins `undelivered_`, unless the session
// has ended.
void Session::transmit(kit::Message message) {
    try {
        if (channel_)
            channel_->send(message.action, std::move(message.params));
        else if (!ended_)
            undelivered_.push_back(std::move(message));
    } catch (const kit::ProtocolError& error) {
        // It may repeat what another client wrote, which is no fault of this one.
        engine::log::warning("Dropped a message to a client: {}", error.what());
    }
}

void Session::close() {
    cut();
    ended_ = true;
}

std::string builtinName(kit::Action action) {
    static constexpr std::pair<kit::Action, const char*> names[] = {
        {kit::action::handshake, builtin::handshake}, {kit::action::login, builtin::login},
        {kit::action::logout, builtin::logout},       {kit::action::join, builtin::join},
        {kit::action::publicMessage, builtin::chat},  {kit::action::disconnect, builtin::disconnect},
    };
    for (const auto& [known, name] : names) {
        if (known == action)
            return name;
    }
    return {};
}

} // namespace practice
