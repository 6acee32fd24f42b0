#include "net/connector/conversion.h"
#include "platform/kit/frame.h"

#include <algorithm>
#include <cstdlib>

namespace {

void readStream(kit::ByteView bytes) {
    constexpr size_t piece = 61;
    kit::FrameReader reader;
    for (size_t at = 0; at < bytes.size(); at += piece) {
        reader.feed(bytes.subspan(at, std::min(piece, bytes.size() - at)));
        while (const auto object = reader.next())
            convertSMFObject(*object);
    }
}

// What was read must survive being written and read again. Bytes are compared, as a NaN equals nothing.
void readPayload(kit::ByteView bytes) {
    const kit::Object object = kit::decode(bytes);
    convertSMFObject(object);
    const kit::Bytes written = kit::encode(object);
    if (kit::encode(kit::decode(written)) != written)
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size) {
    for (const auto read : {readStream, readPayload}) {
        try {
            read({data, size});
        } catch (const kit::ProtocolError&) {
            // The one way in which bad input may end.
        }
    }
    return 0;
}
