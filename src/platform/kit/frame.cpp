/*
 * Puts an object's payload behind a flag byte and a big-endian length of two or four bytes,
 * compressing it with zlib when it is large, and undoes this on a stream. `FrameReader::feed`
 * stores what has arrived and `next` takes one frame at a time, so it has to be called until it
 * returns nothing, as one feed may complete several frames.
 */
#include "platform/kit/frame.h"

#include "platform/kit/big_endian.h"

#define ZLIB_CONST
#include <zlib.h>

#include <limits>
#include <memory>

namespace kit {
namespace {

constexpr std::uint8_t binaryFlag = 0x80;
constexpr std::uint8_t encryptedFlag = 0x40;
constexpr std::uint8_t compressedFlag = 0x20;
constexpr std::uint8_t longLengthFlag = 0x08;

// `compressBound` gives the worst case; `compress` then sets `size` to what it really used.
Bytes deflated(ByteView plain) {
    uLongf size = compressBound(plain.size());
    Bytes packed(size);
    if (compress(packed.data(), &size, plain.data(), plain.size()) != Z_OK)
        throw ProtocolError("a payload cannot be compressed");
    packed.resize(size);
    return packed;
}

Bytes inflated(ByteView packed) {
    constexpr size_t firstSize = 4096;

    z_stream stream{};
    if (inflateInit(&stream) != Z_OK)
        throw ProtocolError("a payload cannot be inflated");
    // Releases zlib's state on every way out, the throws included.
    const std::unique_ptr<z_stream, int (*)(z_stream*)> ender(&stream, inflateEnd);
    stream.next_in = packed.data();
    stream.avail_in = static_cast<uInt>(packed.size());

    Bytes plain;
    int status = Z_OK;
    while (status == Z_OK && stream.total_out <= maxPayloadSize) {
        // The inflated size is not known ahead, so the buffer grows: 4,096, then 8,192 once that
        // is full, and so on. The cap is one byte over the limit, so that a payload of exactly the
        // limit can be told from a longer one.
        plain.resize(std::clamp<size_t>(2 * stream.total_out, firstSize, maxPayloadSize + 1));
        // Set anew each round, because the resize may have moved the buffer.
        stream.next_out = plain.data() + stream.total_out;
        stream.avail_out = static_cast<uInt>(plain.size() - stream.total_out);
        status = inflate(&stream, Z_NO_FLUSH);
    }
    // Comes before the status check, since a stream stopped for its length has not reached its end
    // and would be called damaged.
    if (stream.total_out > maxPayloadSize)
        throw ProtocolError("a compressed payload is too long");
    if (status != Z_STREAM_END)
        throw ProtocolError("a compressed payload is damaged");
    plain.resize(stream.total_out);
    return plain;
}

} // namespace

Bytes encodeFrame(const Object& object, FrameLimits limits) {
    Bytes payload = encode(object);
    // Both limits apply to the size before compression. With the default limits nothing is
    // compressed, as both are equal and this throws first.
    if (payload.size() > limits.maxSize)
        throw ProtocolError("a message is longer than the peer takes");

    Bytes frame{binaryFlag};
    if (payload.size() > limits.compressAbove) {
        frame[0] |= compressedFlag;
        payload = deflated(payload);
    }
    // Measured after compression: 70,000 bytes packed into 20,000 take the short length. 65,535
    // still fits it, 65,536 does not.
    if (payload.size() > std::numeric_limits<std::uint16_t>::max()) {
        frame[0] |= longLengthFlag;
        appendBigEndian(frame, static_cast<std::uint32_t>(payload.size()));
    } else {
        appendBigEndian(frame, static_cast<std::uint16_t>(payload.size()));
    }
    frame.insert(frame.end(), payload.begin(), payload.end());
    return frame;
}

void FrameReader::feed(ByteView bytes) {
    // Frames already taken are dropped here, once per feed, and not in `next`, which only moves
    // `consumed_` on.
    buffer_.erase(buffer_.begin(), buffer_.begin() + static_cast<std::ptrdiff_t>(consumed_));
    consumed_ = 0;
    buffer_.insert(buffer_.end(), bytes.begin(), bytes.end());
}

std::optional<Object> FrameReader::next() {
    const ByteView waiting = ByteView(buffer_).subspan(consumed_);
    if (waiting.empty())
        return std::nullopt;
    const std::uint8_t flags = waiting[0];
    if (flags & encryptedFlag)
        throw ProtocolError("a frame is encrypted");

    const bool longLength = flags & longLengthFlag;
    const size_t headerSize = 1 + (longLength ? sizeof(std::uint32_t) : sizeof(std::uint16_t));
    if (waiting.size() < headerSize)
        return std::nullopt;
    const size_t length = longLength ? readBigEndian<std::uint32_t>(waiting.subspan(1))
                                     : readBigEndian<std::uint16_t>(waiting.subspan(1));
    // Checked before waiting for the rest, so an overlong frame is refused on its header alone.
    if (length > maxPayloadSize)
        throw ProtocolError("a frame is too long");
    // Nothing has been consumed yet, so the next call reads the same header again.
    if (waiting.size() < headerSize + length)
        return std::nullopt;

    consumed_ += headerSize + length;
    ByteView payload = waiting.subspan(headerSize, length);
    // Owns the inflated bytes that `payload` then views, so it must live until `decode` is done.
    Bytes plain;
    if (flags & compressedFlag)
        payload = plain = inflated(payload);
    decodedSize_ += payload.size();
    return decode(payload);
}

} // namespace kit
