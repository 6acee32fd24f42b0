/*
 * Walks one request through its steps: send() asks the lobby, listen() recognises the reply,
 * join() asks for the room it names, and a later listen() matches the result to that room.
 * Success, a refused join, a reply with an empty room name or a timeout brings it back to Idle.
 */
#include "lobby/mini_games/play_request.h"

#include "net/requests.h"
#include "platform/engine/core/frames.h"

namespace {

constexpr float patienceSeconds = 15;

} // namespace

void PlayRequest::send(const std::string& command, join_room_input::Mode joinMode) {
    step_ = Step::Asking;
    command_ = command;
    joinMode_ = joinMode;
    waited_ = 0;
    net::sendToZone(sender_, cmd::__LOBBY__, command);
}

const join_room_output* PlayRequest::listen(const engine::Object* message) {
    if (const auto* reply = step_ == Step::Asking ? net::replyTo(message, command_) : nullptr)
        join(*reply);

    const auto* result = dynamic_cast<const join_room_output*>(message);
    if (!result)
        return nullptr;
    // A refusal need not name its room.
    const bool joined = result->success && step_ == Step::Joining && result->roomName == room_name;
    if (joined || !result->success)
        step_ = Step::Idle;
    return joined ? result : nullptr;
}

void PlayRequest::join(const connection_object& reply) {
    room_name = *reply.getString(extparamskey::__ROOM_NAME__);
    step_ = room_name.empty() ? Step::Idle : Step::Joining;
    if (step_ == Step::Joining)
        net::send<join_room_input>(sender_, room_name, "", joinMode_);
}

// The clock starts in send() and join() does not reset it, so the 15 seconds cover both steps.
// After 4 seconds of waiting, the next frame is asked for in 11, in time to notice the end.
void PlayRequest::update(float dt) {
    if (isPending() && (waited_ += dt) > patienceSeconds)
        step_ = Step::Idle;
    if (isPending())
        engine::wantFrameIn(patienceSeconds - waited_);
}
