#pragma once

#include "platform/kit/codec.h"

namespace kit {

/// What the handshake settles about the frames that follow, in bytes of payload.
struct FrameLimits {
    size_t compressAbove = maxPayloadSize;
    size_t maxSize = maxPayloadSize;
};

/// A flag byte, a length and the payload. Throws `ProtocolError` for what is too long.
Bytes encodeFrame(const Object& object, FrameLimits limits = {});

/// Cuts a stream of bytes, which may arrive in any pieces, into frames.
class FrameReader {
public:
    void feed(ByteView bytes);
    /// The object of the next whole frame. After a `ProtocolError` the stream is beyond repair.
    std::optional<Object> next();

    /// The payload bytes decoded so far, after inflating.
    size_t decodedSize() const { return decodedSize_; }

private:
    Bytes buffer_;
    size_t consumed_ = 0;
    size_t decodedSize_ = 0;
};

} // namespace kit
