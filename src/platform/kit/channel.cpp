/*
 * Moves messages over a socket without waiting for it. Sending encodes into `outbox_`, and `flush`
 * hands the socket as much as it takes, at once and again with each `poll`. A poll then decodes
 * what has arrived. Once `giveUp` has set `broken_`, sending and polling do nothing.
 */
#include "platform/kit/channel.h"

#include "platform/engine/core/log.h"

#include <array>
#include <utility>

namespace kit {
namespace {

constexpr size_t readSize = 16 << 10;
constexpr size_t maxOutboxSize = 4 * maxPayloadSize;
// A poll stops decoding after this much, so that a flood neither fills the memory nor holds up the caller.
constexpr size_t maxDecodedPerPoll = 1 << 20;

} // namespace

void Channel::send(Action action, Object params) {
    sendBytes(encodeFrame(pack(action, std::move(params)), limits_));
}

void Channel::sendBytes(ByteView bytes) {
    if (broken_)
        return;
    // Checked before anything is added, so a frame is queued whole or not at all.
    if (outbox_.size() + bytes.size() > maxOutboxSize)
        return giveUp("it has stopped reading");
    outbox_.insert(outbox_.end(), bytes.begin(), bytes.end());
    sent_ += bytes.size();
    flush();
}

std::vector<Message> Channel::poll() {
    std::vector<Message> messages;
    if (broken_)
        return messages;
    socket_.poll();
    flush();
    try {
        // Filled by reference, so messages decoded before a protocol error are still returned.
        receive(messages);
    } catch (const ProtocolError& error) {
        giveUp(error.what());
    }
    return messages;
}

void Channel::flush() {
    if (!outbox_.empty())
        outbox_.erase(outbox_.begin(), outbox_.begin() + static_cast<std::ptrdiff_t>(socket_.write(outbox_)));
}

void Channel::receive(std::vector<Message>& messages) {
    std::array<std::uint8_t, readSize> buffer;
    const size_t enough = reader_.decodedSize() + maxDecodedPerPoll;
    // Stays set unless a read finds nothing, so stopping at the limit leaves it true.
    backlog_ = true;
    while (reader_.decodedSize() < enough) {
        if (auto frame = reader_.next()) {
            messages.push_back(unpack(std::move(*frame)));
            continue;
        }
        // Reached only when the reader has no whole frame left, so the previous read now counts as
        // received.
        received_ += std::exchange(lastReadSize_, 0);
        lastReadSize_ = socket_.read(buffer);
        heard_ += lastReadSize_;
        if (lastReadSize_ == 0) {
            backlog_ = false;
            return;
        }
        reader_.feed(ByteView(buffer).first(lastReadSize_));
    }
}

void Channel::giveUp(std::string_view reason) {
    engine::log::warning("Giving up a connection: {}", reason);
    broken_ = true;
}

} // namespace kit
