#pragma once

#include "platform/kit/value.h"

#include <span>
#include <stdexcept>

namespace kit {

using ByteView = std::span<const std::uint8_t>;

/// Bytes that break the protocol or its limits, or a value that the protocol cannot carry.
struct ProtocolError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// The most that a string, an array or an object holds.
inline constexpr size_t maxCount = 32'767;
// Our own limits, which bound what a hostile peer can make us allocate.
inline constexpr size_t maxPayloadSize = 8 << 20;
inline constexpr size_t maxValues = 1 << 20;
inline constexpr int maxDepth = 64;

/// An object as a frame's payload. Both throw `ProtocolError`.
Bytes encode(const Object& object);
Object decode(ByteView payload);

} // namespace kit
